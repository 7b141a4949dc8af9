#pragma once
// The faces the Qt backend draws in. Private to the Qt backend and its tests.

#include "platform/Types.h"

#include <QString>

namespace platform::qt {

// The face itself where it is installed, else the substitute named for it
// (SubstituteFont), else the face, for Qt to find a fallback.
QString FaceToDrawIn(const String& face);

} // namespace platform::qt
