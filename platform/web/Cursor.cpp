/*
 * Reads the pointer's position in page coordinates, as the page reports it.
 */
#include "platform/Cursor.h"

#include "platform/web/Dom.h"

namespace platform {

TPoint GetCursorPos() {
    return {znk_pointer_x(), znk_pointer_y()};
}

} // namespace platform
