#include "platform/FontSubstitution.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace platform {

namespace {

QHash<QString, QString>& Substitutes() {
    static QHash<QString, QString> substitutes;
    return substitutes;
}

} // namespace

void SubstituteFont(const String& face, const String& substitute) {
    QFont::insertSubstitution(ToQString(face), ToQString(substitute));
    Substitutes().insert(ToQString(face), ToQString(substitute));
}

namespace qt {

// Qt finds a face's substitute only after asking fontconfig for the missing
// face's fallbacks, for each style and script it draws in (about 1.4 million
// instructions each, a tenth of the window's start); asked for by name, the
// substitute is found at once.
QString FaceToDrawIn(const String& face) {
    const QString name = ToQString(face);
    const auto substitute = Substitutes().constFind(name);
    // A substitute that is missing too stands in for nothing: the face's own
    // name then leads Qt to the fallbacks meant for it.
    if (substitute == Substitutes().cend() || QFontDatabase::hasFamily(name) ||
        !QFontDatabase::hasFamily(*substitute))
        return name;
    return *substitute;
}

} // namespace qt
} // namespace platform
