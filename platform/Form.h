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
    // Under an X server without a window manager nothing may make a shown
    // window active, so activation is assumed when it has not happened this
    // long after showing.
    static constexpr int ActivationGraceMs = 200;
    // On the first activation, or once the grace period is over, whichever
    // comes first: the keyboard focus goes to the first Tab stop, unless a
    // control of the form has it already, and OnActivate fires.
    void Activated();
    // The backend's part: whether a control of the form (not the window
    // itself) holds the keyboard focus, or will when the window is active.
    bool ControlHasFocus() const;
    // The widgets that take part in the Tab sequence, in its order: a
    // parent's own before its children's, siblings by tab order.
    std::vector<TNativeWidget*> TabSequence() const;
    // Those of the Tab sequence that Tab stops at now, in order.
    std::vector<TNativeWidget*> TabStops() const;
    // Where the keyboard focus goes on activation when the control that had
    // it is hidden or disabled now: the first Tab stop among the widgets of
    // the shown page in Tab order, else of the whole Tab sequence; nullptr
    // when there is none.
    TNativeWidget* FallbackStop() const;
    // The client size that just holds every control placed on the form.
    void FittingClientSize(int& width, int& height) const;
    void FitClientToControls();

    bool autoSize_ = false;
    bool maximizeBox_ = true;
    bool activated_ = false;
};

} // namespace platform
