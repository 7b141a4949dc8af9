#include "platform/FontSubstitution.h"

#include "platform/web/Fonts.h"

#include <map>

namespace platform {

namespace {

std::map<String, String>& Substitutes() {
    static std::map<String, String> substitutes;
    return substitutes;
}

} // namespace

void SubstituteFont(const String& face, const String& substitute) {
    Substitutes()[face] = substitute;
}

namespace web {

String SubstituteOf(const String& face) {
    const auto found = Substitutes().find(face);
    return found != Substitutes().end() ? found->second : String();
}

} // namespace web
} // namespace platform
