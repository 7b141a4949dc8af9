// znakomer-cli cgram, and lcd --glyph: user-defined glyphs drawn as text.
#include "CliTestSupport.h"

#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using cli_test::RunLibrary;

namespace {

// The degree sign, a bell and a battery, and their rows read off the dots.
const std::string Degree = ".##../#..#./#..#./.##../...../...../...../.....";
// The leftmost dot is the high bit of a five-bit row, so the top row ".##.." reads as binary
// 01100, which is 0x0C.
const char* const DegreeRows = "{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}";
const std::string Bell = "..#../.###./.###./.###./#####/...../..#../.....";
const char* const BellRows = "{0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00}";
const std::string Battery = ".###./##.##/#...#/#...#/#####/#####/#####/#####";
const char* const BatteryRows = "{0x0E, 0x1B, 0x11, 0x11, 0x1F, 0x1F, 0x1F, 0x1F}";

// Turns a slash-separated drawing into the lines a glyph file holds, each ended by "\n". Degree is
// 8 rows of 5 dots plus 7 slashes, 47 characters, so Lines(Degree) is 48 characters.
std::string Lines(const std::string& art) {
    std::string lines = art;
    for (char& c : lines)
        if (c == '/')
            c = '\n';
    return lines + "\n";
}

// A usage error must exit with ExitUsage, leave stdout empty and write exactly one line to stderr,
// prefixed "znakomer-cli: ". The arguments are printed with any failure so that the failing call
// can be told apart.
void ExpectUsageError(const std::vector<std::string>& args, const std::string& message) {
    SCOPED_TRACE(testing::PrintToString(args));
    const cli_test::TRun run = RunLibrary(args);
    EXPECT_EQ(run.code, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "znakomer-cli: " + message + "\n");
}

} // namespace

// A single glyph is printed as a bare brace list, with no slot comment and no outer braces.
TEST(CliCgram, OneGlyphIsItsRowsAsAList) {
    const cli_test::TRun run = RunLibrary({"cgram", Degree});
    EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
    EXPECT_EQ(run.out, std::string(DegreeRows) + "\n");
    // Line breaks separate rows as / does; 1 and 0 are dots as # and . are.
    EXPECT_EQ(RunLibrary({"cgram", "01100\n10010\r\n10010\n01100\n00000\n00000\n00000\n00000"}).out,
              std::string(DegreeRows) + "\n");
}

// Glyphs take slots in the order given, 0, 1 and 2. Every entry but the last ends with a comma.
TEST(CliCgram, SeveralGlyphsAreAnArrayWithTheirSlots) {
    const cli_test::TRun run = RunLibrary({"cgram", Degree, Bell, Battery});
    EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
    EXPECT_EQ(run.out, std::string("{\n") + "    /* 0 */ " + DegreeRows + ",\n" + "    /* 1 */ " +
                           BellRows + ",\n" + "    /* 2 */ " + BatteryRows + "\n}\n");
}

// A file may hold comment lines starting with ';', several blank lines between drawings, a comment
// after a row's dots, and a CRLF blank line.
TEST(CliCgram, FileHoldsDrawingsBetweenBlankLinesWithComments) {
    const auto path = cli_test::WorkFile(".glyphs");
    // Lines(Bell).substr(6) drops the bell's first row, "..#..\n", which is 6 characters, because
    // that row is written by hand with its trailing comment.
    std::ofstream(path, std::ios::binary) << "; firmware glyphs\n"
                                          << "\n; the degree sign\n"
                                          << Lines(Degree) << "\n\n"
                                          << "..#..   ; a bell\n"
                                          << Lines(Bell).substr(6) << "\r\n"
                                          << Lines(Battery);
    const cli_test::TRun run = RunLibrary({"cgram", "--file", path.string()});
    EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
    EXPECT_EQ(run.out, std::string("{\n") + "    /* 0 */ " + DegreeRows + ",\n" + "    /* 1 */ " +
                           BellRows + ",\n" + "    /* 2 */ " + BatteryRows + "\n}\n");

    // A fault names the glyph and the file's line.
    std::ofstream(path, std::ios::binary) << Lines(Degree) << "\n"
                                          << Lines(Bell).substr(0, 18) << "#.x.#\n"
                                          << Lines(Bell).substr(24);
    ExpectUsageError({"cgram", "--file", path.string()},
                     "cgram: '" + path.string() +
                         "', glyph 2 (line 13), row 4, column 3: 'x' is not a dot "
                         "(# or 1 lit, . or 0 dark)");
}

