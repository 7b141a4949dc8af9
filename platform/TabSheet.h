#pragma once
// One page of a page control; its caption is the text of its tab.

#include "platform/PageControl.h"

namespace platform {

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
