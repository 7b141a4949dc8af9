#pragma once
// A top-level window that holds controls.

#include "platform/Control.h"

namespace platform {

class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    std::string_view ClassName() const override { return "TForm"; }

    // Left and top place the window's frame on the screen; width and height
    // are the designed outer size, which auto-size replaces.
    using TControl::SetBounds;
    // On: the client area takes exactly the size that fits the controls on
    // it, and keeps it: any other size, however asked for, is undone.
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    // Off: the title bar offers minimize and close only.
    void SetMaximizeBox(bool allowed) { maximizeBox_ = allowed; }

    // Shows the window and asks for it to be made active.
    void Show();
    void Close();
    int ClientWidth() const;
    int ClientHeight() const;

    // Fires once, on the first activation. This program has one form, so no
    // later switch between its own forms can activate it again, and coming
    // back from another application does not count.
    TNotifyEvent OnActivate;

protected:
    void ShowText(const String& text) override;
    void BoundsChanged() override;

private:
    class View;
    void Activated();
    // The widgets that take part in the Tab sequence, in its order: a
    // parent's own before its children's, siblings by tab order.
    std::vector<TNativeWidget*> TabSequence() const;
    // Where the keyboard focus goes on activation when the control that had
    // it is hidden or disabled now, best first: the widgets of the shown
    // page in Tab order, then the whole Tab sequence. The backend takes the
    // first that is shown, enabled and a Tab stop.
    std::vector<TNativeWidget*> FocusFallbacks() const;
    // The client size that just holds every control placed on the form.
    void FittingClientSize(int& width, int& height) const;
    void FitClientToControls();
    void ChainTabOrder();

    bool autoSize_ = false;
    bool maximizeBox_ = true;
    bool activated_ = false;
};

} // namespace platform
