// display --format c and --format arduino as a compiler sees them: the C
// array built by the host's C compiler and run, and by avr-gcc for an
// ATmega; the Arduino calls built as C++ against a stand-in LiquidCrystal that
// records what the real library would send. The bytes expected are the
// controller's commands and the modules' addresses written out here.

#include "CliTestSupport.h"

#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Degree = ".##../#..#./#..#./.##../...../...../...../.....";

struct TCompileCase {
    const char* name;
    std::vector<std::string> args; // after "display --format F"
    // Per controller, the pairs as "rs:byte" in hex, space-separated.
    std::vector<std::string> streams;
    const char* arduinoBegin; // the columns and lines begin() takes
};

const std::vector<TCompileCase>& Cases() {
    static const std::vector<TCompileCase> cases{
        {"A00WithAGlyphAndTwoLetterSlots",
         {"--rom", "a00", "--glyph", "°=" + Degree, "20°C", "Дом"},
         {"0:40 1:0C 1:12 1:12 1:0C 1:00 1:00 1:00 1:00 "
          "0:48 1:0F 1:05 1:05 1:05 1:09 1:11 1:1F 1:11 " // Д
          "0:50 1:00 1:00 1:11 1:1B 1:15 1:11 1:11 1:00 " // м
          "0:80 1:32 1:30 1:08 1:43 "
          "0:C0 1:09 1:6F 1:0A"},
         "16, 2"},
        {"CyrillicOn20x4sThirdRow",
         {"--size", "20x4", "", "", "Привет"},
         {"0:94 1:A8 1:70 1:B8 1:B3 1:65 1:BF"},
         "20, 4"},
        {"HalvesOf16x1",
         {"--size", "16x1", "0123456789"},
         {"0:80 1:30 1:31 1:32 1:33 1:34 1:35 1:36 1:37 0:C0 1:38 1:39"},
         "16, 2"},
        {"Own16x4Addresses",
         {"--size", "16x4", "--rom", "a02", "--lines", "00,40,14,54", "a", "", "", "?\"\\"},
         {"0:80 1:61 0:D4 1:3F 1:22 1:5C"},
         "16, 4"},
        {"TwoControllersOf40x4",
         {"--size", "40x4", "--rom", "a02", "Щ", "", "ж"},
         {"0:80 1:8C", "0:40 1:00 1:00 1:00 1:15 1:15 1:0E 1:15 1:15 0:80 1:08"},
         "40, 2"},
    };
    return cases;
}

std::string Output(const TCompileCase& compileCase, const char* format) {
    std::vector<std::string> args{"display", "--format", format};
    args.insert(args.end(), compileCase.args.begin(), compileCase.args.end());
    const cli_test::TRun run = cli_test::RunLibrary(args);
    EXPECT_EQ(run.code, cli::ExitSuccess) << compileCase.name << ": " << run.err;
    return run.out;
}

// The names the C output gives its arrays, one per controller.
std::vector<std::string> ArrayNames(std::size_t controllers) {
    if (controllers == 1)
        return {"display_stream"};
    return {"display_stream_e1", "display_stream_e2"};
}

