#pragma once
// Pages on tabs: the page control and its tab sheets.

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

class TTabSheet : public TControl {
public:
    explicit TTabSheet(TComponent* owner);
    std::string_view ClassName() const override { return "TTabSheet"; }

    // Appends this sheet as the last page; its caption is the tab's text.
    void SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

protected:
    void ShowText(const String& text) override;
    void ParentChanged() override;
    // The page control gives every sheet its client area.
    void BoundsChanged() override {}
};

} // namespace platform
