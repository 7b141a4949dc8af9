#include "platform/web/NativeWidget.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <unordered_map>

namespace platform {

namespace {

// The elements that tell the program of their events, by number.
std::unordered_map<int, TNativeWidget*>& Listening() {
    static std::unordered_map<int, TNativeWidget*> widgets;
    return widgets;
}

} // namespace

void TNativeWidgetDeleter::operator()(TNativeWidget* native) const {
    Listening().erase(native->id);
    znk_destroy(native->id, native->owned ? 1 : 0);
    delete native;
}

namespace web {

TNativeWidgetPtr Create(const char* kind) {
    return TNativeWidgetPtr(new TNativeWidget{znk_create(kind), true, {}});
}

TNativeWidgetPtr Borrow(int id) {
    return TNativeWidgetPtr(new TNativeWidget{id, false, {}});
}

void Listen(TNativeWidget& native, const char* kinds, std::function<bool(const TEvent&)> handler) {
    native.OnEvent = std::move(handler);
    Listening()[native.id] = &native;
    znk_listen(native.id, kinds);
}

String ValueOf(int id) {
    char* value = znk_value(id);
    String text = value ? value : "";
    std::free(value);
    return text;
}

String TextOf(const TEvent& event) {
    return event.text ? String(event.text) : String();
}

} // namespace web
} // namespace platform

// The one door through which the page's events come in.
extern "C" EMSCRIPTEN_KEEPALIVE int znakomer_web_event(int id, int type, int a, int b,
                                                       const char* text) {
    using namespace platform;
    const auto found = Listening().find(id);
    if (found == Listening().end() || !found->second->OnEvent)
        return 0;
    // Handlers keep state of their own (a press waiting for its release), so
    // the widget's own one runs, not a copy.
    const bool stop =
        found->second->OnEvent(web::TEvent{static_cast<web::TEventType>(type), a, b, text});
    FlushControls();
    return stop ? 1 : 0;
}
