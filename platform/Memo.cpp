#include "platform/Memo.h"

namespace platform {

void TMemo::SetScrollBars(TScrollStyle style) {
    ShowScrollBars(style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth,
                   style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth);
}

} // namespace platform
