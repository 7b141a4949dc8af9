// znakomer-cli lcd: the memo's line, the C forms, the line length and bad text.
#include "CliTestSupport.h"

#include "cli/Cli.h"
#include "core/CSyntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cli_test::RunLibrary;

using cli_test::LcdCodes;

namespace {

// Texts whose codes the tests below check against the C forms.
const std::vector<std::string> Texts{
    "Привет",
    "Hello, World!",
    "Ёлка, ёж и щи",
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
    "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
    "Цена: 25 руб. (+/- 5%)",
    "0123456789012345678901234567890123456789", // exactly 40
    "x",
};

} // namespace

// The memo line writes each code as 0x and two upper-case hex digits, then the character in
// parentheses and two spaces, so the last entry keeps its trailing spaces before the newline;
// stderr stays empty on success.
TEST(CliLcd, PrintsTheExampleLine) {
    const cli_test::TRun run = RunLibrary({"lcd", "Привет"});
    EXPECT_EQ(run.code, cli::ExitSuccess);
    EXPECT_EQ(run.out, "0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  \n");
    EXPECT_EQ(run.err, "");
}

// The line the window's memo shows, and the same codes as a C array.
TEST(CliLcd, PrintsTheMemoLineAndTheArrayOfEachText) {
    // Each row holds the UTF-8 input, the line the plain command must print, and the initialiser
    // list that --c-array must print for the same text.
    struct {
        const char* text;
        const char* line;
        const char* array;
    } const rows[] = {
        {"Hello, World!",
         "0x48(H)  0x65(e)  0x6C(l)  0x6C(l)  0x6F(o)  0x2C(,)  0x20( )  0x57(W)  0x6F(o)  "
         "0x72(r)  0x6C(l)  0x64(d)  0x21(!)  ",
         "{0x48, 0x65, 0x6C, 0x6C, 0x6F, 0x2C, 0x20, 0x57, 0x6F, 0x72, 0x6C, 0x64, 0x21}"},
        {"Ёлка, ёж и щи",
         "0xA2(Ё)  0xBB(л)  0xBA(к)  0x61(а)  0x2C(,)  0x20( )  0xB5(ё)  0xB6(ж)  0x20( )  "
         "0xB8(и)  0x20( )  0xE6(щ)  0xB8(и)  ",
         "{0xA2, 0xBB, 0xBA, 0x61, 0x2C, 0x20, 0xB5, 0xB6, 0x20, 0xB8, 0x20, 0xE6, 0xB8}"},
        // Digits and punctuation are their own codes.
        {"Цена: 25 руб. (+/- 5%)",
         "0xE1(Ц)  0x65(е)  0xBD(н)  0x61(а)  0x3A(:)  0x20( )  0x32(2)  0x35(5)  0x20( )  "
         "0x70(р)  0x79(у)  0xB2(б)  0x2E(.)  0x20( )  0x28(()  0x2B(+)  0x2F(/)  0x2D(-)  "
         "0x20( )  0x35(5)  0x25(%)  0x29())  ",
         "{0xE1, 0x65, 0xBD, 0x61, 0x3A, 0x20, 0x32, 0x35, 0x20, 0x70, 0x79, 0xB2, 0x2E, 0x20, "
         "0x28, 0x2B, 0x2F, 0x2D, 0x20, 0x35, 0x25, 0x29}"},
        // The generator's own quotes and numero sign: “ and ” share its one high quote.
        {"«Да» №5 „x“ ”",
         "0xC8(«)  0xE0(Д)  0x61(а)  0xC9(»)  0x20( )  0xCC(№)  0x35(5)  0x20( )  0xCA(„)  "
         "0x78(x)  0xCB(“)  0x20( )  0xCB(”)  ",
         "{0xC8, 0xE0, 0x61, 0xC9, 0x20, 0xCC, 0x35, 0x20, 0xCA, 0x78, 0xCB, 0x20, 0xCB}"},
        {"№5", "0xCC(№)  0x35(5)  ", "{0xCC, 0x35}"},
        // Forty characters, as many as a line holds.
        {"Съешь же ещё этих мягких французских бул",
         "0x43(С)  0xC2(ъ)  0x65(е)  0xC1(ш)  0xC4(ь)  0x20( )  0xB6(ж)  0x65(е)  0x20( )  "
         "0x65(е)  0xE6(щ)  0xB5(ё)  0x20( )  0xC5(э)  0xBF(т)  0xB8(и)  0x78(х)  0x20( )  "
         "0xBC(м)  0xC7(я)  0xB4(г)  0xBA(к)  0xB8(и)  0x78(х)  0x20( )  0xE4(ф)  0x70(р)  "
         "0x61(а)  0xBD(н)  0xE5(ц)  0x79(у)  0xB7(з)  0x63(с)  0xBA(к)  0xB8(и)  0x78(х)  "
         "0x20( )  0xB2(б)  0x79(у)  0xBB(л)  ",
         "{0x43, 0xC2, 0x65, 0xC1, 0xC4, 0x20, 0xB6, 0x65, 0x20, 0x65, 0xE6, 0xB5, 0x20, 0xC5, "
         "0xBF, 0xB8, 0x78, 0x20, 0xBC, 0xC7, 0xB4, 0xBA, 0xB8, 0x78, 0x20, 0xE4, 0x70, 0x61, "
         "0xBD, 0xE5, 0x79, 0xB7, 0x63, 0xBA, 0xB8, 0x78, 0x20, 0xB2, 0x79, 0xBB}"},
    };
    // Each row runs twice, once plain and once with --c-array. ASSERT_EQ leaves the whole test at
    // the first failing row, so later rows are not tried after that; run.err is streamed to show
    // why.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const cli_test::TRun run = RunLibrary({"lcd", row.text});
        ASSERT_EQ(run.code, cli::ExitSuccess) << run.err;
        EXPECT_EQ(run.out, std::string(row.line) + "\n");
        // Only stdout of the --c-array run is compared; its exit code and stderr are left to the
        // other tests.
        EXPECT_EQ(RunLibrary({"lcd", "--c-array", row.text}).out, std::string(row.array) + "\n");
    }
}

