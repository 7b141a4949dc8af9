#pragma once
// Faces to draw with where a face that a layout names is not installed.

#include "platform/Types.h"

namespace platform {

// From now on, text in `face` is drawn in `substitute` where `face` is
// missing, in every window of the process. Naming the same pair again
// changes nothing.
void SubstituteFont(const String& face, const String& substitute);

} // namespace platform
