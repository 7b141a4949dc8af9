// lcd --c-string and --c-array: the output must mean exactly the codes to a C
// compiler. The unit rows pin the escaping; the compile test hands the literal
// and the initialiser list of every row to the system's C compiler (one file,
// one compile) and compares the bytes.
#include "CliTestSupport.h"

#include "cli/Cli.h"
#include "core/CSyntax.h"
#include "core/Cp1251.h"
#include "core/LcdTextEncoder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using cli_test::LcdCodes;

namespace {

std::string CStringOutput(const std::string& text) {
    const cli_test::TRun run = cli_test::RunLibrary({"lcd", "--c-string", text});
    EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
    EXPECT_TRUE(run.out.ends_with("\n"));
    return run.out.substr(0, run.out.size() - 1);
}

// A C string literal or initialiser list and the bytes it must mean.
struct TCompileRow {
    std::string literal;
    std::string bytes;
    std::string source; // for the failure message
    bool isList = false;
    bool isGlyphArray = false; // rows of eight bytes, one a glyph
};

// Texts that put look-alike letters (sent as the Latin letters a, e, c, B, C, E,
// all of them hex digits), digits, quotes and question marks right after a \x
// escape, through lcd --c-string; and bytes that no text gives (control codes,
// U+0000 included, and the backslash, which the display shows as another
// sign), through the literal maker itself.
std::vector<std::string> CompileTexts() {
    std::vector<std::string> texts{
        "Пa",
        "Бe",
        "Дc",
        "ПB",
        "ПC",
        "ПE",
        "Пb",
        "Пd",
        "Пf",
        "ПF",
        "П0",
        "П9",
        "Пg",
        "ПG",
        "ПА",
        "ПЕ",
        "ПС",
        "ПВ",
        "Пс",
        "Пе",
        "Па", // Russian look-alikes: Latin codes after an escape
        "?\?=",
        "?\?/",
        "?\?(",
        "Д?\?)",
        "Д\"",
        "Д?",
        "ДДД",
        "Привет",
        "",
        "Дa?\"Бe?\?=ПB1Гf Цc-Жd Щ0", // mixed
        "«Да» №5 „x“ ”",             // the generator's glyphs of these, C8..CC
    };
    // And every character the display shows as itself, 40 to a row.
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        const auto character = core::cp1251::ToUnicode(static_cast<std::uint8_t>(byte));
        if (character && core::IsShownAsItself(*character))
            all.push_back(static_cast<char>(byte));
    }
    for (std::size_t start = 0; start < all.size(); start += core::TLcdTextEncoder::BufferSize)
        texts.push_back(core::cp1251::ToUtf8(all.substr(start, core::TLcdTextEncoder::BufferSize)));
    return texts;
}

