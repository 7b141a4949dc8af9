#include "cli/Cgram.h"

#include "cli/Messages.h"
#include "cli/Options.h"
#include "cli/Utf16.h"

#include "core/HexByte.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <sys/stat.h>

namespace cli {

core::TGlyphRows GlyphOfArt(std::string_view command, std::string_view glyph, std::string_view art,
                            std::size_t firstLine) {
    const auto parsed = core::ParseGlyphArt(art);
    if (const auto* rows = std::get_if<core::TGlyphRows>(&parsed))
        return *rows;
    const core::TGlyphArtError& error = std::get<core::TGlyphArtError>(parsed);
    std::string where = std::string(command) + ": " + std::string(glyph);
    if (firstLine != 0 && error.row != 0)
        where += " (line " + std::to_string(firstLine + error.row - 1) + ")";
    using TKind = core::TGlyphArtError::TKind;
    switch (error.kind) {
    case TKind::NotADot:
        Fail(where + ", row " + std::to_string(error.row) + ", column " +
             std::to_string(error.column) + ": " +
             CharacterName(art.substr(error.offset, CharacterLength(art, error.offset))) +
             " is not a dot (# or 1 lit, . or 0 dark)");
    case TKind::RowLength:
        Fail(where + ", row " + std::to_string(error.row) + ": " + std::to_string(error.count) +
             " dots, not 5");
    case TKind::RowCount:
        break;
    }
    Fail(where + ": " + std::to_string(error.count) +
         " rows, not 8 (rows are separated by / or line breaks)");
}

namespace {

constexpr std::string_view Command = "cgram";

struct TFileGlyph {
    std::string art;
    std::size_t firstLine;
};

// A file named in UTF-8, as the command line gives it; Windows' narrow fopen
// would read the name in the ANSI code page.
std::FILE* OpenForReading(const std::string& path) {
#ifdef _WIN32
    const std::u16string name = Utf8ToUtf16(path);
    return _wfopen(reinterpret_cast<const wchar_t*>(name.c_str()), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

enum class TFileKind { Missing, Directory, Other };

// The system's own call, not std::filesystem, whose path conversions would
// bring the C++ locales into the Windows executable.
TFileKind KindOf(const std::string& path) {
#ifdef _WIN32
    const std::u16string name = Utf8ToUtf16(path);
    struct _stat64 status;
    if (_wstat64(reinterpret_cast<const wchar_t*>(name.c_str()), &status) != 0)
#else
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
#endif
        return errno == ENOENT ? TFileKind::Missing : TFileKind::Other;
    return (status.st_mode & S_IFMT) == S_IFDIR ? TFileKind::Directory : TFileKind::Other;
}

// A glyph file holds 8 glyphs of 8 short lines: anything much larger is no
// glyph file (a device such as /dev/zero, a disk image named by mistake), and
// is refused before it fills the memory.
constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
    Fail(std::string(Command) + ": cannot read " + Quoted(path) + ": " + reason);
}

std::string ReadFile(const std::string& path) {
    if (path.empty())
        Fail(std::string(Command) + ": --file needs a file name, not an empty one");
    // Why the file cannot be opened, in words of its own where the C library
    // has none (a directory opens on Linux and fails only at the first read).
    errno = 0;
    const TFileKind kind = KindOf(path);
    if (kind == TFileKind::Missing)
        CannotRead(path, "no such file");
    if (kind == TFileKind::Directory)
        CannotRead(path, "it is a directory");
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenForReading(path), &std::fclose);
    if (!file)
        CannotRead(path, errno != 0 ? std::strerror(errno) : "it cannot be opened");
    std::string text;
    std::array<char, 4096> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        text.append(block.data(), count);
        if (text.size() > MaxFileBytes)
            Fail(std::string(Command) + ": " + Quoted(path) +
                 " is larger than 1 MiB, which no glyph file is");
    }
    if (std::ferror(file.get()))
        CannotRead(path, errno != 0 ? std::strerror(errno) : "read error");
    return text;
}

// Glyphs are separated by blank lines. A ';' starts a comment that runs to the
// end of its line; a line that holds only a comment is no blank line, so a
// comment may stand above or inside a glyph. A line ends at CR, LF or CRLF, and
// a byte-order mark at the start (as Notepad writes one) is no part of the text.
std::vector<TFileGlyph> GlyphsOfFile(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<TFileGlyph> glyphs;
    bool inGlyph = false;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        ++lineNumber;
        const std::size_t comment = line.find(';');
        line = line.substr(0, comment);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) {
            // Only a comment: the glyph goes on.
            inGlyph = inGlyph && comment != std::string_view::npos;
            continue;
        }
        line = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
        if (!inGlyph)
            glyphs.push_back({{}, lineNumber});
        else
            glyphs.back().art += '\n';
        glyphs.back().art += line;
        inGlyph = true;
    }
    return glyphs;
}

