#pragma once
// Pages on tabs, one shown at a time; the pages are its tab sheets.
//
// With the keyboard focus on the tabs or on a page, Ctrl+Tab and Ctrl+Page
// Down turn to the next page, Ctrl+Shift+Tab and Ctrl+Page Up to the one
// before, round from the last to the first and back, as Windows' property
// sheets do.

#include "platform/Control.h"

#include <memory>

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

    // The page after the shown one (forward) or before it, round.
    void TurnPage(bool forward);

protected:
    void ShowText(const String&) override {}

private:
    struct Parts; // the backend's own parts of the control
    std::unique_ptr<Parts> parts_;
};

// Whether `control` shows `child` now, so that child's widget is due once
// control's exists: a page control shows its current page only, any other
// control all the controls on it.
bool ShowsChild(const TControl& control, const TControl& child);

} // namespace platform