TEST(CliCgram, DotsDrawBytesBackAsAFileTakesThem) {
    // --dots takes a C brace list or bare comma-separated bytes. It prints each glyph as a
    // drawing, with a blank line between glyphs. That is the file format, so the output is read
    // back below and must yield the same bytes.
    const cli_test::TRun run = RunLibrary({"cgram", "--dots", DegreeRows, "4,14,14,14,31,0,4,0"});
    EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
    EXPECT_EQ(run.out, Lines(Degree) + "\n" + Lines(Bell));

    const auto path = cli_test::WorkFile(".glyphs");
    std::ofstream(path, std::ios::binary) << run.out;
    EXPECT_EQ(RunLibrary({"cgram", "--file", path.string()}).out,
              std::string("{\n    /* 0 */ ") + DegreeRows + ",\n    /* 1 */ " + BellRows + "\n}\n");
}

// Glyphs and rows are counted from 1 in messages, while slots are counted from 0.
TEST(CliCgram, MalformedGlyphsAreErrorsNamingGlyphRowAndColumn) {
    const std::string notADot = " is not a dot (# or 1 lit, . or 0 dark)";
    ExpectUsageError({"cgram", "..../...../...../...../...../...../...../....."},
                     "cgram: glyph 1, row 1: 4 dots, not 5");
    ExpectUsageError({"cgram", Degree, "...../...../....../...../...../...../...../....."},
                     "cgram: glyph 2, row 3: 6 dots, not 5");
    ExpectUsageError({"cgram", "...../...../...../...../...../...../....."},
                     "cgram: glyph 1: 7 rows, not 8 (rows are separated by / or line breaks)");
    ExpectUsageError({"cgram", Degree + "/....."},
                     "cgram: glyph 1: 9 rows, not 8 (rows are separated by / or line breaks)");
    // Columns count characters, not bytes: the two-byte 'é' is reported at column 3.
    ExpectUsageError({"cgram", "...../..é../...../...../...../...../...../....."},
                     "cgram: glyph 1, row 2, column 3: 'é'" + notADot);
    // The row "...* ." is six characters wide, yet '*' is reported rather than the width. A
    // character that is not a dot is named before the count of dots.
    ExpectUsageError({"cgram", "...../...../...../...../...../...../...../...* ."},
                     "cgram: glyph 1, row 8, column 4: '*'" + notADot);
    // Nine glyphs are one more than the eight slots, and the error is raised even though each
    // drawing is valid.
    ExpectUsageError(std::vector<std::string>{"cgram", Degree, Degree, Degree, Degree, Degree,
                                              Degree, Degree, Degree, Degree},
                     "cgram: more than 8 glyphs; the display holds 8 (slots 0-7)");
    ExpectUsageError({"cgram"}, "cgram: missing ART");
    // Seven bytes make too few rows. Each glyph needs exactly eight bytes.
    ExpectUsageError({"cgram", "--dots", "1,2,3,4,5,6,7"},
                     "cgram: glyph 1: 7 bytes, not 8 (one a row)");
    // A row has five dots, so its byte can be at most 0x1F, which is 31. 0x20, which is 32, would
    // need a sixth dot.
    ExpectUsageError({"cgram", "--dots", "0x20,0,0,0,0,0,0,0"},
                     "cgram: glyph 1, row 1: '0x20' is not a row byte 0x00-0x1F (5 dots)");
    // A number with trailing characters is refused whole; its digits are not read as far as they
    // go.
    ExpectUsageError({"cgram", "--dots", "0,0,0,0,0,0,0,1z"},
                     "cgram: glyph 1, row 8: '1z' is not a row byte 0x00-0x1F (5 dots)");
    // The file "x" does not exist, yet the conflict is what gets reported, so the conflict is
    // found before any file is read.
    ExpectUsageError({"cgram", "--file", "x", Degree},
                     "cgram: give glyphs as ART arguments or in --file, not both");
}

