#pragma once
// Fonts and colours as GDI takes them. Private to the Win32 backend.

#include "platform/Control.h"

#include "platform/win32/Win32.h"

namespace platform::win32 {

// One font object for each distinct font at each density, alive until the
// program ends; the font's height is scaled from 96 dpi to the layout's.
HFONT FontFor(const TFont& font);
// The font made from the same design as `font`, at the layout's density now.
HFONT FontAtLayoutDpi(HFONT font);

// From now on, FontFor draws text in `face` with `substitute` where `face` is
// missing and `substitute` is installed. Only the program's own fonts change:
// Windows' own substitutes, kept in the registry for every program, stay as they are.
void AddFontSubstitute(const String& face, const String& substitute);

// 0xRRGGBB to GDI's 0x00BBGGRR.
inline COLORREF ToColorRef(TColor color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

} // namespace platform::win32
