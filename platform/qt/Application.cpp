#include "platform/Application.h"

#include "platform/qt/QtText.h"

#include <QApplication>
#include <QIcon>

namespace platform {

struct TApplication::Toolkit {
    QApplication application;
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

void TApplication::SetIcon(const String& path) {
    QApplication::setWindowIcon(QIcon(ToQString(path)));
}

int TApplication::Run() {
    if (forms_.empty())
        return 0;
    forms_.front()->Show();
    return QApplication::exec();
}

} // namespace platform