// A character the display lacks, shown by a glyph of one's own.
TEST(CliLcdGlyph, TextUsesTheSlotsAndSaysWhatToLoad) {
    // A glyph option is one character, '=', and its drawing.
    const std::string degree = "°=" + Degree, bell = "♪=" + Bell;
    // Each slot's load command steps by 8, one byte for each of its eight rows: slot 0 is 0x40 and
    // slot 1 is 0x48.
    const std::string loadDegree =
        std::string("/* CGRAM slot 0, '°': command 0x40, then its rows */ ") + DegreeRows + "\n";
    const std::string loadBell =
        std::string("/* CGRAM slot 1, '♪': command 0x48, then its rows */ ") + BellRows + "\n";
    const cli_test::TRun run = RunLibrary({"lcd", "--glyph", degree, "--glyph", bell, "25°C♪"});
    EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
    // Glyph characters become their slot codes, 0x00 and 0x01, within the line. One load line per
    // glyph follows, in slot order.
    EXPECT_EQ(run.out, "0x32(2)  0x35(5)  0x00(°)  0x43(C)  0x01(♪)  \n" + loadDegree + loadBell);
    // In the array a glyph is its slot byte. In the C string below, the literal is split after
    // \x08 because C reads every hex digit after \x, and 'C' is one: without the split, \x08C
    // would become 0x8C.
    EXPECT_EQ(RunLibrary({"lcd", "--c-array", "--glyph", degree, "--glyph", bell, "25°C♪"}).out,
              "{0x32, 0x35, 0x00, 0x43, 0x01}\n" + loadDegree + loadBell);
    // In a C string, 0x08 + slot: the same glyphs, and no NUL to end the string.
    EXPECT_EQ(RunLibrary({"lcd", "--c-string", "--glyph", degree, "--glyph", bell, "25°C♪"}).out,
              "\"25\\x08\" \"C\\x09\"\n" + loadDegree + loadBell);
    // A backslash too, which the display shows as another sign.
    EXPECT_EQ(RunLibrary({"lcd", "--c-array", "--glyph", "\\=" + Degree, "C:\\"}).out,
              "{0x43, 0x3A, 0x00}\n/* CGRAM slot 0, '\\': command 0x40, then its rows */ " +
                  std::string(DegreeRows) + "\n");
    // A glyph counts as one character of the line.
    EXPECT_EQ(RunLibrary({"lcd", "--max", "8", "--glyph", degree, "1234567°"}).code,
              cli::ExitSuccess);
}

// A glyph's character is checked for form, for whether the display shows it already, for repeats
// and for count. Each check fails with a usage error.
TEST(CliLcdGlyph, BadGlyphsAreErrors) {
    const std::string degree = "°=" + Degree;
    // A glyph is refused for any character the display already shows, whether it is ASCII like 'A'
    // or not ASCII like '№'.
    ExpectUsageError({"lcd", "--glyph", "A=" + Degree, "A"},
                     "lcd: --glyph 'A': the display shows this character itself; a glyph is for "
                     "one it does not");
    ExpectUsageError({"lcd", "--glyph", "№=" + Degree, "№"},
                     "lcd: --glyph '№': the display shows this character itself; a glyph is for "
                     "one it does not");
    // Two options for the same character are refused, even with identical drawings.
    ExpectUsageError({"lcd", "--glyph", degree, "--glyph", degree, "°"},
                     "lcd: --glyph '°' is given twice");
    // An argument with no '=' is not C=ART.
    ExpectUsageError({"lcd", "--glyph", "°", "°"},
                     "lcd: --glyph '°' is not C=ART (one character, =, its drawing)");
    // Two characters before '=' are refused too, and the whole argument is quoted.
    ExpectUsageError({"lcd", "--glyph", "°°=" + Degree, "°"},
                     "lcd: --glyph '°°=" + Degree +
                         "' is not C=ART (one character, =, its drawing)");
    // A fault in the drawing names the glyph by its character, not by its number. The trailing
    // slash makes a second row, but the width of row 1 is reported first.
    ExpectUsageError({"lcd", "--glyph", "°=..../", "°"}, "lcd: --glyph '°', row 1: 4 dots, not 5");
    // Nine distinct characters, none shown by the display itself and each with a valid drawing, so
    // only the count can fail. The message counts options.
    std::vector<std::string> nine{"lcd"};
    for (const char* c : {"°", "♪", "♥", "★", "→", "←", "✓", "½", "€"}) {
        nine.push_back("--glyph");
        nine.push_back(std::string(c) + "=" + Degree);
    }
    nine.push_back("°");
    ExpectUsageError(nine, "lcd: 9 --glyph options; the display holds 8 glyphs (slots 0-7)");
    // A character with no glyph is refused as before.
    ExpectUsageError({"lcd", "--glyph", degree, "€"},
                     "lcd: character 1, U+20AC '€', is not shown as itself on this display (its "
                     "code would be 0x88)");
}

