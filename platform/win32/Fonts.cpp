/*
 * Makes GDI fonts from TFont designs and keeps them in one process-wide cache keyed by face name,
 * height, boldness and layout density. For scales the designed height to the layout density and
 * draws with a registered substitute face only when the asked-for face is missing and the
 * substitute is installed. AddSubstitute empties the cache so later requests are made anew, while
 * the older fonts stay alive until the cache is destroyed. designs_ remembers the design behind
 * every font made, so AtLayoutDpi can remake any of them at the density in force now.
 */
#include "platform/win32/Fonts.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/WideText.h"

#include <map>
#include <tuple>
#include <vector>

namespace platform::win32 {

namespace {

bool IsInstalled(const String& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // Cut to LF_FACESIZE - 1 characters so the zero-filled last slot of lfFaceName still ends the
    // name.
    const std::wstring name = Widen(face).substr(0, LF_FACESIZE - 1);
    name.copy(wanted.lfFaceName, name.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) {
            *reinterpret_cast<bool*>(data) = true;
            // Any family matching the face means it is installed, so returning 0 stops the
            // enumeration at the first one.
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() {
        for (const auto& [key, font] : fonts_)
            DeleteObject(font);
        for (HFONT font : retired_)
            DeleteObject(font);
    }

    void AddSubstitute(const String& face, const String& substitute) {
        // A face already given a substitute keeps its first one; the later call changes nothing
        // and leaves the cache as it is.
        if (!substitutes_.emplace(face, substitute).second)
            return;
        // Fonts made before now are made again when asked for; the windows
        // that show them keep them until the end.
        for (const auto& [key, made] : fonts_)
            retired_.push_back(made);
        fonts_.clear();
    }

    HFONT For(const TFont& font) {
        const int dpi = LayoutDpi();
        const Key key{font.Name, font.Height, font.Bold, dpi};
        // Density is part of the key, so the same design at 96 and 144 dpi gives two separate
        // fonts.
        if (const auto found = fonts_.find(key); found != fonts_.end())
            return found->second;
        LOGFONTW description{};
        // Negative: the height of the characters, as the layouts give it at 96 dpi.
        description.lfHeight = MulDiv(font.Height, dpi, DesignDpi);
        description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfQuality = DEFAULT_QUALITY;
        const std::wstring face = Widen(FaceFor(font.Name)).substr(0, LF_FACESIZE - 1);
        face.copy(description.lfFaceName, face.size());
        HFONT created = CreateFontIndirectW(&description);
        fonts_.emplace(key, created);
        // Recorded even after the font leaves fonts_, so AtLayoutDpi can still find the design of
        // a retired font.
        designs_[created] = font;
        return created;
    }

    HFONT AtLayoutDpi(HFONT font) {
        const auto found = designs_.find(font);
        // A font this cache did not make is handed back unchanged.
        return found != designs_.end() ? For(found->second) : font;
    }

private:
    String FaceFor(const String& face) const {
        const auto found = substitutes_.find(face);
        // Only reached on a cache miss; each check here enumerates the installed fonts.
        if (found == substitutes_.end() || IsInstalled(face) || !IsInstalled(found->second))
            return face;
        return found->second;
    }

    using Key = std::tuple<String, int, bool, int>;
    std::map<Key, HFONT> fonts_;
    std::map<HFONT, TFont> designs_; // every font made, retired ones too
    std::map<String, String> substitutes_;
    std::vector<HFONT> retired_;
};

FontCache& Fonts() {
    // Built on first use and destroyed at program exit, which deletes every font it made.
    static FontCache cache;
    return cache;
}

} // namespace

HFONT FontFor(const TFont& font) {
    return Fonts().For(font);
}

HFONT FontAtLayoutDpi(HFONT font) {
    return Fonts().AtLayoutDpi(font);
}

void AddFontSubstitute(const String& face, const String& substitute) {
    Fonts().AddSubstitute(face, substitute);
}

} // namespace platform::win32
