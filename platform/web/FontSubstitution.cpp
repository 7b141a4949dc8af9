#include "platform/FontSubstitution.h"

#include "platform/web/Fonts.h"

#include <map>

namespace platform {

namespace {

std::map<String, String>& Substitutes() {
    static std::map<String, String> substitutes;
    return substitutes;
}

String Quoted(const String& face) {
    return "\"" + face + "\"";
}

} // namespace

void SubstituteFont(const String& face, const String& substitute) {
    Substitutes()[face] = substitute;
}

namespace web {

String FontFamilies(const String& face) {
    String families = Quoted(face);
    if (const auto found = Substitutes().find(face); found != Substitutes().end())
        families += ", " + Quoted(found->second);
    return families + ", sans-serif";
}

} // namespace web
} // namespace platform
