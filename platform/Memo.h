#pragma once
// Multi-line text the user can edit, select and copy.
//
// A new text from the program keeps the user's place in it: the view stays
// scrolled where it was and the selection, cut to the new text's end, stays
// where it was, so one can watch and select a part of a text the program
// rewrites.

#include "platform/Control.h"
#include "platform/ShowingFlag.h"

#include <cstddef>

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
    // Where the user is in the widget's text: the selection, from anchor to
    // caret, and how far the view is scrolled down and to the right, each in
    // the widget's own units.
    struct TPlace {
        std::size_t anchor = 0, caret = 0;
        int down = 0, right = 0;
    };

    // The backend's parts: each scroll bar shown always, or never; the place
    // now, and putting it back once a new text is shown, the selection cut
    // to the text; showing a text, which may lose the place.
    void ShowScrollBars(bool vertical, bool horizontal);
    TPlace Place() const;
    void SetPlace(const TPlace& place);
    void WriteText(const String& text);

    TShowingFlag showing_;
};

} // namespace platform
