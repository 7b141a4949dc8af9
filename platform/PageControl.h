#pragma once
// Pages on tabs, one shown at a time; the pages are its tab sheets.

#include "platform/Control.h"

namespace platform {

class TPageControl : public TControl {
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;
    std::string_view ClassName() const override { return "TPageControl"; }

    // Index of the shown page, -1 when there is none.
    int TabIndex() const;
    void SetTabIndex(int index);

    std::vector<TNativeWidget*> FocusWidgets() const override;

protected:
    void ShowText(const String&) override {}

private:
    TNativeWidgetPtr tabBar_; // the row of tabs, the page control's Tab stop
};

} // namespace platform