// Compiles `source` and, for a host program, runs it and returns what it printed.
std::string Built(const std::string& compiler, const std::string& flags, const std::string& source,
                  const std::string& suffix, bool run) {
    const cli_test::TCompiled compiled = cli_test::Compile(compiler, flags, source, suffix, run);
    EXPECT_TRUE(compiled.taken) << compiled.log << "\n" << source;
    return compiled.output.value_or("");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

TEST(CliDisplayCompile, HostCCompilerReadsTheExactStream) {
#ifdef _WIN32
    GTEST_SKIP() << "needs the build machine's C compiler; the native build runs this test";
#endif
    const std::string compiler = ZNAKOMER_TEST_CC;
    if (compiler.empty())
        GTEST_SKIP() << "no C compiler (cc, gcc or clang) was found at configure time";
    for (const TCompileCase& compileCase : Cases()) {
        SCOPED_TRACE(compileCase.name);
        std::string source = "#include <stdio.h>\n" + Output(compileCase, "c") +
                             "int main(void)\n{\n    size_t i;\n";
        for (const std::string& name : ArrayNames(compileCase.streams.size()))
            source += "    for (i = 0; i < sizeof " + name + " / sizeof " + name +
                      "[0]; ++i)\n"
                      "        printf(\"%s%u:%02X\", i ? \" \" : \"\", (unsigned)" +
                      name + "[i][0], (unsigned)" + name + "[i][1]);\n    printf(\"\\n\");\n";
        source += "    return 0;\n}\n";
        const std::string printed =
            Built(compiler, "-std=c99 -pedantic-errors -Wall -Werror", source, ".c", true);
        EXPECT_EQ(Lines(printed), compileCase.streams);
    }
}

TEST(CliDisplayCompile, AvrGccBuildsTheArrayForAnAtmega) {
#ifdef _WIN32
    GTEST_SKIP() << "needs the build machine's avr-gcc; the native build runs this test";
#endif
    const std::string compiler = ZNAKOMER_TEST_AVR_CC;
    if (compiler.empty())
        GTEST_SKIP() << "no avr-gcc was found at configure time (Debian: gcc-avr avr-libc)";
    for (const TCompileCase& compileCase : Cases()) {
        SCOPED_TRACE(compileCase.name);
        // As a firmware would: each pair to the port that drives the display.
        std::string source = "#include <avr/io.h>\n" + Output(compileCase, "c") +
                             "int main(void)\n{\n    unsigned i;\n";
        for (const std::string& name : ArrayNames(compileCase.streams.size()))
            source += "    for (i = 0; i < sizeof " + name + " / sizeof " + name +
                      "[0]; ++i) {\n        PORTD = " + name + "[i][0];\n        PORTB = " + name +
                      "[i][1];\n    }\n";
        source += "    return 0;\n}\n";
        Built(compiler, "-mmcu=atmega328p -Os -std=c99 -pedantic-errors -Wall -Werror -c", source,
              ".c", false);
    }
}

// The stand-in does what LiquidCrystal 1.0.7 does with each call: begin()
// sets the row offsets 00, 40, columns, 40 + columns and clamps setCursor's
// row to its lines; createChar loads a slot; print sends the bytes up to NUL.
TEST(CliDisplayCompile, ArduinoCallsSendTheSameBytesThroughLiquidCrystal) {
#ifdef _WIN32
    GTEST_SKIP() << "needs the build machine's C++ compiler; the native build runs this test";
#endif
    const std::string compiler = ZNAKOMER_TEST_CXX;
    if (compiler.empty())
        GTEST_SKIP() << "no C++ compiler was named at configure time";
    const std::string standIn = R"(#include <stdint.h>
#include <stddef.h>
#include <stdio.h>
typedef uint8_t byte;
class LiquidCrystal {
public:
    ~LiquidCrystal() { printf("%s\n", sent_); }
    void begin(uint8_t cols, uint8_t lines) {
        numLines_ = lines;
        setRowOffsets(0x00, 0x40, 0x00 + cols, 0x40 + cols);
    }
    void setRowOffsets(int row0, int row1, int row2, int row3) {
        offsets_[0] = row0; offsets_[1] = row1; offsets_[2] = row2; offsets_[3] = row3;
    }
    void createChar(uint8_t location, uint8_t charmap[]) {
        location &= 0x7;
        send(0, 0x40 | (location << 3));
        for (int i = 0; i < 8; i++)
            send(1, charmap[i]);
    }
    void setCursor(uint8_t col, uint8_t row) {
        if (row >= 4) row = 3;
        if (row >= numLines_) row = numLines_ - 1;
        send(0, 0x80 | (col + offsets_[row]));
    }
    size_t write(uint8_t value) { send(1, value); return 1; }
    size_t print(const char* text) {
        size_t n = 0;
        while (text[n]) write(static_cast<uint8_t>(text[n++]));
        return n;
    }
private:
    void send(int rs, int value) {
        length_ += snprintf(sent_ + length_, sizeof sent_ - length_, "%s%d:%02X",
                            length_ ? " " : "", rs, value & 0xFF);
    }
    uint8_t numLines_ = 1;
    int offsets_[4] = {};
    char sent_[4096] = {};
    size_t length_ = 0;
};
)";
    for (const TCompileCase& compileCase : Cases()) {
        SCOPED_TRACE(compileCase.name);
        const std::string calls = Output(compileCase, "arduino");
        const bool two = compileCase.streams.size() > 1;
        std::string source = standIn + "int main() {\n";
        const std::vector<std::string> objects =
            two ? std::vector<std::string>{"lcd1", "lcd2"} : std::vector<std::string>{"lcd"};
        for (const std::string& object : objects) {
            source += "    LiquidCrystal " + object + ";\n";
            source += "    " + object + ".begin(" + compileCase.arduinoBegin + ");\n";
            EXPECT_NE(calls.find(object + ".begin(" + compileCase.arduinoBegin + ")"),
                      std::string::npos)
                << calls;
        }
        source += calls + "    return 0;\n}\n";
        const std::string printed = Built(
            compiler, "-std=c++11 -pedantic-errors -Wall -Wextra -Werror", source, ".cpp", true);
        // The objects end in reverse order, each with its line.
        std::vector<std::string> lines = Lines(printed);
        if (two && lines.size() == 2)
            std::swap(lines[0], lines[1]);
        EXPECT_EQ(lines, compileCase.streams);
    }
}
