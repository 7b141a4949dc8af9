#pragma once
// A captioned frame of mutually exclusive choices in one column.
//
// On a button, each of the four arrow keys moves the choice and the focus
// together: Down and Right to the next button, Up and Left to the one
// before, round from the last to the first and back.

#include "platform/Control.h"
#include "platform/Strings.h"

#include <vector>

namespace platform {

class TRadioGroup : public TControl {
public:
    explicit TRadioGroup(TComponent* owner);
    ~TRadioGroup() override;
    std::string_view ClassName() const override { return "TRadioGroup"; }

    TStrings& Items() { return items_; }
    // -1 when no item is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);

    std::vector<TNativeWidget*> FocusWidgets() const override;

protected:
    void ShowText(const String& text) override;
    void BoundsChanged() override;

private:
    // An arrow key on button `from`: step 1 forward, -1 back. Chooses the
    // button it lands on and returns it, for the backend to give the focus.
    int MoveChoice(int from, int step);
    void ItemsChanged();
    void LayOutButtons();
    void UpdateTabStop();
    // The backend's parts: the group's own frame, where it has one apart
    // from the group's widget, takes the group's bounds; a button takes its
    // place in the group; a button is the group's Tab stop or not.
    void PlaceFrame();
    static void PlaceButton(TNativeWidget& button, int left, int top, int width, int height);
    static void SetTabStop(TNativeWidget& button, bool stop);

    TStrings items_;
    std::vector<TNativeWidgetPtr> buttons_; // parts of the group's widget, one per item
};

} // namespace platform