std::vector<TCompileRow> CompileRows() {
    const std::vector<std::string> texts = CompileTexts();
    std::vector<TCompileRow> rows;
    for (const std::string& text : texts)
        rows.push_back(
            {CStringOutput(text), LcdCodes(text), "lcd " + testing::PrintToString(text)});
    // Backslashes and quotes, a hex digit right after the escape of a control
    // code, and U+0000.
    std::vector<std::string> bytes{
        "a\"b\\c",
        "\xE0\\",
        "\xE0\\"
        "a",
        "\t1",
        "\x01"
        "a",
        "\x7F"
        "b",
        "\xA2\x1F"
        "E",
        std::string("\0"
                    "1",
                    2),
    };
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every.push_back(static_cast<char>(byte));
    bytes.push_back(every);
    for (const std::string& raw : bytes)
        rows.push_back({core::CStringLiteral(raw), raw, "bytes " + testing::PrintToString(raw)});

    // The same texts as initialiser lists. C has no array of unknown size with
    // no elements, so the tool refuses the empty text for --c-array, and only
    // that one.
    for (const std::string& text : texts) {
        const cli_test::TRun run = cli_test::RunLibrary({"lcd", "--c-array", text});
        if (run.code == cli::ExitUsage && text.empty())
            continue;
        EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
        rows.push_back({run.out.substr(0, run.out.find('\n')), LcdCodes(text),
                        "lcd --c-array " + testing::PrintToString(text), true});
    }

    // User-defined glyphs: in a C string their characters are 0x08 + slot, so
    // that no NUL ends the string early; in a list, the slot itself. Eight
    // glyphs, slots 0 to 7, each drawn as one lit row at its slot's height.
    std::vector<std::string> glyphOptions;
    const std::string glyphCharacters[] = {"°", "♥", "★", "→", "←", "✓", "½", "€"};
    std::string glyphRows; // the rows of every glyph, as the 2-D array holds them
    for (int slot = 0; slot < 8; ++slot) {
        std::string art;
        for (int row = 0; row < 8; ++row)
            art += std::string(row ? "/" : "") + (row == slot ? "#...#" : ".....");
        glyphOptions.push_back("--glyph");
        glyphOptions.push_back(glyphCharacters[slot] + "=" + art);
        for (int row = 0; row < 8; ++row)
            glyphRows.push_back(row == slot ? '\x11' : '\x00');
    }
    const std::string glyphText = "°a♥1★→b←✓½€Д";
    auto lcdWithGlyphs = [&](const char* form) {
        std::vector<std::string> args{"lcd", form};
        args.insert(args.end(), glyphOptions.begin(), glyphOptions.end());
        args.push_back(glyphText);
        const cli_test::TRun run = cli_test::RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
        return run.out;
    };
    const std::string glyphString = lcdWithGlyphs("--c-string"),
                      glyphList = lcdWithGlyphs("--c-array");
    rows.push_back({glyphString.substr(0, glyphString.find('\n')),
                    "\x08\x61\x09\x31\x0A\x0B\x62\x0C\x0D\x0E\x0F\xE0", "lcd --c-string --glyph"});
    rows.push_back({glyphList.substr(0, glyphList.find('\n')),
                    std::string("\x00\x61\x01\x31\x02\x03\x62\x04\x05\x06\x07\xE0", 12),
                    "lcd --c-array --glyph", true});
    // The line that tells what to load into slot 7 holds its rows as a list.
    const std::size_t lastLoadLine = glyphList.rfind('\n', glyphList.size() - 2) + 1;
    rows.push_back({glyphList.substr(lastLoadLine, glyphList.size() - 1 - lastLoadLine),
                    std::string(7, '\0') + "\x11", "lcd --glyph's load line of slot 7", true});
    std::vector<std::string> cgramArgs{"cgram"};
    for (std::size_t i = 1; i < glyphOptions.size(); i += 2)
        cgramArgs.push_back(glyphOptions[i].substr(glyphOptions[i].find('=') + 1));
    const cli_test::TRun cgram = cli_test::RunLibrary(cgramArgs);
    EXPECT_EQ(cgram.code, cli::ExitSuccess) << cgram.err;
    rows.push_back({cgram.out, glyphRows, "cgram of eight glyphs", true, true});
    return rows;
}

} // namespace

TEST(CliCString, EscapesAsSpecified) {
    using core::CStringLiteral;
    EXPECT_EQ(CStringLiteral(""), "\"\"");
    EXPECT_EQ(CStringLiteral("Hello, World!"), "\"Hello, World!\"");
    EXPECT_EQ(CStringLiteral("\xA0"
                             "a"),
              "\"\\xA0\" \"a\"");
    EXPECT_EQ(CStringLiteral("\xA0"
                             "g"),
              "\"\\xA0g\""); // g is no hex digit: no split
    EXPECT_EQ(CStringLiteral("\xA0"
                             "0"),
              "\"\\xA0\" \"0\"");
    EXPECT_EQ(CStringLiteral("\xA0\xA1"), "\"\\xA0\\xA1\"");
    EXPECT_EQ(CStringLiteral("?\?="), "\"\\?\\?=\"");
    EXPECT_EQ(CStringLiteral("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(CStringLiteral("\xA0\""), "\"\\xA0\\\"\"");
    EXPECT_EQ(CStringLiteral("\t\n"), "\"\\x09\\x0A\"");
    EXPECT_EQ(CStringLiteral(std::string("\0"
                                         "1",
                                         2)),
              "\"\\x00\" \"1\"");
    EXPECT_EQ(CStringLiteral("\x7F"), "\"\\x7F\"");
}

TEST(CliCString, LookAlikesAfterEscapesAreSplit) {
    EXPECT_EQ(CStringOutput("Пa"), "\"\\xA8\" \"a\"");
    EXPECT_EQ(CStringOutput("Бe"), "\"\\xA0\" \"e\"");
    EXPECT_EQ(CStringOutput("Дc"), "\"\\xE0\" \"c\"");
    EXPECT_EQ(CStringOutput("ПB"), "\"\\xA8\" \"B\"");
    EXPECT_EQ(CStringOutput("ПС"), "\"\\xA8\" \"C\""); // Russian С is sent as Latin C
    EXPECT_EQ(CStringOutput("ДДД"), "\"\\xE0\\xE0\\xE0\"");
}

TEST(CliCString, OutputIsPlainPrintableAscii) {
    for (const TCompileRow& row : CompileRows()) {
        if (row.isList)
            continue;
        for (const char c : row.literal)
            EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << row.source;
    }
}

