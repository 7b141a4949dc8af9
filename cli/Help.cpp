/*
 * Builds the --help text from a fixed usage template with four @NAME@ markers, which are filled at
 * run time from the core tables and the initial wiring so that the help lists the values the code
 * accepts. LineLengthList and GeometryList turn those tables into prose lists. Help copies the
 * template and splices each fill into its marker. Nothing is cached, so each call rebuilds the
 * whole string.
 */
#include "cli/Help.h"

#include "cli/Segments.h"

#include "core/DisplayGeometry.h"

#include <string_view>
#include <utility>

namespace cli {

namespace {

// The raw literal keeps every backslash as typed, so the \x escapes in the examples and the
// trailing backslash of the shell example print literally and are never interpreted. The text
// starts right after the opening parenthesis, so the output begins with "Usage:" and ends with one
// newline. The @...@ markers never reach the user: Help replaces each one, so each must appear
// here spelled exactly as in Help's fills table.
constexpr std::string_view HelpText = R"(Usage: znakomer-cli COMMAND [OPTIONS] [ARGUMENT]
The conversions of the Znakomer window, for build scripts.

Commands:
  lcd [--max N] [--c-string | --c-array] [--glyph C=ART]... TEXT
      The HD44780 (Cyrillic character generator) codes of a UTF-8 TEXT.
      Prints the line the window's memo shows: for each character "0x", the code
      in two hex digits, the character in parentheses and two spaces.
      --c-string  print the codes as one C string literal instead, e.g.
                  "\xA8p\xB8\xB3" "e\xBF" (a literal is split where a hex digit
                  follows a \x escape; ", \ and ? are escaped)
      --c-array   print the codes as a C initialiser list, e.g. {0xA8, 0x70}
                  (TEXT must not be empty: C has no empty array)
      --max N     line length: @LINE_LENGTHS@ (default @DEFAULT_LINE_LENGTH@); a longer
                  TEXT is an error
      TEXT may hold only what the display shows as itself: space to z
      (U+0020-U+007A) but \, the 66 Russian letters (А-Я, а-я, Ё, ё) and
      « » „ “ ” №, which go to the display's glyphs of them (0xC8-0xCC, see
      glyphs; “ and ” both 0xCB). Any other character is an error, because the
      display shows something else at its code: at \ (0x5C) a sign like ¢, at
      { | } ~ extra glyphs, at ° or a no-break space Russian letters, at
      control codes user-defined glyphs. A letter written with a combining
      mark (и + U+0306) is taken as the one letter (й).
      --glyph C=ART  show the character C, one the display lacks (° or \ for
                  example), by a user-defined glyph drawn as ART (see cgram);
                  up to 8, which take slots 0-7 in the order given. C and
                  TEXT may write a character precomposed or as a letter and
                  its combining marks (é or e + U+0301): both are one. C's code
                  is its slot, 0x08 + slot in --c-string (the same glyph,
                  and no NUL in the string). After the codes, one line for each
                  glyph tells what to write to the display first: the command
                  0x40 + 8 x slot, then its 8 rows.

  seg [--wiring W] [--base 2|10|16] SEGMENTS
  seg [--wiring W] [--base 2|10|16] [--anode] --text TEXT
      The port byte that lights SEGMENTS of a seven-segment digit. SEGMENTS are
      the letters a-g and dp (the point) in any order, e.g. abcdef; an empty
      argument ("") means all dark. Prints two lines:
        cathode CODE    the common-cathode code (a set bit lights its segment)
        anode CODE      the common-anode code (its complement)
      CODE is written as the window writes it: --base 16 (default) 0x3F,
      --base 10 63, --base 2 00111111 (port bit 7 first).
      --text TEXT prints one code for each character of TEXT, as a C
      initialiser list, common cathode unless --anode. Binary is written as
      0b00111111: binary constants are C23 and C++14 (GCC and Clang take them
      in older modes too, but not with -pedantic-errors); for strict C99 or
      C11 use --base 16 or 10. TEXT may hold the digits, the letters A b C c d
      E F G H h I i J L n o P q r S t U u y (a letter in the other case takes
      the same shape: Y as y), - _ = ° and space. A point or comma lights the
      point of the digit before it. Any other character (K, M, V, W, X, Z ...)
      is an error.

