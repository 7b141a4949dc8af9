#pragma once
// A top-level window that holds controls.

#include "platform/Control.h"

#include <array>

namespace platform {

// The widgets of `root` and of the controls on it that take part in the Tab
// sequence, in its order: a parent's own before its children's, siblings by
// tab order.
std::vector<TNativeWidget*> TabSequenceOf(const TControl& root);
// The first widget that Tab stops at among the control's own and its
// children's, in Tab order; nullptr when there is none.
TNativeWidget* FirstTabStopIn(const TControl& control);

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
    // Without auto-size: the smallest client area the user can drag the
    // window to. 0 by 0 until set: no limit of the form's own.
    void SetMinClientSize(int width, int height);
    // On, for a window beside the main one: closing it, by its title bar, by
    // Alt+F4 or by Close, only hides it, as it was, to be shown again by
    // Show; and it keeps the program running no longer than the main window does.
    void SetHideOnClose(bool hide) { hideOnClose_ = hide; }
    // The function key F1 to F12 (`number` 1 to 12) runs `handler` wherever
    // the keyboard focus is in the form, a field included. F10 is left to the
    // system, which gives it the window's menu.
    void SetFunctionKey(int number, TNotifyEvent handler);

    // Shows the window and asks for it to be made active. A window shown
    // before opens where it was left, at the size it was left at.
    void Show();
    void Hide();
    // Whether the window is shown (minimized counts as shown).
    bool Visible() const;
    void Close();
    int ClientWidth() const;
    int ClientHeight() const;

    // Fires once, on the first activation. A later activation, coming back
    // from another window of this program or from another application, does
    // not count.
    TNotifyEvent OnActivate;
    // Fires when the client area has taken another size, and before the
    // window is first shown: the handler places the controls for ClientWidth
    // and ClientHeight. An auto-sized form keeps its size and never fires it.
    TNotifyEvent OnResize;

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
    // The form's Tab sequence (TabSequenceOf).
    std::vector<TNativeWidget*> TabSequence() const { return TabSequenceOf(*this); }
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
    // The backend tells of a new client size; OnResize fires if it is new.
    void Resized();
    // The backend's part of SetFunctionKey.
    void WatchFunctionKey(int number);
    void FunctionKey(int number);

    bool autoSize_ = false;
    bool hideOnClose_ = false;
    int minClientWidth_ = 0, minClientHeight_ = 0;
    int resizedWidth_ = -1, resizedHeight_ = -1;
    std::array<TNotifyEvent, 12> functionKeys_;
    bool maximizeBox_ = true;
    bool activated_ = false;
};

} // namespace platform
