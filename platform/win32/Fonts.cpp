#include "platform/win32/Fonts.h"

#include "platform/win32/WideText.h"

#include <map>
#include <tuple>

namespace platform::win32 {

namespace {

// Where a face is missing (under Wine, the Windows faces), GDI takes one of
// the same family instead; without the family it would take a sans face for
// every name.
BYTE FamilyOf(const String& face) {
    if (face == "Times New Roman")
        return FF_ROMAN | VARIABLE_PITCH;
    if (face == "MS Sans Serif" || face == "Arial" || face == "Tahoma")
        return FF_SWISS | VARIABLE_PITCH;
    return FF_DONTCARE | DEFAULT_PITCH;
}

class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() {
        for (const auto& [key, font] : fonts_)
            DeleteObject(font);
    }

    HFONT For(const TFont& font) {
        const Key key{font.Name, font.Height, font.Bold};
        if (const auto found = fonts_.find(key); found != fonts_.end())
            return found->second;
        LOGFONTW description{};
        // Negative: the height of the characters, as the layouts give it.
        description.lfHeight = font.Height;
        description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfQuality = DEFAULT_QUALITY;
        description.lfPitchAndFamily = FamilyOf(font.Name);
        const std::wstring face = Widen(font.Name).substr(0, LF_FACESIZE - 1);
        face.copy(description.lfFaceName, face.size());
        HFONT created = CreateFontIndirectW(&description);
        fonts_.emplace(key, created);
        return created;
    }

private:
    using Key = std::tuple<String, int, bool>;
    std::map<Key, HFONT> fonts_;
};

} // namespace

HFONT FontFor(const TFont& font) {
    static FontCache cache;
    return cache.For(font);
}

} // namespace platform::win32