TEST(CliCString, CCompilerReadsTheExactCodes) {
#ifdef _WIN32
    GTEST_SKIP() << "needs the build machine's C compiler, which a Windows program cannot start; "
                    "the native build runs this test on the same output";
#endif
    const std::string compiler = ZNAKOMER_TEST_CC;
    if (compiler.empty())
        GTEST_SKIP() << "no C compiler (cc, gcc or clang) was found at configure time";

    const std::vector<TCompileRow> rows = CompileRows();
    std::ostringstream source;
    source << "#include <stdio.h>\n";
    for (std::size_t i = 0; i < rows.size(); ++i)
        source << "static const " << (rows[i].isList ? "unsigned char" : "char") << " row" << i
               << (rows[i].isGlyphArray ? "[][8]" : "[]") << " = " << rows[i].literal << ";\n";
    source << "static const void* const rows[] = {";
    for (std::size_t i = 0; i < rows.size(); ++i)
        source << (i ? ", " : "") << "row" << i;
    source << "};\nstatic const size_t sizes[] = {";
    for (std::size_t i = 0; i < rows.size();
         ++i) // a literal's bytes, NULs included; a list's elements
        source << (i ? ", " : "") << "sizeof row" << i << (rows[i].isList ? "" : " - 1");
    source << "};\n"
              "int main(void)\n{\n"
              "    size_t row, i;\n"
              "    for (row = 0; row < sizeof rows / sizeof rows[0]; ++row) {\n"
              "        for (i = 0; i < sizes[row]; ++i)\n"
              "            printf(\"%02X\", (unsigned)((const unsigned char*)rows[row])[i]);\n"
              "        printf(\"\\n\");\n"
              "    }\n"
              "    return 0;\n}\n";

    // ISO C99 also turns on trigraphs, so an unescaped ??= would become #.
    const cli_test::TCompiled compiled = cli_test::Compile(
        compiler, "-std=c99 -pedantic-errors -Wall -Werror", source.str(), ".c", true);
    ASSERT_TRUE(compiled.taken) << compiled.log;
    ASSERT_TRUE(compiled.output);

    std::istringstream output(*compiled.output);
    std::string line;
    for (const TCompileRow& row : rows) {
        SCOPED_TRACE(row.source + " as " + row.literal);
        ASSERT_TRUE(std::getline(output, line));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        EXPECT_EQ(line, cli_test::Hex(row.bytes));
    }
    EXPECT_FALSE(std::getline(output, line)) << "more rows than texts";
}

// seg --text writes each base as the window does; binary constants (0b...) are
// C23 and C++14, and --help says so: each form compiles, strictly, in the
// standards it names, and binary is refused by strict C99.
TEST(CliSegText, EachBaseCompilesInTheStandardsTheHelpNames) {
#ifdef _WIN32
    GTEST_SKIP() << "needs the build machine's compilers, which a Windows program cannot start; "
                    "the native build runs this test on the same output";
#endif
    const std::string cc = ZNAKOMER_TEST_CC, cxx = ZNAKOMER_TEST_CXX;
    if (cc.empty() || cxx.empty())
        GTEST_SKIP() << "no C or C++ compiler was found at configure time";
    struct Row {
        const char* base;
        std::string compiler, standard;
        bool taken;
    } const rows[] = {
        {"16", cc, "c99", true},    {"10", cc, "c99", true}, {"2", cc, "c2x", true},
        {"2", cxx, "c++14", true},  {"2", cc, "c99", false}, {"2", cc, "c11", false},
        {"2", cxx, "c++11", false},
    };
    const std::string help = cli_test::RunLibrary({"--help"}).out;
    EXPECT_NE(help.find("C23 and C++14"), std::string::npos);
    for (const Row& row : rows) {
        const cli_test::TRun seg =
            cli_test::RunLibrary({"seg", "--base", row.base, "--text", "3.14"});
        ASSERT_EQ(seg.code, cli::ExitSuccess) << seg.err;
        const std::string source = "#include <stdio.h>\n"
                                   "static const unsigned char codes[] = " +
                                   seg.out.substr(0, seg.out.size() - 1) +
                                   ";\n"
                                   "int main(void)\n{\n"
                                   "    unsigned i;\n"
                                   "    for (i = 0; i < sizeof codes; ++i)\n"
                                   "        printf(\"%02X\", (unsigned)codes[i]);\n"
                                   "    return 0;\n}\n";
        SCOPED_TRACE(std::string("--base ") + row.base + " -std=" + row.standard + ": " + seg.out);
        const cli_test::TCompiled compiled = cli_test::Compile(
            row.compiler, "-std=" + row.standard + " -pedantic-errors -Wall -Werror", source,
            row.compiler == cxx ? ".cpp" : ".c", true);
        EXPECT_EQ(compiled.taken, row.taken) << compiled.log;
        if (compiled.output) {
            EXPECT_EQ(*compiled.output, "CF0666"); // abcdg + dp, bc, bcfg
        }
    }
}