  digits [--wiring W] [--anode]
      The codes of the hexadecimal digits 0-9, A, b, C, d, E, F as a C
      initialiser list of sixteen hex bytes, common cathode unless --anode.

  glyphs [--dots]
      The 30 extra glyphs of the picker, one line each: index, row, column and
      LCD code, after a header line. --dots adds each glyph's 5 by 7 dot pattern
      (# lit, . dark) below its line.

  cgram ART...
  cgram --file FILE
  cgram --dots BYTES...
      User-defined glyphs: the display holds 8, each 5 dots by 8 rows. ART is
      one glyph, 8 rows of 5 dots separated by / or line breaks (CR, LF or
      CRLF; one may end it), # or 1 a lit dot and . or 0 a dark one, e.g. the
      degree sign
      .##../#..#./#..#./.##../...../...../...../.....
      Prints its 8 row bytes (the leftmost dot is bit 4) as a C initialiser
      list, {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}; several glyphs
      (up to 8) as an array of such lists, each line with its slot.
      --file FILE  read the glyphs from a text file instead: a row a line,
                  glyphs separated by blank lines, ; starts a comment; lines
                  end in CR, LF or CRLF, and a byte-order mark at the start is
                  skipped. A file larger than 1 MiB is refused.
      --dots       the other way: each BYTES is a glyph's 8 row bytes,
                  separated by commas or spaces, braces allowed, each read as
                  C reads a number: 0x0C hexadecimal, 014 octal (a leading 0:
                  010 is 8, and 08 is no number), 12 decimal; prints them
                  drawn with # and ., as --file reads them.

  display [--rom ROM] [--size SIZE] [--lines ADDR,...] [--glyph C=ART]...
          [--format preview|c|arduino] LINE...
      A whole display: each LINE (UTF-8) is a row, from the top; fewer LINEs
      than rows leave the rest blank. Plans the 8 CGRAM glyphs the text needs
      and prints:
        --format preview (default): the display dot for dot, # lit and . dark,
                  each cell 5 dots by 8 rows (the 8th the cursor row), a space
                  between cells and an empty line between rows
        --format c: the bytes to send after the display's initialisation as
                  C99, static const unsigned char display_stream[][2] of
                  {rs, byte} pairs (rs 0 a command, 1 data): for each glyph
                  used the command 0x40 + 8 x slot and its 8 rows, then for
                  each line with text the command 0x80 + its address and its
                  codes; a 40x4 gets display_stream_e1 and display_stream_e2,
                  one for the controller on each enable line
        --format arduino: the same as LiquidCrystal calls for setup() after
                  lcd.begin() (createChar, setRowOffsets where needed,
                  setCursor, print); a 40x4 as two objects lcd1 and lcd2
      --rom ROM   the character generator: cyrillic (default; the codes of
                  lcd), a00 (Japanese, the most common module) or a02
                  (European). On a00 and a02 a Russian letter is shown by its
                  Latin look-alike (А В Е К М Н О Р С Т Х Ь а е о р с у х),
                  on a02 by its own capitals and Ё ё, and any other by a CGRAM
                  glyph of the Cyrillic generator's drawing of it.
      --size SIZE one of @SIZES@
                  (default 16x2). 16x1 is the common kind whose right half is
                  the controller's second line (00 and 40); 16x1-one-piece
                  runs on from 00. A 40x4 has two controllers, each with its
                  own 8 glyphs.
      --lines ADDR,...  the DDRAM start address of each line in hex (14 or
                  0x14), for a module wired otherwise; a 16x1 has two, its
                  halves. By default 00,40 and on 16x4 00,40,10,50, on 20x4
                  00,40,14,54; each line must lie within 00-27 or 40-67.
      --glyph C=ART  show C by the glyph ART (as in lcd and cgram); it takes
                  a slot wherever C is used, before any Russian letter.
      A cell of slot s holds 0x08 + s (the same glyph as s), so no code is 0.
      Errors: a character no code and no glyph shows, a line longer than a
      row, more LINEs than rows, and more than 8 glyphs on one controller (the
      message names every character left without a slot and where it is).
      Examples:
        znakomer-cli display --rom a00 "Привет"
        znakomer-cli display --size 20x4 --format c "Line 1" "Line 2" "Line 3"
        znakomer-cli display --rom a00 --glyph °=.##../#..#./#..#./.##../...../...../...../..... \
            --format arduino "20°C"

Wiring:
  --wiring W gives the port bit of every segment as name=bit pairs separated
  by commas, all eight segments each on its own bit 0-7. The default, as the
  window starts, is @INITIAL_WIRING@.

Options may come before or after the argument; -- ends the options, so that a
TEXT may start with -. Option values are given as --max 16 or --max=16.

  -h, --help     print this help and exit
  --version      print the version and exit

Exit status: 0 on success; 2 on bad input (an unknown command, option, segment
or character, a bad wiring, a text too long, a missing argument, an empty TEXT
for --c-array, a malformed glyph, a file that cannot be read or is too large),
with one message on stderr and nothing on stdout; 1 when the result cannot be
written (a full disk) or the memory runs out, with one message on stderr. A
pipe whose reader has gone ends the tool by SIGPIPE, as it ends other tools
(status 141 in the shell); where SIGPIPE is ignored, and on Windows, that is 1
too ("the reader closed the pipe"). A message names a character that would
show as nothing by its number (U+FEFF), and quotes at most 200 characters of
an argument.
)";

} // namespace

// Joins the lengths as prose, with commas between them and " or " before the last. For lengths {8,
// 12, 16}, i=0 gives "8", i=1 (2 < 3) adds ", 12", and i=2 (3 < 3 is false) adds " or 16", which
// gives "8, 12 or 16". A single length gives just its number, and an empty table gives "".
std::string LineLengthList() {
    std::string list;
    for (std::size_t i = 0; i < core::LineLengths.size(); ++i) {
        // The first number gets no separator. After that, the test i + 1 < size is true for every
        // number except the last, which gets " or ".
        if (i > 0)
            list += i + 1 < core::LineLengths.size() ? ", " : " or ";
        list += std::to_string(core::LineLengths[i]);
    }
    return list;
}

// Lists the size names in table order, separated by ", ", with nothing before the first and
// nothing after the last.
std::string GeometryList() {
    std::string list;
    for (const core::TDisplayGeometry& geometry : core::DisplayGeometries)
        list += (list.empty() ? "" : ", ") + std::string(geometry.name);
    return list;
}

// Returns the finished help text with every marker replaced. The template itself is never changed,
// because each call works on a fresh copy.
std::string Help() {
    std::string text(HelpText);
    // Each marker is paired with its fill, and all fills are computed before any replacement. The
    // wiring fill is WiringText's form, segment=bit pairs in the order a to dp joined by commas
    // without spaces. DefaultLineLength is the last entry of the line-length table.
    const std::pair<std::string_view, std::string> fills[] = {
        {"@LINE_LENGTHS@", LineLengthList()},
        {"@DEFAULT_LINE_LENGTH@", std::to_string(DefaultLineLength)},
        {"@INITIAL_WIRING@", WiringText(core::InitialSlotBits)},
        {"@SIZES@", GeometryList()},
    };
    // Each find scans from the start of the text as the earlier replacements left it. Only the
    // first occurrence of each marker is replaced, and a marker that is missing makes find return
    // npos, so std::string::replace throws std::out_of_range.
    for (const auto& [placeholder, fill] : fills)
        text.replace(text.find(placeholder), placeholder.size(), fill);
    return text;
}

} // namespace cli