// The file's name arrives as UTF-8, whatever the system's code page.
TEST(CliCgram, FileNameInRussianIsFound) {
    // The glyph file is placed beside the work files but given a Cyrillic name.
    const std::filesystem::path path =
        cli_test::WorkFile(".glyphs").parent_path() / std::filesystem::path(u8"глифы.txt");
    // Written under a plain name, then copied: a file stream of the C++ library
    // may open names only in the code page, where the copy uses the system's wide calls.
    const std::filesystem::path written = cli_test::WorkFile(".glyphs");
    std::ofstream(written, std::ios::binary) << Lines(Degree);
    std::filesystem::copy_file(written, path, std::filesystem::copy_options::overwrite_existing);
    // The u8string's bytes go into a std::string unchanged, so the tool receives the name as
    // UTF-8.
    const std::u8string name = path.u8string();
    const cli_test::TRun run =
        RunLibrary({"cgram", "--file", std::string(name.begin(), name.end())});
    EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
    EXPECT_EQ(run.out, std::string(DegreeRows) + "\n");
    // Only the copy is removed here.
    std::filesystem::remove(path);
}

// What a file holds is taken as an editor writes it: line ends of any system,
// a byte-order mark at the start.
TEST(CliCgram, FileTakesEveryLineEndAndAByteOrderMark) {
    const std::string expected =
        std::string("{\n    /* 0 */ ") + DegreeRows + ",\n    /* 1 */ " + BellRows + "\n}\n";
    // Replaces every "\n" of the text with the given line end, one, two or one character long.
    auto withLineEnds = [](std::string text, const std::string& end) {
        std::string ended;
        for (const char c : text)
            ended += c == '\n' ? end : std::string(1, c);
        return ended;
    };
    const std::string file = "; firmware glyphs\n" + Lines(Degree) + "\n; the bell\n" + Lines(Bell);
    const auto path = cli_test::WorkFile(".glyphs");
    // Six runs: three line ends, each with and without a UTF-8 byte-order mark at the start.
    for (const std::string end : {"\n", "\r\n", "\r"})
        for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
            SCOPED_TRACE(testing::PrintToString(mark + end));
            std::ofstream(path, std::ios::binary) << mark << withLineEnds(file, end);
            const cli_test::TRun run = RunLibrary({"cgram", "--file", path.string()});
            EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
            EXPECT_EQ(run.out, expected);
        }
    // Lines are counted at CR alone too.
    std::ofstream(path, std::ios::binary)
        << withLineEnds(Lines(Degree) + "\n" + Lines(Bell).substr(0, 18) + "#.x.#\n", "\r");
    ExpectUsageError({"cgram", "--file", path.string()},
                     "cgram: '" + path.string() +
                         "', glyph 2 (line 13), row 4, column 3: 'x' is not a dot "
                         "(# or 1 lit, . or 0 dark)");
    // A mark anywhere else is no dot, and is named by its number.
    std::ofstream(path, std::ios::binary)
        << "\xEF\xBB\xBF" << Lines(Degree) << "\n\xEF\xBB\xBF" << Lines(Bell);
    ExpectUsageError({"cgram", "--file", path.string()},
                     "cgram: '" + path.string() +
                         "', glyph 2 (line 10), row 1, column 1: U+FEFF is not a dot "
                         "(# or 1 lit, . or 0 dark)");
}

