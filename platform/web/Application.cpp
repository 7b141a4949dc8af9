#include "platform/Application.h"

#include "platform/web/Dom.h"

#include <emscripten/emscripten.h>

namespace platform {

struct TApplication::Toolkit {};

TApplication::TApplication(int&, char**) : toolkit_(std::make_unique<Toolkit>()) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {}

// The page's title is the main window's caption; a tab shows nothing else.
void TApplication::SetTitle(const String&) {}

// The page names its icon itself, and the site carries it.
void TApplication::SetIcon(const String&) {}

// The browser gives its fields' menus in the browser's language.
void TApplication::SetLanguage(const String&) {}

// The page's own loop delivers the events. The program's objects must
// outlive main, which returns into it: main's frame is left without
// unwinding, so the application and its forms stay as they are.
int TApplication::Run() {
    if (forms_.empty())
        return 0;
    forms_.front()->Show();
    emscripten_exit_with_live_runtime();
    return 0;
}

} // namespace platform
