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

// A face is installed when Qt's font list names it, as under Windows.
// QFontDatabase::hasFamily reads the same list, but first runs the name
// through fontconfig's substitution rules, under a million instructions each
// time and six times at start, for a name that comes out as it went in.
bool Installed(const QString& face) {
    return QFontDatabase::families().contains(face, Qt::CaseInsensitive);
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
    if (substitute == Substitutes().cend() || Installed(name) || !Installed(*substitute))
        return name;
    return *substitute;
}

} // namespace qt
} // namespace platform