// An empty line and an empty string are what they say; C has no empty array
// of unknown size ("{}" is refused by a strict compiler), so --c-array says no.
TEST(CliLcd, EmptyTextGivesAnEmptyLineAndNoArray) {
    // An empty text still ends with the newline, and --c-string of it is the two-quote literal.
    EXPECT_EQ(RunLibrary({"lcd", ""}).out, "\n");
    EXPECT_EQ(RunLibrary({"lcd", "--c-string", ""}).out, "\"\"\n");
    // The option is tried both before the empty text and after it with --max, so the refusal does
    // not depend on where the text stands.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"lcd", "--c-array", ""}, {"lcd", "", "--c-array", "--max", "8"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "znakomer-cli: lcd: --c-array needs a TEXT of at least one character "
                           "(C has no empty array)\n");
    }
}

TEST(CliLcd, CArrayHoldsTheCodes) {
    EXPECT_EQ(RunLibrary({"lcd", "--c-array", "Привет"}).out,
              "{0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF}\n");
    // Instead of spelling out codes, each text in Texts goes through LcdCodes (Windows-1251, then
    // the encoder's mapping) and core::CInitialiserList, so the CLI must agree byte for byte with
    // the library path.
    for (const std::string& text : Texts) {
        SCOPED_TRACE(text);
        const std::string codes = LcdCodes(text);
        EXPECT_EQ(RunLibrary({"lcd", "--c-array", text}).out, core::CInitialiserList(codes) + "\n");
    }
}

TEST(CliLcd, CStringOfTheExample) {
    // П is escaped as \xA8, and р, whose code is 0x70, is written as a plain p. After \xB3 the
    // next character is e, a hex digit, which "\xB3e" would swallow into the escape, so the
    // literal is closed and "e\xBF" starts a new one.
    EXPECT_EQ(RunLibrary({"lcd", "--c-string", "Привет"}).out, "\"\\xA8p\\xB8\\xB3\" \"e\\xBF\"\n");
}

TEST(CliLcd, CStringOfQuotesAndNumeroSign) {
    // The same split happens twice: after \xE0 comes a, and after \xCC comes 5, both hex digits.
    // The space after \xC9 is not one, so that literal goes on.
    EXPECT_EQ(RunLibrary({"lcd", "--c-string", "«Да» №5"}).out,
              "\"\\xC8\\xE0\" \"a\\xC9 \\xCC\" \"5\"\n");
}

TEST(CliLcd, OptionsMayFollowTheText) {
    // Options are taken after the text too; --max=8 in its = form is accepted and does not change
    // the output of a six-letter text.
    EXPECT_EQ(RunLibrary({"lcd", "Привет", "--c-array"}).out,
              RunLibrary({"lcd", "--c-array", "Привет"}).out);
    EXPECT_EQ(RunLibrary({"lcd", "Привет", "--max=8"}).out, RunLibrary({"lcd", "Привет"}).out);
}

