#pragma once
// How a page control shows its sheets. Private to the Win32 backend.

#include "platform/PageControl.h"

#include "platform/win32/Win32.h"

namespace platform::win32 {

// The sheets are the tab control's child windows, in the order of its tabs,
// each filling the area below the tabs.
void LayOutPages(const TPageControl& pages);
// That area, in the tab control's client pixels.
RECT PageArea(const TPageControl& pages);
// Only the current sheet is shown; its windows are created the first time.
void ShowCurrentPage(const TPageControl& pages);
// A sheet became page `index`, with `caption` on its tab; the first page
// added is the current one.
void AddPage(TPageControl& pages, int index, const String& caption);
// The tab of page `index` shows `caption`.
void ShowPageCaption(const TPageControl& pages, int index, const String& caption);

} // namespace platform::win32
