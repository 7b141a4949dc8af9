#pragma once
// <windows.h> as the backend includes it. Its RGB macro would take the place
// of the platform's own RGB (red, green, blue in our 0xRRGGBB order), so it goes.

#include <windows.h>

#undef RGB
