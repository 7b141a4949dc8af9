#pragma once
// Multi-line text the user can edit, select and copy.

#include "platform/Control.h"
#include "platform/ShowingFlag.h"

namespace platform {

enum class TScrollStyle { ssNone, ssVertical, ssHorizontal, ssBoth };

class TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);
    std::string_view ClassName() const override { return "TMemo"; }

    void SetWordWrap(bool wrap);
    void SetScrollBars(TScrollStyle style);
    void Clear() { SetText({}); }
    // As TEdit's: selectable, with a caret, copyable, and not to be changed by the user.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;

    std::vector<TNativeWidget*> FocusWidgets() const override { return {Widget()}; }

protected:
    void ShowText(const String& text) override;

private:
    // The backend's part: each scroll bar shown always, or never.
    void ShowScrollBars(bool vertical, bool horizontal);

    TShowingFlag showing_;
};

} // namespace platform
