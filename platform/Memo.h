#pragma once
// Multi-line text: the memo, and the rich edit that holds read-only lines.

#include "platform/Control.h"
#include "platform/Strings.h"

namespace platform {

enum class TScrollStyle { ssNone, ssVertical, ssHorizontal, ssBoth };

class TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);
    std::string_view ClassName() const override { return "TMemo"; }

    void SetWordWrap(bool wrap);
    void SetScrollBars(TScrollStyle style);
    void Clear() { SetText({}); }

    std::vector<TNativeWidget*> FocusWidgets() const override;

protected:
    void ShowText(const String& text) override;

private:
    bool showing_ = false;
};

class TRichEdit : public TMemo {
public:
    explicit TRichEdit(TComponent* owner);
    std::string_view ClassName() const override { return "TRichEdit"; }

    // Each line added becomes one line of the text.
    TStrings& Lines() { return lines_; }

private:
    TStrings lines_;
};

} // namespace platform
