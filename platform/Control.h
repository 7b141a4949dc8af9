#pragma once
// Base of every visible control: place and size, the text model, enabled
// state, hint, tab order and font.
//
// Text model: a control keeps its text itself. Handlers read and write that
// text step by step, as often as they like, at no cost to the screen; the
// widget is brought up to date once, after the handler returns, and only when
// the text differs from what the widget shows, so the user's selection and
// caret survive a handler that rewrites a control with the text it already had.
// Text the user types reaches the model at once.
//
// The model, the tree of controls and their places are kept here, the same for
// every backend; the native widget behind a control is the backend's.

#include "platform/Component.h"

#include <memory>
#include <vector>

namespace platform {

// The backend's widget behind a control (a Qt widget, a Win32 window). Each
// backend defines it, and how it is destroyed.
struct TNativeWidget;
struct TNativeWidgetDeleter {
    void operator()(TNativeWidget* widget) const;
};
using TNativeWidgetPtr = std::unique_ptr<TNativeWidget, TNativeWidgetDeleter>;
// Whether Tab would stop at the widget now: it is shown, enabled and a Tab
// stop (of a radio group, only the chosen button is one). Each backend defines it.
bool IsTabStop(const TNativeWidget* widget);
// Gives the widget the keyboard focus as Tab does: a one-line field selects
// all its text, ready to be typed over. Each backend defines it.
void FocusAsTab(TNativeWidget* widget);

struct TFont {
    String Name = "MS Sans Serif";
    int Height = -11; // negative: character height in pixels, as designed at 96 dpi
    bool Bold = false;
    TColor Color = clWindowText;
};

class TControl : public TComponent {
public:
    TControl(TComponent* owner, TNativeWidgetPtr widget);
    ~TControl() override;

    // The control whose client area holds this one; positions are relative to it.
    void SetParent(TControl* parent);
    TControl* Parent() const { return parent_; }
    const std::vector<TControl*>& Controls() const { return children_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    const String& Text() const { return text_; }
    // Setting the text the control already holds changes nothing.
    void SetText(const String& text) { text_ = text; }
    const String& Caption() const { return text_; }
    void SetCaption(const String& caption) { text_ = caption; }

    bool Enabled() const;
    void SetEnabled(bool enabled);
    // The hint shows on hover only while ShowHint is on.
    void SetHint(const String& hint);
    void SetShowHint(bool show);
    // The hint the widget shows on hover: empty while ShowHint is off.
    String ShownHint() const { return showHint_ ? hint_ : String(); }
    // Position in the Tab sequence among the controls of the same parent; -1: not set.
    void SetTabOrder(int order) { tabOrder_ = order; }
    int TabOrder() const { return tabOrder_; }
    void SetFont(const TFont& font);

    TPoint ScreenToClient(TPoint screen) const;
    // Whether the keyboard focus is in the control (in a part of it, as a
    // combo box's field, too).
    bool Focused() const;

    // Pushes the text model to the widget if they differ.
    void Flush();
    // For a backend that creates a control's widget only when it is first
    // shown: the new widget shows no text yet, and gets the model's now.
    void ShowTextInNewWidget() {
        shown_.clear();
        Flush();
    }

    TNativeWidget* Widget() const { return widget_.get(); }
    // Widgets of this control that take part in the Tab sequence, in order.
    virtual std::vector<TNativeWidget*> FocusWidgets() const { return {}; }

protected:
    // Shows text in the widget; called by Flush only when the text changed.
    virtual void ShowText(const String& text) = 0;
    // For the widget's own edits: the model follows what the user did.
    void TakeUserText(const String& text) { text_ = shown_ = text; }
    virtual void ParentChanged() {}
    virtual void BoundsChanged();
    // False once the toolkit has destroyed the widget, as at exit.
    bool WidgetAlive() const;

private:
    // The backend's parts: the widget moves into the new parent's; the
    // widget's hint follows hint_ and showHint_.
    void ReparentWidget();
    void HintChanged();

    TNativeWidgetPtr widget_;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int tabOrder_ = -1;
    String hint_;
    bool showHint_ = false;
    String text_;
    String shown_;
};

// Brings every live control's widget up to date with its text model. The
// platform calls it after each event handler; tests call it after changing
// a model directly.
void FlushControls();

// Runs an event handler the way the message loop does: the handler, then the flush.
void Dispatch(const TNotifyEvent& handler, TObject* sender);

} // namespace platform
