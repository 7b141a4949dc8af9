#pragma once
// How a page control shows its sheets. Private to the Win32 backend.

#include "platform/PageControl.h"

namespace platform::win32 {

// The sheets are the tab control's child windows, in the order of its tabs,
// each filling the area below the tabs.
void LayOutPages(const TPageControl& pages);
// Only the current sheet is shown.
void ShowCurrentPage(const TPageControl& pages);

} // namespace platform::win32
