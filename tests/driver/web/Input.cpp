#include "Input.h"

#include "driver/Driver.h"

#include <emscripten/emscripten.h>

#include <cstdio>

namespace driver::web {

namespace {

// The page awaits the controller's exposed function; the program's stack
// waits meanwhile (Asyncify) and the page goes on handling events.
EM_ASYNC_JS(void, znkt_send_input, (const char* steps), {
    await window.znkInput(UTF8ToString(steps));
});

EM_ASYNC_JS(void, znkt_sleep, (int milliseconds), {
    await new Promise(function(resolve) { setTimeout(resolve, milliseconds); });
});

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

} // namespace

std::string Quoted(std::string_view utf8) {
    std::string quoted = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void TInput::Add(const std::string& step) {
    steps_ += steps_.empty() ? "[" : ",";
    steps_ += step;
}

TInput& TInput::Move(double x, double y) {
    Add("{\"do\":\"move\",\"x\":" + Number(x) + ",\"y\":" + Number(y) + "}");
    return *this;
}

TInput& TInput::Down(std::string_view button, int clicks) {
    Add("{\"do\":\"down\",\"button\":" + Quoted(button) + ",\"clicks\":" + std::to_string(clicks) +
        "}");
    return *this;
}

TInput& TInput::Up(std::string_view button, int clicks) {
    Add("{\"do\":\"up\",\"button\":" + Quoted(button) + ",\"clicks\":" + std::to_string(clicks) +
        "}");
    return *this;
}

TInput& TInput::Wheel(double x, double y, double down) {
    Add("{\"do\":\"wheel\",\"x\":" + Number(x) + ",\"y\":" + Number(y) + ",\"down\":" +
        Number(down) + "}");
    return *this;
}

TInput& TInput::Key(std::string_view key, unsigned modifiers) {
    std::string held = "[";
    const auto hold = [&held](const char* name) {
        held += held.size() > 1 ? ",\"" : "\"";
        held += name;
        held += '"';
    };
    if (modifiers & Ctrl)
        hold("Control");
    if (modifiers & Alt)
        hold("Alt");
    if (modifiers & Shift)
        hold("Shift");
    Add("{\"do\":\"key\",\"key\":" + Quoted(key) + ",\"held\":" + held + "]}");
    return *this;
}

TInput& TInput::Text(std::string_view utf8) {
    Add("{\"do\":\"text\",\"text\":" + Quoted(utf8) + "}");
    return *this;
}

void TInput::Send() {
    if (steps_.empty())
        return;
    steps_ += "]";
    znkt_send_input(steps_.c_str());
    steps_.clear();
}

void Sleep(int milliseconds) {
    znkt_sleep(milliseconds);
}

} // namespace driver::web
