// Fonts as the web driver reads them back: the face the program gave an
// element from its style, the face the browser draws it in from the DevTools
// protocol (CSS.getPlatformFontsForNode), asked of the controller.

#include "driver/Driver.h"

#include "Input.h"
#include "Page.h"

#include "platform/web/NativeWidget.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace driver {

namespace {

EM_ASYNC_JS(char*, znkt_drawn_face, (), { return allocateUTF8(await window.znkDrawnFace()); });

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

TShownFont ShownFont(const TControl* control) {
    const int id = platform::web::IdOf(control);
    if (!id || !znk_exists(id)) {
        ADD_FAILURE() << "the control has no element";
        return {};
    }
    // The page finds out in the background whether it has a face.
    EXPECT_TRUE(WaitFor([id] { return znkt_font_settled(id) != 0; }))
        << "the page never settled the control's face";
    int height = 0, bold = 0;
    TShownFont font;
    font.face = web::Taken(znkt_given_font(id, &height, &bold));
    znkt_mark_probe(id);
    // Text is drawn in some face once laid out: none yet, the next frame.
    for (int frame = 0; frame < 10 && font.drawnFace.empty(); ++frame) {
        web::AwaitFrame();
        font.drawnFace = web::Taken(znkt_drawn_face());
    }
    font.pixelHeight = height;
    font.bold = bold != 0;
    return font;
}

// A face the browser has draws a probe's text in that face itself.
bool IsInstalledFace(const std::string& face) {
    znkt_face_probe(face.c_str());
    return Lower(web::Taken(znkt_drawn_face())) == Lower(face);
}

// The page serves the faces the layout is measured in.
std::string AnInstalledFace() {
    return "Liberation Sans";
}

} // namespace driver
