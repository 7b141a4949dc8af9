#pragma once
// The faces the Qt backend draws in. Private to the Qt backend and its tests.

#include "platform/Types.h"

#include <QString>

class QWidget;

namespace platform {
struct TFont;
}

namespace platform::qt {

// The face itself where it is installed, else the substitute named for it
// (SubstituteFont) where that is installed, else the face, for Qt to find a
// fallback.
QString FaceToDrawIn(const String& face);

// The widget draws its text, and passes on to the widgets in it, in `font`.
void ShowFont(QWidget& widget, const TFont& font);

} // namespace platform::qt
