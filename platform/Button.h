#pragma once
// A push button with a caption: a click on it, or Space or Enter while it
// has the keyboard focus, runs OnClick.
//
// A click is a left-button press over the button followed by the release over
// it, as a native button takes it; a press that leaves the button before the
// release does nothing. The button is a stop of the Tab sequence.

#include "platform/Control.h"

namespace platform {

class TButton : public TControl {
public:
    explicit TButton(TComponent* owner);
    std::string_view ClassName() const override { return "TButton"; }

    TNotifyEvent OnClick;

    std::vector<TNativeWidget*> FocusWidgets() const override { return {Widget()}; }

protected:
    void ShowText(const String& text) override;

private:
    class View;
};

} // namespace platform
