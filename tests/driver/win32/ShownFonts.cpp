// Fonts as the Win32 driver reads them back: the font a window was given, a
// rich edit's character format, and the faces GDI has and draws in.

#include "driver/Driver.h"

#include "Fonts.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <richedit.h>

#include <gtest/gtest.h>

namespace driver {

namespace {

// Matches the class name by prefix in both capitalisations, so any rich edit class counts; the
// name is cut to 63 characters.
bool IsRichEdit(HWND hwnd) {
    wchar_t className[64] = {};
    GetClassNameW(hwnd, className, 64);
    return std::wstring(className).starts_with(L"RichEdit") ||
           std::wstring(className).starts_with(L"RICHEDIT");
}

// The format of all of a rich edit's text, its selection left as it was.
CHARFORMAT2W TextFormatOf(HWND rich) {
    CHARRANGE kept{};
    SendMessageW(rich, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&kept));
    // A range of 0 to -1 selects all of the text.
    CHARRANGE all{0, -1};
    SendMessageW(rich, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    SendMessageW(rich, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    // Puts the user's selection back, so reading the format leaves the control as it was.
    SendMessageW(rich, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&kept));
    return format;
}

// Builds the font, selects it into the screen's context and asks GetTextFaceW which face GDI
// really chose. That face can differ from the requested one when the requested face is not
// installed.
std::wstring FaceDrawnFor(const LOGFONTW& font) {
    HFONT created = CreateFontIndirectW(&font);
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, created);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(created);
    return face;
}

} // namespace

TShownFont ShownFont(const TControl* control) {
    HWND hwnd = control ? platform::win32::WindowOf(*control) : nullptr;
    if (!hwnd) {
        // A failure that does not stop the test: the caller gets an empty TShownFont and the test
        // goes on.
        ADD_FAILURE() << "the control has no window";
        return {};
    }
    using platform::win32::Narrow;
    if (IsRichEdit(hwnd)) {
        const CHARFORMAT2W format = TextFormatOf(hwnd);
        HDC screen = GetDC(nullptr);
        // yHeight is in twips, 1440 to the inch. A 10-point font is 200 twips, and at 96 dpi that
        // is 200*96/1440 = 13.3, which MulDiv rounds to 13 pixels.
        const int pixels = MulDiv(format.yHeight, GetDeviceCaps(screen, LOGPIXELSY), 1440);
        ReleaseDC(nullptr, screen);
        LOGFONTW font{};
        // A negative lfHeight asks for that character height rather than a cell height, matching
        // how the size was measured.
        font.lfHeight = -pixels;
        font.lfWeight = format.dwEffects & CFE_BOLD ? FW_BOLD : FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(font.lfFaceName, format.szFaceName, LF_FACESIZE);
        return {Narrow(format.szFaceName), Narrow(FaceDrawnFor(font)), pixels,
                (format.dwEffects & CFE_BOLD) != 0};
    }
    const LOGFONTW font = wintest::FontOf(hwnd);
    // lfHeight may be stored with either sign, so its magnitude is taken. Bold means a weight of
    // FW_BOLD (700) or more.
    return {Narrow(font.lfFaceName), Narrow(wintest::DrawnFace(hwnd)),
            font.lfHeight < 0 ? -font.lfHeight : font.lfHeight, font.lfWeight >= FW_BOLD};
}

bool IsInstalledFace(const std::string& face) {
    return wintest::IsInstalled(platform::win32::Widen(face).c_str());
}

std::string AnInstalledFace() {
    LOGFONTW any{};
    any.lfCharSet = DEFAULT_CHARSET;
    std::wstring face;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &any,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
            // Returning 0 stops the enumeration at the first face that is not vertical. If every
            // face is vertical, or none is listed, the result is an empty string.
            if (font->lfFaceName[0] == L'@') // a vertical face: take the next
                return 1;
            *reinterpret_cast<std::wstring*>(data) = font->lfFaceName;
            return 0;
        },
        reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, screen);
    return platform::win32::Narrow(face);
}

} // namespace driver
