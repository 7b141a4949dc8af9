#include "cli/Help.h"

#include "cli/Segments.h"

#include <string_view>
#include <utility>

namespace cli {

namespace {

constexpr std::string_view HelpText = R"(Usage: znakomer-cli COMMAND [OPTIONS] [ARGUMENT]
The conversions of the Znakomer window, for build scripts.

Commands:
  lcd [--max N] [--c-string | --c-array] TEXT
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
      (U+0020-U+007A) and the 66 Russian letters (А-Я, а-я, Ё, ё). Any other
      character is an error, because the display shows something else at its
      code: at { | } ~ extra glyphs (see glyphs), at °, № or a no-break space
      Russian letters, at control codes user-defined glyphs.

  seg [--wiring W] [--base 2|10|16] SEGMENTS
      The port byte that lights SEGMENTS of a seven-segment digit. SEGMENTS are
      the letters a-g and dp (the point) in any order, e.g. abcdef; an empty
      argument ("") means all dark. Prints two lines:
        cathode CODE    the common-cathode code (a set bit lights its segment)
        anode CODE      the common-anode code (its complement)
      CODE is written as the window writes it: --base 16 (default) 0x3F,
      --base 10 63, --base 2 00111111 (port bit 7 first).

  digits [--wiring W] [--anode]
      The codes of the hexadecimal digits 0-9, A, b, C, d, E, F as a C
      initialiser list of sixteen hex bytes, common cathode unless --anode.

  glyphs [--dots]
      The 30 extra glyphs of the picker, one line each: index, row, column and
      LCD code, after a header line. --dots adds each glyph's 5 by 7 dot pattern
      (# lit, . dark) below its line.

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
for --c-array), with one message on stderr and nothing on stdout; 1 when the
result cannot be written (a full disk), with one message on stderr. A pipe
whose reader has gone ends the tool by SIGPIPE, as it ends other tools (status
141 in the shell); where SIGPIPE is ignored, and on Windows, that is 1 too.
)";

} // namespace

std::string LineLengthList() {
    std::string list;
    for (std::size_t i = 0; i < core::LineLengths.size(); ++i) {
        if (i > 0)
            list += i + 1 < core::LineLengths.size() ? ", " : " or ";
        list += std::to_string(core::LineLengths[i]);
    }
    return list;
}

std::string Help() {
    std::string text(HelpText);
    const std::pair<std::string_view, std::string> fills[] = {
        {"@LINE_LENGTHS@", LineLengthList()},
        {"@DEFAULT_LINE_LENGTH@", std::to_string(DefaultLineLength)},
        {"@INITIAL_WIRING@", WiringText(core::InitialSlotBits)},
    };
    for (const auto& [placeholder, fill] : fills)
        text.replace(text.find(placeholder), placeholder.size(), fill);
    return text;
}

} // namespace cli
