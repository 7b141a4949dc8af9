#pragma once
// A captioned frame of mutually exclusive choices in one column.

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
    void ItemsChanged();
    void LayOutButtons();
    void UpdateTabStop();

    TStrings items_;
    std::vector<TNativeWidgetPtr> buttons_; // parts of the group's widget, one per item
};

} // namespace platform