TEST(CliLcd, DoubleDashLetsATextStartWithADash) {
    // After --, every argument is text, even one that looks like an option such as --help, so its
    // dashes come out as 0x2D.
    const cli_test::TRun run = RunLibrary({"lcd", "--", "-x"});
    EXPECT_EQ(run.code, cli::ExitSuccess);
    EXPECT_EQ(run.out, "0x2D(-)  0x78(x)  \n");
    EXPECT_EQ(RunLibrary({"lcd", "--", "--help"}).out,
              "0x2D(-)  0x2D(-)  0x68(h)  0x65(e)  0x6C(l)  0x70(p)  \n");
}

TEST(CliLcd, EveryLineLengthTakesItsLengthAndRefusesOneMore) {
    // For each allowed length, exactly that many Ж pass and one more ж is refused. The message
    // counts characters, not UTF-8 bytes: for length 8 the text is 9 characters but 18 bytes, and
    // it says "TEXT has 9 characters".
    for (const int length : {8, 12, 16, 20, 24, 40}) {
        SCOPED_TRACE(length);
        std::string fits;
        for (int i = 0; i < length; ++i)
            fits += "Ж";
        EXPECT_EQ(RunLibrary({"lcd", "--max", std::to_string(length), fits}).code,
                  cli::ExitSuccess);
        const cli_test::TRun tooLong =
            RunLibrary({"lcd", "--max", std::to_string(length), fits + "ж"});
        EXPECT_EQ(tooLong.code, cli::ExitUsage);
        EXPECT_EQ(tooLong.out, "");
        EXPECT_EQ(tooLong.err, "znakomer-cli: lcd: TEXT has " + std::to_string(length + 1) +
                                   " characters, more than the line length " +
                                   std::to_string(length) + "\n");
    }
}

TEST(CliLcd, DefaultLineLengthIsForty) {
    // With no --max the limit is 40: forty ASCII letters pass, and forty-one give ExitUsage.
    EXPECT_EQ(RunLibrary({"lcd", std::string(40, 'a')}).code, cli::ExitSuccess);
    EXPECT_EQ(RunLibrary({"lcd", std::string(41, 'a')}).code, cli::ExitUsage);
}

TEST(CliLcd, OtherLineLengthsAreErrors) {
    // Only the exact decimal spellings of the six lengths are taken. A leading zero ("08"), a
    // sign, trailing letters, an empty value and a word are each refused, and the message quotes
    // the value as given.
    for (const std::string n : {"0", "7", "9", "41", "100", "-8", "08", "8x", "", "sixteen"}) {
        SCOPED_TRACE(n);
        const cli_test::TRun run = RunLibrary({"lcd", "--max", n, "a"});
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "znakomer-cli: lcd: --max '" + n + "' is not 8, 12, 16, 20, 24 or 40\n");
    }
}

TEST(CliLcd, CharacterOutsideWindows1251IsAnError) {
    // Positions in messages count characters from 1, not bytes: in "ab中" the offender is character
    // 3. Code points above U+FFFF are written with five hex digits, as U+1F600.
    const cli_test::TRun run = RunLibrary({"lcd", "ab中"});
    EXPECT_EQ(run.code, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "znakomer-cli: lcd: character 3, U+4E2D '中', has no Windows-1251 code\n");
    EXPECT_EQ(RunLibrary({"lcd", "😀"}).err,
              "znakomer-cli: lcd: character 1, U+1F600 '😀', has no Windows-1251 code\n");
    EXPECT_EQ(RunLibrary({"lcd", "Ω"}).err,
              "znakomer-cli: lcd: character 1, U+03A9 'Ω', has no Windows-1251 code\n");
}