// A drawing given as an argument may end with a line break, as a file's last line does.
TEST(CliCgram, ArtMayEndWithOneLineBreak) {
    // Each of the three line ends is accepted once at the end of an argument, both by cgram and in
    // an lcd --glyph drawing.
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        // substr(0, 47) is Lines(Degree) without its final "\n", so exactly one line end is
        // appended.
        const cli_test::TRun run = RunLibrary({"cgram", Lines(Degree).substr(0, 47) + end});
        EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
        EXPECT_EQ(run.out, std::string(DegreeRows) + "\n");
        EXPECT_EQ(RunLibrary({"lcd", "--c-array", "--glyph", "°=" + Degree + end, "°"}).code,
                  cli::ExitSuccess);
    }
    // Two line breaks leave an empty ninth row. Its width is reported before the row count.
    ExpectUsageError({"cgram", Lines(Degree) + "\n"}, "cgram: glyph 1, row 9: 0 dots, not 5");
}

// What would show as nothing is named by its number, wherever it stands.
TEST(CliCgram, UnseenCharactersAreNamedByTheirNumbers) {
    const std::string notADot = " is not a dot (# or 1 lit, . or 0 dark)";
    // A byte-order mark, a tab, a zero-width space and a no-break space would each print as
    // nothing or as a blank. They are named by their code point instead.
    ExpectUsageError({"cgram", "\uFEFF" + Degree},
                     "cgram: glyph 1, row 1, column 1: U+FEFF" + notADot);
    ExpectUsageError({"cgram", "..\t../" + Degree.substr(6)},
                     "cgram: glyph 1, row 1, column 3: U+0009" + notADot);
    ExpectUsageError({"cgram", "..\u200B../" + Degree.substr(6)},
                     "cgram: glyph 1, row 1, column 3: U+200B" + notADot);
    ExpectUsageError({"cgram", "..\u00A0../" + Degree.substr(6)},
                     "cgram: glyph 1, row 1, column 3: U+00A0" + notADot);
}

// A glyph file is small; a device or a huge file is refused at 1 MiB, before
// it fills the memory.
TEST(CliCgram, FileOfMoreThanOneMebibyteIsRefused) {
    const auto path = cli_test::WorkFile(".glyphs");
    // The limit is inclusive. A file of exactly 1,048,576 bytes is read, and one byte more is
    // refused.
    const std::size_t mebibyte = 1024 * 1024;
    std::string file = Lines(Degree);
    // The 48 bytes of the drawing, then spaces, then "\n" total exactly one mebibyte. The line of
    // spaces ends the file without adding a glyph.
    file += std::string(mebibyte - file.size() - 1, ' ') + "\n";
    std::ofstream(path, std::ios::binary) << file;
    EXPECT_EQ(RunLibrary({"cgram", "--file", path.string()}).out, std::string(DegreeRows) + "\n");
    std::ofstream(path, std::ios::binary) << file << ' ';
    ExpectUsageError({"cgram", "--file", path.string()},
                     "cgram: '" + path.string() + "' is larger than 1 MiB, which no glyph file is");
    std::filesystem::remove(path);
}

#ifndef _WIN32
// /dev/zero never ends. The tool runs with a memory limit here, so the size limit must be applied
// while reading, not after the stream has been read whole.
TEST(CliCgram, EndlessFileIsRefusedInLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's reserved address space alone would exceed the limit, so the test cannot run
    // under it.
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    const cli_test::TRun run =
        cli_test::RunExecutableInMemory({"cgram", "--file", "/dev/zero"}, 256);
    EXPECT_EQ(run.code, cli::ExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "znakomer-cli: cgram: '/dev/zero' is larger than 1 MiB, which no glyph file is\n");
}
#endif

