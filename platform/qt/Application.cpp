#include "platform/Application.h"

#include "platform/qt/QtText.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

struct TApplication::Toolkit {
    QApplication application;
    QTranslator translator;
    Toolkit(int& argc, char** argv) : application(argc, argv) {}
};

TApplication::TApplication(int& argc, char** argv)
    : toolkit_(std::make_unique<Toolkit>(argc, argv)) {}

TApplication::~TApplication() {
    forms_.clear(); // the forms' widgets must go before the QApplication
}

void TApplication::Initialize() {}

void TApplication::SetTitle(const String& title) {
    QApplication::setApplicationDisplayName(ToQString(title));
}

// Qt's resources sit under ":/".
void TApplication::SetIcon(const String& path) {
    QApplication::setWindowIcon(QIcon(":/" + ToQString(path)));
}

// Qt's own translations, where the system keeps them (Debian's
// qt6-translations-l10n); without them the texts stay in English.
void TApplication::SetLanguage(const String& language) {
    QApplication::removeTranslator(&toolkit_->translator);
    if (toolkit_->translator.load(QLocale(ToQString(language)), "qtbase", "_",
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkit_->translator);
}

int TApplication::Run() {
    if (forms_.empty())
        return 0;
    forms_.front()->Show();
    return QApplication::exec();
}

} // namespace platform
