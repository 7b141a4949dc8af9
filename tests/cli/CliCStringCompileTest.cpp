// lcd --c-string: the literal must mean exactly the codes to a C compiler. The
// unit rows pin the escaping; the compile test hands the output of every row to
// the system's C compiler (one file, one compile) and compares the bytes.
#include "CliTestSupport.h"

#include "cli/Cli.h"
#include "core/Cp1251.h"
#include "core/LcdTextEncoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using cli_test::LcdCodes;

namespace {

// Texts that put look-alike letters (sent as the Latin letters a, e, c, B, C, E,
// all of them hex digits), digits, quotes, backslashes and question marks right
// after a \x escape.
std::vector<std::string> CompileRows() {
    std::vector<std::string> rows{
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
        "a\"b\\c",
        "Д\"",
        "Д\\",
        "Д?",
        "ДДД",
        "Привет",
        "",
        "\t1",
        "\x01"
        "a",
        "\x7F"
        "b",
        "Ё\x1F"
        "E",
        "Дa?\"\\Бe?\?=ПB1Гf Цc-Жd\tЩ0", // mixed
    };
    // And every Windows-1251 character, U+0000 included (the library takes it even
    // though argv cannot), 40 to a row.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        if (byte != 0x98)
            all.push_back(static_cast<char>(byte));
    for (std::size_t start = 0; start < all.size(); start += core::TLcdTextEncoder::BufferSize)
        rows.push_back(core::cp1251::ToUtf8(all.substr(start, core::TLcdTextEncoder::BufferSize)));
    return rows;
}

std::string CStringOutput(const std::string& text) {
    const cli_test::TRun run = cli_test::RunLibrary({"lcd", "--c-string", text});
    EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
    EXPECT_TRUE(run.out.ends_with("\n"));
    return run.out.substr(0, run.out.size() - 1);
}

} // namespace

TEST(CliCString, EscapesAsSpecified) {
    using cli::CStringLiteral;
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
    for (const std::string& text : CompileRows()) {
        for (const char c : CStringOutput(text))
            EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << testing::PrintToString(text);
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

    const std::vector<std::string> rows = CompileRows();
    std::ostringstream source;
    source << "#include <stdio.h>\n";
    for (std::size_t i = 0; i < rows.size(); ++i)
        source << "static const char row" << i << "[] = " << CStringOutput(rows[i]) << ";\n";
    source << "static const char* const rows[] = {";
    for (std::size_t i = 0; i < rows.size(); ++i)
        source << (i ? ", " : "") << "row" << i;
    source << "};\nstatic const size_t sizes[] = {";
    for (std::size_t i = 0; i < rows.size(); ++i)
        source << (i ? ", " : "") << "sizeof row" << i
               << " - 1"; // the literal's bytes, NULs included
    source << "};\n"
              "int main(void)\n{\n"
              "    size_t row, i;\n"
              "    for (row = 0; row < sizeof rows / sizeof rows[0]; ++row) {\n"
              "        for (i = 0; i < sizes[row]; ++i)\n"
              "            printf(\"%02X\", (unsigned)(unsigned char)rows[row][i]);\n"
              "        printf(\"\\n\");\n"
              "    }\n"
              "    return 0;\n}\n";

    const std::filesystem::path sourcePath = cli_test::WorkFile(".c"),
                                exePath = cli_test::WorkFile(".exe"),
                                logPath = cli_test::WorkFile(".log"),
                                outPath = cli_test::WorkFile(".out");
    std::ofstream(sourcePath, std::ios::binary) << source.str();

    // ISO C99 also turns on trigraphs, so an unescaped ??= would become #.
    const std::string compile =
        "\"" + compiler + "\" -std=c99 -pedantic-errors -Wall -Werror -o \"" + exePath.string() +
        "\" \"" + sourcePath.string() + "\" >\"" + logPath.string() + "\" 2>&1";
    ASSERT_EQ(std::system(compile.c_str()), 0) << compile << "\n" << cli_test::ReadFile(logPath);
    const std::string run = "\"" + exePath.string() + "\" >\"" + outPath.string() + "\"";
    ASSERT_EQ(std::system(run.c_str()), 0) << run;

    std::istringstream output(cli_test::ReadFile(outPath));
    std::string line;
    for (const std::string& text : rows) {
        SCOPED_TRACE(testing::PrintToString(text) + " as " + CStringOutput(text));
        ASSERT_TRUE(std::getline(output, line));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        EXPECT_EQ(line, cli_test::Hex(LcdCodes(text)));
    }
    EXPECT_FALSE(std::getline(output, line)) << "more rows than texts";
    if (!HasFailure()) // what failed stays behind to be looked at
        for (const auto& path : {sourcePath, exePath, logPath, outPath})
            std::filesystem::remove(path);
}
