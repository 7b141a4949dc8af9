/*
 * Forwards a program-wide font substitution to the Win32 backend's font cache.
 */
#include "platform/FontSubstitution.h"

#include "platform/win32/Fonts.h"

namespace platform {

void SubstituteFont(const String& face, const String& substitute) {
    win32::AddFontSubstitute(face, substitute);
}

} // namespace platform
