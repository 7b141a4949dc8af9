#pragma once
// The faces the page draws a layout's face in. Private to the web backend.

#include "platform/Types.h"

namespace platform::web {

// The face named to stand in for a missing one (SubstituteFont), empty if
// none; the page finds out which of the two it has (Dom.js).
String SubstituteOf(const String& face);

} // namespace platform::web
