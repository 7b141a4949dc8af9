// The bytes a firmware sends a planned display, against the controller's
// commands and the modules' line addresses written out here.

#include "core/DisplayStream.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using core::TCharacterRom;
using core::TStreamByte;
using Stream = std::vector<TStreamByte>;

namespace {

constexpr TStreamByte C(std::uint8_t value) {
    return {false, value};
}
constexpr TStreamByte D(std::uint8_t value) {
    return {true, value};
}

// Plans the rows on a named geometry and returns the plan. The name must be one GeometryNamed
// knows, because its result is dereferenced directly. Empty glyphs and line addresses leave the
// plan to its own per-geometry defaults, which the first test lists.
core::TDisplayPlan Planned(TCharacterRom rom, std::string_view geometry,
                           const std::vector<std::string>& rows,
                           std::vector<core::TUserGlyph> glyphs = {},
                           std::vector<std::uint8_t> lineAddresses = {}) {
    core::TDisplayConfig config;
    config.rom = rom;
    config.geometry = *core::GeometryNamed(geometry);
    config.glyphs = std::move(glyphs);
    config.lineAddresses = std::move(lineAddresses);
    auto plan = core::PlanDisplay(config, rows);
    // A failed plan is reported here with the geometry's name, and an empty plan is returned
    // instead, so the calling test still reaches its own checks.
    EXPECT_TRUE(std::holds_alternative<core::TDisplayPlan>(plan)) << geometry;
    return std::holds_alternative<core::TDisplayPlan>(plan) ? std::get<core::TDisplayPlan>(plan)
                                                            : core::TDisplayPlan{};
}

// Renders streams as text so that a mismatch shows up readably. For example, {C(0x80), D(0x31)}
// becomes "[ C128 D49 ]", with one bracket pair per stream and values in decimal.
std::string Printed(const std::vector<Stream>& streams) {
    std::string text;
    for (const Stream& stream : streams) {
        text += "[";
        for (const TStreamByte& byte : stream)
            text += (byte.data ? " D" : " C") + std::to_string(byte.value);
        text += " ]";
    }
    return text;
}

constexpr core::TGlyphRows Degree{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00};

} // namespace