TEST(CliCgram, FileThatCannotBeReadSaysWhy) {
    // A directory is refused with its own reason, not as a file that cannot be opened.
    const std::filesystem::path folder = cli_test::WorkFile(".folder");
    std::filesystem::create_directories(folder);
    ExpectUsageError({"cgram", "--file", folder.string()},
                     "cgram: cannot read '" + folder.string() + "': it is a directory");
    std::filesystem::remove(folder);
    // A missing file is reported with the name exactly as given.
    ExpectUsageError({"cgram", "--file", "no-such-file.glyphs"},
                     "cgram: cannot read 'no-such-file.glyphs': no such file");
    // An empty name is refused in both forms, as a separate argument and after '='.
    ExpectUsageError({"cgram", "--file", ""}, "cgram: --file needs a file name, not an empty one");
    ExpectUsageError({"cgram", "--file="}, "cgram: --file needs a file name, not an empty one");
}

// Row bytes are read as C reads them, as the help says: 0x hexadecimal, a
// leading 0 octal, else decimal.
TEST(CliCgram, DotsReadNumbersAsC) {
    // Worked values: "010" is octal 8, 01000, ".#..."; "10" is decimal, 01010, ".#.#."; "0017" is
    // octal 15, 01111, ".####"; "0x001F" is 31, all lit. Leading zeros after 0x are allowed, and
    // so is an upper-case X.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"010", ".#..."}, // octal 8
        {"0x10", "#...."}, {"10", ".#.#."},   {"037", "#####"},    {"00", "....."},
        {"0", "....."},    {"0X0a", ".#.#."}, {"0x001F", "#####"}, {"0017", ".####"},
    };
    for (const auto& [number, drawn] : rows) {
        SCOPED_TRACE(number);
        const cli_test::TRun run = RunLibrary({"cgram", "--dots", number + ",0,0,0,0,0,0,0"});
        EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
        // Only the first drawn row and its line end are checked, since the other seven bytes are
        // zero.
        EXPECT_EQ(run.out.substr(0, 6), drawn + "\n");
    }
    // A leading 0 makes a number octal, so 8 and 9 are errors with their own reason rather than a
    // range error.
    ExpectUsageError({"cgram", "--dots", "0,08,0,0,0,0,0,0"},
                     "cgram: glyph 1, row 2: '08' is no number: a leading 0 makes it octal, as "
                     "in C, and octal has no 8 or 9");
    ExpectUsageError({"cgram", "--dots", "0,0,0,0,0,0,0,019"},
                     "cgram: glyph 1, row 8: '019' is no number: a leading 0 makes it octal, as "
                     "in C, and octal has no 8 or 9");
    // 040 is octal 32, one past 0x1F.
    ExpectUsageError({"cgram", "--dots", "040,0,0,0,0,0,0,0"},
                     "cgram: glyph 1, row 1: '040' is not a row byte 0x00-0x1F (5 dots)");
    // "0x" with no digits after it is not read as zero.
    ExpectUsageError({"cgram", "--dots", "0x,0,0,0,0,0,0,0"},
                     "cgram: glyph 1, row 1: '0x' is not a row byte 0x00-0x1F (5 dots)");
    // A value too large for any integer is reported as out of range, like 0x20, and is not
    // wrapped.
    ExpectUsageError({"cgram", "--dots", "99999999999999999999,0,0,0,0,0,0,0"},
                     "cgram: glyph 1, row 1: '99999999999999999999' is not a row byte 0x00-0x1F "
                     "(5 dots)");
    // What is no number is named as such before the count.
    ExpectUsageError({"cgram", "--dots", "zz"},
                     "cgram: glyph 1, row 1: 'zz' is not a row byte 0x00-0x1F (5 dots)");
    // The count is reported here rather than 'x', which stands ninth, past the eight rows.
    ExpectUsageError({"cgram", "--dots", "1,2,3,4,5,6,7,8,x"},
                     "cgram: glyph 1: 9 bytes, not 8 (one a row)");
}

