#include "platform/PageControl.h"

namespace platform {

void TPageControl::TurnPage(bool forward) {
    const int count = static_cast<int>(Controls().size());
    if (count == 0)
        return;
    SetTabIndex((TabIndex() + (forward ? 1 : -1) + count) % count);
}

} // namespace platform
