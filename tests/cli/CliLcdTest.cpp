// znakomer-cli lcd: the memo's line, the C forms, the line length and bad text.
#include "CliTestSupport.h"

#include "cli/Cli.h"
#include "core/Cp1251.h"
#include "core/LcdTextEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cli_test::RunLibrary;

using cli_test::LcdCodes;

namespace {

// What the window's refresh puts into the memo for an entry (ui/Unit1.cpp):
// one EncodeCharacter a character, each converted back to UTF-8.
std::string WindowMemo(const std::string& utf8Entry) {
    const auto entry = core::cp1251::FromUtf8(utf8Entry);
    EXPECT_TRUE(entry.has_value());
    core::TLcdTextEncoder encoder;
    std::string memo;
    for (std::size_t p = 0; p < entry->size(); ++p)
        memo += core::cp1251::ToUtf8(encoder.EncodeCharacter(p + 1, (*entry)[p]));
    return memo;
}

const std::vector<std::string> WindowTexts{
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

TEST(CliLcd, PrintsTheExampleLine) {
    const cli_test::TRun run = RunLibrary({"lcd", "Привет"});
    EXPECT_EQ(run.code, cli::ExitSuccess);
    EXPECT_EQ(run.out, "0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  \n");
    EXPECT_EQ(run.err, "");
}

TEST(CliLcd, AgreesWithTheWindowsMemo) {
    for (const std::string& text : WindowTexts) {
        SCOPED_TRACE(text);
        const cli_test::TRun run = RunLibrary({"lcd", text});
        ASSERT_EQ(run.code, cli::ExitSuccess) << run.err;
        EXPECT_EQ(run.out, WindowMemo(text) + "\n");
        // And with the one-call form the brief names.
        core::TLcdTextEncoder encoder;
        EXPECT_EQ(run.out,
                  core::cp1251::ToUtf8(encoder.Encode(*core::cp1251::FromUtf8(text))) + "\n");
    }
}

TEST(CliLcd, EmptyTextGivesAnEmptyLine) {
    EXPECT_EQ(RunLibrary({"lcd", ""}).out, "\n");
    EXPECT_EQ(RunLibrary({"lcd", "--c-string", ""}).out, "\"\"\n");
    EXPECT_EQ(RunLibrary({"lcd", "--c-array", ""}).out, "{}\n");
}

TEST(CliLcd, CArrayHoldsTheCodes) {
    EXPECT_EQ(RunLibrary({"lcd", "--c-array", "Привет"}).out,
              "{0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF}\n");
    for (const std::string& text : WindowTexts) {
        SCOPED_TRACE(text);
        const std::string codes = LcdCodes(text);
        EXPECT_EQ(RunLibrary({"lcd", "--c-array", text}).out, cli::CInitialiserList(codes) + "\n");
    }
}

TEST(CliLcd, CStringOfTheExample) {
    EXPECT_EQ(RunLibrary({"lcd", "--c-string", "Привет"}).out, "\"\\xA8p\\xB8\\xB3\" \"e\\xBF\"\n");
}

TEST(CliLcd, OptionsMayFollowTheText) {
    EXPECT_EQ(RunLibrary({"lcd", "Привет", "--c-array"}).out,
              RunLibrary({"lcd", "--c-array", "Привет"}).out);
    EXPECT_EQ(RunLibrary({"lcd", "Привет", "--max=8"}).out, RunLibrary({"lcd", "Привет"}).out);
}

TEST(CliLcd, DoubleDashLetsATextStartWithADash) {
    const cli_test::TRun run = RunLibrary({"lcd", "--", "-x"});
    EXPECT_EQ(run.code, cli::ExitSuccess);
    EXPECT_EQ(run.out, "0x2D(-)  0x78(x)  \n");
    EXPECT_EQ(RunLibrary({"lcd", "--", "--help"}).out,
              "0x2D(-)  0x2D(-)  0x68(h)  0x65(e)  0x6C(l)  0x70(p)  \n");
}

TEST(CliLcd, EveryLineLengthTakesItsLengthAndRefusesOneMore) {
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
    EXPECT_EQ(RunLibrary({"lcd", std::string(40, 'a')}).code, cli::ExitSuccess);
    EXPECT_EQ(RunLibrary({"lcd", std::string(41, 'a')}).code, cli::ExitUsage);
}

TEST(CliLcd, OtherLineLengthsAreErrors) {
    for (const std::string n : {"0", "7", "9", "41", "100", "-8", "08", "8x", "", "sixteen"}) {
        SCOPED_TRACE(n);
        const cli_test::TRun run = RunLibrary({"lcd", "--max", n, "a"});
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "znakomer-cli: lcd: --max '" + n + "' is not 8, 12, 16, 20, 24 or 40\n");
    }
}

TEST(CliLcd, CharacterOutsideWindows1251IsAnError) {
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
    const std::string notShown = ", is not shown as itself on this display";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"25°C", "character 3, U+00B0 '°'" + notShown + ": its code 0xB0 shows the letter Ю"},
        {"№ 5", "character 1, U+2116 '№'" + notShown + ": its code 0xB9 shows the letter й"},
        {"\u00A0",
         "character 1, U+00A0 '\u00A0'" + notShown + ": its code 0xA0 shows the letter Б"},
        {"ў", "character 1, U+045E 'ў'" + notShown + ": its code 0xA2 shows the letter Ё"},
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
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        const cli_test::TRun run = RunLibrary({"lcd", text});
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "znakomer-cli: lcd: " + message + "\n");
    }
}

TEST(CliLcd, InvalidUtf8IsAnError) {
    const cli_test::TRun run = RunLibrary({"lcd", "ab\xFF"});
    EXPECT_EQ(run.code, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "znakomer-cli: lcd: TEXT is not valid UTF-8 (at byte 3)\n");
}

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
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}