// The character of a glyph, and a text's, as any system writes them:
// precomposed or as a letter and its marks.
TEST(CliLcdGlyph, DecomposedCharactersAreComposedOnBothSides) {
    // Each row holds the glyph's character, the text, the expected line, and the character as the
    // load line quotes it. Both outputs spell the character as the glyph option gave it.
    struct {
        const char *glyph, *text, *line, *loadLine;
    } const rows[] = {
        {"é", "cafe\u0301", "0x63(c)  0x61(a)  0x66(f)  0x00(é)  ", "é"},
        {"e\u0301", "café", "0x63(c)  0x61(a)  0x66(f)  0x00(e\u0301)  ", "e\u0301"},
        {"e\u0301", "cafe\u0301", "0x63(c)  0x61(a)  0x66(f)  0x00(e\u0301)  ", "e\u0301"},
        {"ǖ", "u\u0308\u0304!", "0x00(ǖ)  0x21(!)  ", "ǖ"},
        {"x\u0301", "x\u0301x", "0x00(x\u0301)  0x78(x)  ", "x\u0301"},
    };
    // Every row uses slot 0 and the degree drawing, so only the spelling of the character varies.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.glyph + std::string(" ") + row.text);
        const cli_test::TRun run =
            RunLibrary({"lcd", "--glyph", row.glyph + ("=" + Degree), row.text});
        EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
        EXPECT_EQ(run.out, row.line + std::string("\n/* CGRAM slot 0, '") + row.loadLine +
                               "': command 0x40, then its rows */ " + DegreeRows + "\n");
    }
    // "é" and "e" followed by U+0301 compose to the same character, so the second option repeats
    // the first and is quoted as given.
    ExpectUsageError({"lcd", "--glyph", "é=" + Degree, "--glyph", "e\u0301=" + Bell, "é"},
                     "lcd: --glyph 'e\u0301' is given twice");
    // "и" with a breve composes to "й", which the display shows itself, so the glyph is refused.
    ExpectUsageError({"lcd", "--glyph", "и\u0306=" + Degree, "й"},
                     "lcd: --glyph 'и\u0306': the display shows this character itself; a glyph "
                     "is for one it does not");
    // A mark the glyph lacks is another character.
    ExpectUsageError({"lcd", "--glyph", "é=" + Degree, "e\u0301\u0301"},
                     "lcd: character 1, U+0065 U+0301 U+0301 'e\u0301\u0301', has a mark that "
                     "composes into no character of this display");
}

// A message quotes a short excerpt of a long argument, and a glyph's
// character in the line the memo shows is escaped as in the load line.
TEST(CliLcdGlyph, MessagesAndLinesStayShortAndOnOneLine) {
    // 65536 combining acute marks, each two bytes in UTF-8. With the leading 'x' that makes 65537
    // code points and 131073 bytes, the counts the message must print.
    std::string marks;
    for (int i = 0; i < 65536; ++i)
        marks += "\u0301";
    const cli_test::TRun run = RunLibrary({"lcd", "x" + marks});
    EXPECT_EQ(run.code, cli::ExitUsage);
    // The message must stay under 1000 bytes even though it quotes the argument.
    EXPECT_LT(run.err.size(), 1000u) << run.err.size();
    // The only line break is the final one, so the message is a single line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
    EXPECT_TRUE(run.err.starts_with("znakomer-cli: lcd: character 1, U+0078 U+0301 U+0301 U+0301 "
                                    "U+0301 U+0301 U+0301 U+0301 ... (65537 code points) 'x"))
        << run.err.substr(0, 200);
    EXPECT_NE(run.err.find("'... (131073 bytes), has a mark that composes into no character"),
              std::string::npos)
        << run.err;

    // A tab or a newline as a glyph's character is written as \x09 or \x0A, both in the line and
    // in the load comment. Each output record therefore stays on one line.
    for (const auto& [character, escaped] :
         std::vector<std::pair<std::string, std::string>>{{"\t", "\\x09"}, {"\n", "\\x0A"}}) {
        SCOPED_TRACE(escaped);
        const cli_test::TRun tab =
            RunLibrary({"lcd", "--glyph", character + "=" + Degree, "a" + character});
        EXPECT_EQ(tab.code, cli::ExitSuccess) << tab.err;
        EXPECT_EQ(tab.out, "0x61(a)  0x00(" + escaped + ")  \n/* CGRAM slot 0, '" + escaped +
                               "': command 0x40, then its rows */ " + DegreeRows + "\n");
    }
}
