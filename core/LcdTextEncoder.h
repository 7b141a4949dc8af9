#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The lengths a display line can be set to, in the order a line-length
// chooser offers them: LineLengthFor takes the index into this table.
inline constexpr std::array<int, 6> LineLengths{8, 12, 16, 20, 24, 40};

// Converts a line of Windows-1251 text into the character codes of an
// HD44780-compatible LCD with the Cyrillic character generator, and renders
// them as one line for the user to copy.
//
// Russian letters that look like Latin ones are sent as the Latin code; the
// other Russian letters go to the generator's own codes (A0..C7, E0..E6), and
// « » „ “ ” № to the generator's glyphs of them (C8..CC, “ and ” both to its one
// high double quote CB). Every other byte, ASCII or not, is its own LCD code.
//
// Length: the display line holds at most 40 characters, and so does the code
// buffer. Encode converts the first 40 characters of a longer text and ignores
// the rest, so no input can write outside the buffer or make an output longer
// than 40 entries. Callers are expected to keep the text within 40 anyway.
// The code at which ASCII has the backslash: this generator draws a sign like
// a cent sign there (only the European generator has a backslash at it).
inline constexpr std::uint8_t CentLikeSignCode = 0x5C;

// Whether this character generator shows a Unicode character as itself when
// the encoder sends it: space to z (U+0020..U+007A) at their ASCII codes but
// the backslash, and the 66 Russian letters and « » „ “ ” №, which the encoder
// sends to the generator's codes for them. At the code of any other character
// the display shows something else: at \ the cent-like sign, at { | } ~ four
// of its extra glyphs, at the Windows-1251 bytes A0..BF (the no-break space,
// ° and the like) Russian letters, at 80..9F symbols that Cyrillic generators
// have of their own; and 00..0F, where control codes would go, are its
// user-defined glyphs.
bool IsShownAsItself(char32_t codePoint);

class TLcdTextEncoder {
public:
    static constexpr std::size_t BufferSize = 40;
    // Every entry of the rendered line has the same length: "0x", two hex digits,
    // "(", the character, ")" and two spaces.
    static constexpr std::size_t EntryLength = 9;

    // Line length for the chooser's item index 0..5 (LineLengths); for any
    // other index (no item chosen) the current length stays.
    static int LineLengthFor(int itemIndex, int current);

    // The LCD code of one Windows-1251 byte: the generator's code for a Russian
    // letter or one of « » „ “ ” №, the byte itself for everything else. Applied
    // once: a code that happens to be the Windows-1251 byte of another letter or
    // sign is not looked up again.
    static std::uint8_t LcdCode(std::uint8_t cp1251Byte);

    // The entry for the character at 1-based `position`: "0x", the LCD code in two
    // upper-case hex digits, "(", the character itself unconverted, ")" and two
    // spaces. Its code is stored at that position of LcdCodeBuffer; a position
    // outside 1..40 stores nothing but still yields the entry.
    std::string EncodeCharacter(std::size_t position, char cp1251Char);

    // The entries of the first 40 characters, in order, each ending in its two
    // spaces, with no line break; "" for "". Positions beyond the text keep the
    // codes an earlier, longer text left there.
    std::string Encode(std::string_view cp1251Text);

    // Index 0 holds position 1. All 0 at construction.
    const std::array<std::uint8_t, BufferSize>& LcdCodeBuffer() const;

private:
    // Writes the entry's fixed nine characters at `entry`.
    void WriteEntry(char* entry, std::size_t position, char cp1251Char);

    std::array<std::uint8_t, BufferSize> lcdCodeBuffer{};
};

} // namespace core
