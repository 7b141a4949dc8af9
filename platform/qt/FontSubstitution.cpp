#include "platform/FontSubstitution.h"

#include "platform/qt/QtText.h"

#include <QFont>

namespace platform {

void SubstituteFont(const String& face, const String& substitute) {
    QFont::insertSubstitution(ToQString(face), ToQString(substitute));
}

} // namespace platform
