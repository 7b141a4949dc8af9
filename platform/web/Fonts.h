#pragma once
// The faces the page draws a layout's face in. Private to the web backend.

#include "platform/Types.h"

namespace platform::web {

// A CSS font-family list: the face itself, where the browser has it, then
// the substitute named for it, which the site serves.
String FontFamilies(const String& face);

} // namespace platform::web
