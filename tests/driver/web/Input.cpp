/*
 * Gathers input steps as a JSON array and hands them to the page's controller, and lets the page
 * run while the program waits. TInput's builder methods each format one step object, using Number
 * for coordinates and Quoted for strings, and pass it to Add. Send closes the array, waits for the
 * controller's reply and then empties the buffer so the object can gather a new batch. Screenshot,
 * AwaitFrame, AwaitScrolls and Sleep each suspend the program's stack through an asynchronous page
 * function until its promise resolves.
 */
#include "Input.h"

#include "driver/Driver.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace driver::web {

namespace {

// The page awaits the controller's exposed function; the program's stack
// waits meanwhile (Asyncify) and the page goes on handling events.
EM_ASYNC_JS(char*, znkt_send_input, (const char* steps),
            { return allocateUTF8(await window.znkInput(UTF8ToString(steps))); });

// Resolves only after the timer fires, so for that long the page's own timers, posted calls and
// drawing run.
EM_ASYNC_JS(void, znkt_sleep, (int milliseconds),
            { await new Promise(function(resolve) { setTimeout(resolve, milliseconds); }); });

// The controller takes the shot (a PNG); the page decodes it into RGBA.
EM_ASYNC_JS(unsigned char*, znkt_screenshot,
            (double left, double top, double width, double height, double scale, int* size), {
                var png = await window.znkShot(left, top, width, height, scale);
                var bytes = Uint8Array.from(
                    atob(png), function(c) { return c.charCodeAt(0); });
                var bitmap = await createImageBitmap(
                    new Blob([bytes],
                             {
                                 type:
                                     'image/png'
                             }),
                    {colorSpaceConversion : 'none', premultiplyAlpha : 'none'});
                var canvas = document.createElement('canvas');
                canvas.width = bitmap.width;
                canvas.height = bitmap.height;
                var context = canvas.getContext('2d');
                context.drawImage(bitmap, 0, 0);
                var data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
                var rgba = _malloc(data.length);
                HEAPU8.set(data, rgba);
                HEAP32[(size >> 2) + 0] = bitmap.width;
                HEAP32[(size >> 2) + 1] = bitmap.height;
                return rgba;
            });

// The browser scrolls for the wheel frame by frame, after the event: done
// once some frames in a row have passed with no scroll.
EM_ASYNC_JS(void, znkt_await_scrolls, (), {
    await new Promise(function(resolve) {
        // quiet counts frames since the last scroll event and each scroll event resets it to 0;
        // frames caps the wait at about 120 frames for input that scrolls nothing or never stops.
        var quiet = 0, frames = 0;
        var scrolled = function() {
            quiet = 0;
        };
        // Listening in the capture phase catches scrolls of any element, since scroll events from
        // inner elements do not bubble to the document.
        document.addEventListener('scroll', scrolled, true);
        var frame = function() {
            // Because of the short-circuit, frames grows only on frames that do not end the wait;
            // six quiet frames in a row end it.
            if (++quiet >= 6 || ++frames >= 120) {
                document.removeEventListener('scroll', scrolled, true);
                resolve();
                return;
            }
            requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
    });
});

EM_ASYNC_JS(void, znkt_await_frame, (), {
    await new Promise(function(resolve) {
        // Two nested frame callbacks: the first runs before the next paint, and the second runs
        // after that paint, so the layout as it stands now has been drawn.
        requestAnimationFrame(function() { requestAnimationFrame(resolve); });
    });
});

std::string Number(double value) {
    char text[32];
    // Fixed four decimals with no exponent always gives a plain JSON number for finite values,
    // e.g. 12.5 becomes "12.5000".
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

} // namespace

std::string Quoted(std::string_view utf8) {
    std::string quoted = "\"";
    for (const char c : utf8) {
        // Taken as unsigned so the bytes of UTF-8 sequences, 0x80 and up, are not negative and do
        // not fall into the control-byte branch.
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
    // The first step opens the array and each later one adds a comma; the closing bracket is added
    // only by Send.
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
    Add("{\"do\":\"wheel\",\"x\":" + Number(x) + ",\"y\":" + Number(y) +
        ",\"down\":" + Number(down) + "}");
    return *this;
}

TInput& TInput::Key(std::string_view key, unsigned modifiers) {
    std::string held = "[";
    const auto hold = [&held](const char* name) {
        // A size above 1 means a name already follows the "[", so this one needs a comma.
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
    // The list of held modifiers is closed here, with Control, Alt and Shift in that order.
    Add("{\"do\":\"key\",\"key\":" + Quoted(key) + ",\"held\":" + held + "]}");
    return *this;
}

TInput& TInput::Character(std::string_view utf8) {
    Add("{\"do\":\"char\",\"text\":" + Quoted(utf8) + "}");
    return *this;
}

void TInput::Send() {
    // With no steps there is no round trip to the page at all.
    if (steps_.empty())
        return;
    steps_ += "]";
    // steps_ is now a complete JSON array, e.g. [{"do":"move",...},{"do":"down",...}].
    char* failed = znkt_send_input(steps_.c_str());
    // An empty reply means the steps were taken; any other text is the controller's error,
    // reported with the steps sent.
    if (failed && *failed)
        ADD_FAILURE() << "the browser took no input: " << failed << "\n" << steps_;
    // The reply was allocated in the page by allocateUTF8, so it is freed with free.
    std::free(failed);
    steps_.clear();
}

TShot Screenshot(double left, double top, double width, double height, double pixelsPerCssPixel) {
    // The page fills size with the decoded image's width and then its height.
    int size[2] = {};
    unsigned char* rgba = znkt_screenshot(left, top, width, height, pixelsPerCssPixel, size);
    TShot shot{size[0], size[1], {}};
    // The page's buffer holds 4 bytes (RGBA) per pixel; only the first 3 of each are copied, so a
    // 2×1 shot turns 8 bytes into 6.
    const std::size_t pixels =
        static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]);
    shot.rgb.reserve(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i)
        shot.rgb.insert(shot.rgb.end(), rgba + i * 4, rgba + i * 4 + 3);
    // The buffer came from _malloc in the page, so it is freed here.
    std::free(rgba);
    return shot;
}

void AwaitFrame() {
    znkt_await_frame();
}

void AwaitScrolls() {
    znkt_await_scrolls();
}

void Sleep(int milliseconds) {
    znkt_sleep(milliseconds);
}

} // namespace driver::web