bool IsByteSeparator(char c) {
    return c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of a number as C reads it: "0x1F" hexadecimal, "037" octal (a
// leading 0), "31" decimal; nullopt for what C takes for no number ("08",
// "0x", "1z"). Values above 0xFF are all one to the caller, so reading stops there.
std::optional<unsigned> NumberOf(std::string_view text) {
    unsigned base = 10;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text[0] == '0') {
        base = 8;
    }
    if (text.empty())
        return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        unsigned digit = 16;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        if (digit >= base)
            return std::nullopt;
        value = std::min(value * base + digit, 0x100u);
    }
    return value;
}

// "{0x0C, 0x12, ...}", "0x0C,0x12,...", "12 18 ...": eight numbers 0..31,
// separated by commas or spaces, braces allowed.
core::TGlyphRows GlyphOfBytes(std::string_view glyph, std::string_view bytes) {
    const std::string where = std::string(Command) + ": " + std::string(glyph);
    std::vector<std::string_view> numbers;
    for (std::size_t i = 0; i < bytes.size();) {
        if (IsByteSeparator(bytes[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < bytes.size() && !IsByteSeparator(bytes[i]))
            ++i;
        numbers.push_back(bytes.substr(start, i - start));
    }
    auto wrongCount = [&] {
        Fail(where + ": " + std::to_string(numbers.size()) + " bytes, not 8 (one a row)");
    };
    // Too many is wrong whatever they are; too few only once each has been read,
    // so that what is no number at all is named as such.
    if (numbers.size() > core::GlyphRowCount)
        wrongCount();
    core::TGlyphRows rows{};
    for (std::size_t row = 0; row < numbers.size(); ++row) {
        const std::optional<unsigned> value = NumberOf(numbers[row]);
        const std::string_view number = numbers[row];
        if (!value && number.size() > 1 && number[0] == '0' &&
            number.find_first_of("89") != std::string_view::npos &&
            number.find_first_not_of("0123456789") == std::string_view::npos)
            Fail(where + ", row " + std::to_string(row + 1) + ": " + Quoted(number) +
                 " is no number: a leading 0 makes it octal, as in C, and octal has no 8 or 9");
        if (!value || *value > 0x1F)
            Fail(where + ", row " + std::to_string(row + 1) + ": " + Quoted(number) +
                 " is not a row byte 0x00-0x1F (5 dots)");
        rows[row] = static_cast<std::uint8_t>(*value);
    }
    if (numbers.size() != core::GlyphRowCount)
        wrongCount();
    return rows;
}

} // namespace

std::string RunCgram(std::span<const std::string> args) {
    static constexpr std::array<TOptionRule, 2> Rules{{{"--file", true}, {"--dots", false}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    const std::optional<std::string> file = parsed.Value("--file");
    const bool dots = parsed.Has("--dots");
    if (file && dots)
        Fail(std::string(Command) + ": --file and --dots exclude each other");
    if (file && !parsed.positionals.empty())
        Fail(std::string(Command) + ": give glyphs as ART arguments or in --file, not both");

    std::vector<core::TGlyphRows> glyphs;
    if (file) {
        const std::vector<TFileGlyph> drawings = GlyphsOfFile(ReadFile(*file));
        for (std::size_t i = 0; i < drawings.size() && i <= core::CgramSlotCount; ++i)
            glyphs.push_back(GlyphOfArt(Command, Quoted(*file) + ", glyph " + std::to_string(i + 1),
                                        drawings[i].art, drawings[i].firstLine));
        if (drawings.empty())
            Fail(std::string(Command) + ": " + Quoted(*file) + " holds no glyph");
    } else {
        if (parsed.positionals.empty())
            Fail(std::string(Command) + (dots ? ": missing BYTES" : ": missing ART"));
        for (std::size_t i = 0; i < parsed.positionals.size() && i <= core::CgramSlotCount; ++i) {
            const std::string glyph = "glyph " + std::to_string(i + 1);
            glyphs.push_back(dots ? GlyphOfBytes(glyph, parsed.positionals[i])
                                  : GlyphOfArt(Command, glyph, parsed.positionals[i]));
        }
    }
    if (glyphs.size() > core::CgramSlotCount)
        Fail(std::string(Command) + ": more than 8 glyphs; the display holds 8 (slots 0-7)");

    std::string text;
    if (dots) {
        // Drawn as a --file takes them back: one glyph a block, blank lines between.
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            text += (i == 0 ? "" : "\n") + core::GlyphArt(glyphs[i]);
        return text;
    }
    if (glyphs.size() == 1)
        return core::GlyphInitialiser(glyphs.front()) + "\n";
    return core::GlyphArray(glyphs) + "\n";
}

} // namespace cli
