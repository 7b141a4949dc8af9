#pragma once
// Real input to the page: DevTools protocol events (trusted, as a user's
// hand gives them), dispatched by the browser's controller outside the page
// (tests/web/run-test.mjs). Each call waits until the browser has handed
// every event to the page and the page has handled it; meanwhile the page's
// own handlers run, and call into the program as they do for a user.

#include <string>
#include <string_view>
#include <vector>

namespace driver::web {

// A list of steps, each one of the controller's commands (run-test.mjs
// names them), gathered and then sent in one go.
class TInput {
public:
    TInput& Move(double x, double y);
    TInput& Down(std::string_view button, int clicks);
    TInput& Up(std::string_view button, int clicks);
    TInput& Wheel(double x, double y, double down);
    // A key by its DevTools name ("Backspace", "KeyA", "NumpadEnter"), with
    // modifiers ("Shift", "Control", "Alt") held round it.
    TInput& Key(std::string_view key, unsigned modifiers);
    // A key that types one character the US layout has not, as another
    // language's layout has it.
    TInput& Character(std::string_view utf8);
    // Sends the steps now, without waiting between them, and waits for all.
    void Send();

private:
    std::string steps_;
    void Add(const std::string& step);
};

// Gives the page's loop back to the browser for so long: timers fire,
// posted calls run, the page is laid out and drawn.
void Sleep(int milliseconds);
// Waits until the page has drawn a frame of what it holds now, as a user
// sees it: the layout done, and what follows from it (ResizeObserver).
void AwaitFrame();
// Waits until the page has done scrolling for the input sent.
void AwaitScrolls();

std::string Quoted(std::string_view utf8);

// What the browser shows of an area of the page (CSS pixels from the
// viewport's corner), at so many of its pixels to a CSS pixel, as RGB.
struct TShot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};
TShot Screenshot(double left, double top, double width, double height, double pixelsPerCssPixel);

} // namespace driver::web