// The window's entry refuses them all: at their codes the display shows another
// character (a Russian letter, an extra glyph, a user-defined glyph) or a symbol
// of its own.
TEST(CliLcd, CharacterTheDisplayShowsOtherwiseIsAnError) {
    // notShown is the shared middle of every message. Two endings follow in these cases: ": its
    // code 0xHH shows ..." naming what appears instead, or " (its code would be 0xHH)". Control
    // characters and the no-break space are named only by number, with no quoted glyph.
    const std::string notShown = ", is not shown as itself on this display";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"25°C", "character 3, U+00B0 '°'" + notShown + ": its code 0xB0 shows the letter Ю"},
        {"¤ 5", "character 1, U+00A4 '¤'" + notShown + ": its code 0xA4 shows the letter З"},
        {"‹›", "character 1, U+2039 '‹'" + notShown + " (its code would be 0x8B)"},
        {"’", "character 1, U+2019 '’'" + notShown + " (its code would be 0x92)"},
        {"\u00A0", "character 1, U+00A0" + notShown + ": its code 0xA0 shows the letter Б"},
        {"ў", "character 1, U+045E 'ў'" + notShown + ": its code 0xA2 shows the letter Ё"},
        {"C:\\x", "character 3, U+005C '\\'" + notShown +
                      ": its code 0x5C shows a sign like ¢, not a backslash"},
        {"a{", "character 2, U+007B '{'" + notShown +
                   ": its code 0x7B shows extra glyph 0 (see znakomer-cli glyphs)"},
        {"~", "character 1, U+007E '~'" + notShown +
                  ": its code 0x7E shows extra glyph 3 (see znakomer-cli glyphs)"},
        {"a\tb", "character 2, U+0009" + notShown + ": its code 0x09 shows a user-defined glyph"},
        {"Да\nнет",
         "character 3, U+000A" + notShown + ": its code 0x0A shows a user-defined glyph"},
        {"\x1F", "character 1, U+001F" + notShown + " (its code would be 0x1F)"},
        {"\x7F", "character 1, U+007F" + notShown + " (its code would be 0x7F)"},
        {"99€", "character 3, U+20AC '€'" + notShown + " (its code would be 0x88)"},
        {"™", "character 1, U+2122 '™'" + notShown + " (its code would be 0x99)"},
    };
    // Each message is compared in full after the "znakomer-cli: lcd: " prefix, and stdout must
    // stay empty.
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        const cli_test::TRun run = RunLibrary({"lcd", text});
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "znakomer-cli: lcd: " + message + "\n");
    }
}

// й and ё as some systems write them, the letter and then its mark.
TEST(CliLcd, DecomposedLettersAreComposed) {
    // и followed by the combining breve U+0306 is composed into й before encoding, and Е followed
    // by U+0308 into Ё, so there is one entry per composed letter.
    EXPECT_EQ(RunLibrary({"lcd", "и\u0306од"}).out, "0xB9(й)  0x6F(о)  0xE3(д)  \n");
    EXPECT_EQ(RunLibrary({"lcd", "Е\u0308лка"}).out, "0xA2(Ё)  0xBB(л)  0xBA(к)  0x61(а)  \n");
    EXPECT_EQ(RunLibrary({"lcd", "--c-array", "И\u0306е\u0308"}).out, "{0xA6, 0xB5}\n");
    // Composed, a letter counts once for the line length.
    EXPECT_EQ(RunLibrary({"lcd", "--max", "8", "и\u0306" + std::string(8, 'x')}).code,
              cli::ExitUsage);
    // и plus its breve plus seven x is nine code points but eight characters once composed, so
    // --max 8 takes it; with eight x it is nine characters and is refused.
    EXPECT_EQ(RunLibrary({"lcd", "--max", "8", "и\u0306" + std::string(7, 'x')}).code,
              cli::ExitSuccess);
}

TEST(CliLcd, MarkThatComposesIntoNothingShownIsAnError) {
    // The message puts the letter and its mark together as character 2 and lists both code points,
    // so a letter and its mark count as one character.
    const cli_test::TRun run = RunLibrary({"lcd", "xa\u0308"});
    EXPECT_EQ(run.code, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "znakomer-cli: lcd: character 2, U+0061 U+0308 'a\u0308', has a mark that "
                       "composes into no character of this display\n");
    // A mark with nothing before it is a character of its own.
    EXPECT_EQ(RunLibrary({"lcd", "\u0306"}).code, cli::ExitUsage);
}

TEST(CliLcd, InvalidUtf8IsAnError) {
    // The byte position in the UTF-8 message counts from 1: 0xFF is the third byte of "ab\xFF".
    const cli_test::TRun run = RunLibrary({"lcd", "ab\xFF"});
    EXPECT_EQ(run.code, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "znakomer-cli: lcd: TEXT is not valid UTF-8 (at byte 3)\n");
}

// The cases are no text, two texts, --max with no value, an unknown option, an option of seg
// (--wiring), both C forms at once, a value on a flag, and --max given twice.
TEST(CliLcd, BadCommandLinesAreErrors) {
    const std::vector<std::vector<std::string>> cases{
        {"lcd"},
        {"lcd", "a", "b"},
        {"lcd", "--max"},
        {"lcd", "--bogus", "a"},
        {"lcd", "--wiring", "a=0", "a"},
        {"lcd", "--c-string", "--c-array", "a"},
        {"lcd", "--c-string=yes", "a"},
        {"lcd", "--max", "8", "--max", "16", "a"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("znakomer-cli: lcd: ")) << run.err;
        // find gives the first newline; if it is the last character, the message is a single line
        // ending in a newline.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}