// Rows "1", "2" ... on every module: the set-DDRAM-address command of each
// row's start, 0x80 | address, then its one data byte.
TEST(CommandStreams, PutEachRowAtItsModulesAddress) {
    struct Row {
        const char* geometry;
        std::vector<std::string> rows;
        std::vector<Stream> streams;
    } const rows[] = {
        {"8x1", {"1"}, {{C(0x80), D(0x31)}}},
        {"8x2", {"1", "2"}, {{C(0x80), D(0x31), C(0xC0), D(0x32)}}},
        {"16x1",
         {"ABCDEFGHIJ"},
         {{C(0x80), D('A'), D('B'), D('C'), D('D'), D('E'), D('F'), D('G'), D('H'), C(0xC0), D('I'),
           D('J')}}},
        {"16x1-one-piece",
         {"ABCDEFGHIJ"},
         {{C(0x80), D('A'), D('B'), D('C'), D('D'), D('E'), D('F'), D('G'), D('H'), D('I'),
           D('J')}}},
        {"16x2", {"1", "2"}, {{C(0x80), D(0x31), C(0xC0), D(0x32)}}},
        {"16x4",
         {"1", "2", "3", "4"},
         {{C(0x80), D(0x31), C(0xC0), D(0x32), C(0x90), D(0x33), C(0xD0), D(0x34)}}},
        {"20x2", {"1", "2"}, {{C(0x80), D(0x31), C(0xC0), D(0x32)}}},
        {"20x4",
         {"1", "2", "3", "4"},
         {{C(0x80), D(0x31), C(0xC0), D(0x32), C(0x94), D(0x33), C(0xD4), D(0x34)}}},
        {"24x2", {"1", "2"}, {{C(0x80), D(0x31), C(0xC0), D(0x32)}}},
        {"40x2", {"1", "2"}, {{C(0x80), D(0x31), C(0xC0), D(0x32)}}},
        {"40x4",
         {"1", "2", "3", "4"},
         {{C(0x80), D(0x31), C(0xC0), D(0x32)}, {C(0x80), D(0x33), C(0xC0), D(0x34)}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            Printed(core::CommandStreams(Planned(TCharacterRom::Cyrillic, row.geometry, row.rows))),
            Printed(row.streams))
            << row.geometry;
}

TEST(CommandStreams, LoadEachUsedSlotBeforeTheText) {
    // Д and ж from the Cyrillic generator's E0 and B6, the degree sign from the user.
    const auto plan = Planned(TCharacterRom::A00, "16x2", {"20°", "Дж"}, {{U'°', Degree}});
    // Under A00, °, Д and ж each take a user slot in the order they appear. Slot n is set by the
    // command 0x40 + 8n (0x40, 0x48, 0x50), and its eight rows follow as data. The text then
    // refers to slot n by the byte 0x08 + n, so "20°" sends 0x32, 0x30, 0x08.
    const std::vector<Stream> expected{{
        C(0x40), D(0x0C), D(0x12), D(0x12), D(0x0C), D(0x00), D(0x00), D(0x00), D(0x00),
        C(0x48), D(0x0F), D(0x05), D(0x05), D(0x05), D(0x09), D(0x11), D(0x1F), D(0x11),
        C(0x50), D(0x00), D(0x00), D(0x15), D(0x15), D(0x0E), D(0x15), D(0x15), D(0x00),
        C(0x80), D(0x32), D(0x30), D(0x08), C(0xC0), D(0x09), D(0x0A),
    }};
    EXPECT_EQ(Printed(core::CommandStreams(plan)), Printed(expected));
}

TEST(CommandStreams, UseTheSlotsAddressOfTheEighthAndSkipRowsWithoutText) {
    // These eight letters fill slots 0 to 7, and each slot costs 9 bytes (one command, eight
    // rows). The slots therefore take 72 bytes, and row 4 takes 9 more: its address command and 8
    // characters.
    const auto plan = Planned(TCharacterRom::A00, "40x4", {"", "", "", "бвгджзил"});
    const std::vector<Stream> streams = core::CommandStreams(plan);
    ASSERT_EQ(streams.size(), 2u);
    // Rows 1 and 2 belong to the first controller, which gets an empty stream but keeps its place
    // in the result.
    EXPECT_TRUE(streams[0].empty());
    ASSERT_EQ(streams[1].size(), 8u * 9 + 9);
    // Slot 7's command is 0x40 + 8 * 7 = 0x78.
    EXPECT_EQ(streams[1][7 * 9], C(0x78));
    EXPECT_EQ(streams[1][8 * 9], C(0xC0)); // row 4 is its controller's second line
    // The eighth letter refers to slot 7 as 0x08 + 7 = 0x0F.
    EXPECT_EQ(streams[1][8 * 9 + 8], D(0x0F));
}

TEST(CommandStreams, SendTheUsersLineAddresses) {
    // With these addresses, rows 3 and 4 go to 0x80 | 0x14 and 0x80 | 0x54, where this 16x4 would
    // otherwise use 0x90 and 0xD0. The empty rows 1 and 2 send nothing.
    const auto plan =
        Planned(TCharacterRom::Cyrillic, "16x4", {"", "", "3", "4"}, {}, {0x00, 0x40, 0x14, 0x54});
    EXPECT_EQ(Printed(core::CommandStreams(plan)), Printed({{C(0x94), D(0x33), C(0xD4), D(0x34)}}));
}

TEST(CommandStreamC, NamesWhatEachPairMeansAndEachLine) {
    // The Cyrillic generator has Д and а of its own (0xE0 and 0x61), so only ° takes a slot. Each
    // line's trailing comment names the slot, or the row and its address.
    const auto plan = Planned(TCharacterRom::Cyrillic, "16x2", {"20°", "Да"}, {{U'°', Degree}});
    EXPECT_EQ(core::CommandStreamC(plan),
              "/* 16x2, Cyrillic character generator: send after the display's initialisation, "
              "pair by pair in order.\n"
              "   Each pair is {rs, byte}: rs 0 for a command (RS low), 1 for data (RS high).\n"
              "   Cells with no text are not sent: a cleared display holds spaces there. */\n"
              "static const unsigned char display_stream[][2] = {\n"
              "    {0, 0x40}, {1, 0x0C}, {1, 0x12}, {1, 0x12}, {1, 0x0C}, {1, 0x00}, {1, 0x00}, "
              "{1, 0x00}, {1, 0x00}, /* CGRAM slot 0: U+00B0 ° */\n"
              "    {0, 0x80}, {1, 0x32}, {1, 0x30}, {1, 0x08}, /* row 1 at 0x00 */\n"
              "    {0, 0xC0}, {1, 0xE0}, {1, 0x61}, /* row 2 at 0x40 */\n"
              "};\n");
}

TEST(CommandStreamC, GivesEachOf40x4sControllersItsArray) {
    // Row 3 sits on the second enable line, so that array restarts at 0x80. The 0x78 below is the
    // code of "x", not a slot address.
    const std::string c =
        core::CommandStreamC(Planned(TCharacterRom::Cyrillic, "40x4", {"", "", "x"}));
    EXPECT_NE(c.find("/* the controller on enable line E1 (rows 1-2): nothing to send */\n"),
              std::string::npos)
        << c;
    EXPECT_NE(c.find("/* the controller on enable line E2 (rows 3-4) */\n"
                     "static const unsigned char display_stream_e2[][2] = {\n"
                     "    {0, 0x80}, {1, 0x78}, /* row 3 at 0x00 */\n"
                     "};\n"),
              std::string::npos)
        << c;
}

TEST(ArduinoCalls, LoadTheGlyphsThenPrintEachRowEscaped) {
    const auto plan = Planned(TCharacterRom::A00, "16x2", {"20°C", "Дa?"}, {{U'°', Degree}});
    // A C hex escape takes every hex digit after it. The literal is therefore split after \x08 to
    // keep C out of the escape, and after \x09 to keep a out. The ? is written as \?.
    EXPECT_EQ(core::ArduinoCalls(plan),
              "// 16x2, A00 character generator, for the LiquidCrystal library, in setup() after "
              "lcd.begin(16, 2)\n"
              "byte glyph0[8] = {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}; // U+00B0 °\n"
              "lcd.createChar(0, glyph0);\n"
              "byte glyph1[8] = {0x0F, 0x05, 0x05, 0x05, 0x09, 0x11, 0x1F, 0x11}; // U+0414 Д\n"
              "lcd.createChar(1, glyph1);\n"
              "lcd.setCursor(0, 0); // row 1 at 0x00\n"
              "lcd.print(\"20\\x08\" \"C\");\n"
              "lcd.setCursor(0, 1); // row 2 at 0x40\n"
              "lcd.print(\"\\x09\" \"a\\?\");\n");
}

TEST(ArduinoCalls, SetTheRowOffsetsBeginDoesNotAndDriveTheHalvesAsTwoLines) {
    // User line addresses need setRowOffsets before the first setCursor, and setCursor then takes
    // the row index 2, not the address 0x14.
    const std::string own = core::ArduinoCalls(
        Planned(TCharacterRom::Cyrillic, "16x4", {"", "", "3"}, {}, {0x00, 0x40, 0x14, 0x54}));
    EXPECT_NE(own.find("lcd.setRowOffsets(0x00, 0x40, 0x14, 0x54);\n"
                       "lcd.setCursor(0, 2); // row 3 at 0x14\n"),
              std::string::npos)
        << own;
    const std::string halves =
        core::ArduinoCalls(Planned(TCharacterRom::Cyrillic, "16x1", {"ABCDEFGHIJ"}));
    EXPECT_NE(halves.find("after lcd.begin(16, 2)\n"
                          "lcd.setCursor(0, 0); // row 1, columns 1-8 at 0x00\n"
                          "lcd.print(\"ABCDEFGH\");\n"
                          "lcd.setCursor(0, 1); // row 1, columns 9-16 at 0x40\n"
                          "lcd.print(\"IJ\");\n"),
              std::string::npos)
        << halves;
    EXPECT_EQ(halves.find("setRowOffsets"), std::string::npos);
}
