// User-defined glyphs drawn as text, and the row bytes they stand for.

#include "core/CgramGlyph.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using core::TGlyphArtError;
using core::TGlyphRows;
using TKind = TGlyphArtError::TKind;

namespace {

// One drawing case: the name becomes the test's suffix, the art is parsed, and the rows are what
// the parse must give.
struct ArtRow {
    const char* name;
    const char* art;
    TGlyphRows rows;
};

class GlyphArt : public ::testing::TestWithParam<ArtRow> {};

} // namespace

// Each row is five characters, '#' or '1' for lit and '.' or '0' for dark, read left to right from
// bit 4 down to bit 0. So ".##.." is 01100 = 0x0C and "#####" is 0x1F. Rows are separated by '/',
// LF, CR or CRLF, and these can be mixed. The all-dark drawing equals TGlyphRows{}, eight zero
// bytes.
TEST_P(GlyphArt, EachRowIsItsDotsLeftmostAtBitFour) {
    const auto parsed = core::ParseGlyphArt(GetParam().art);
    // This is an ASSERT so that std::get below never throws on an error result.
    ASSERT_TRUE(std::holds_alternative<TGlyphRows>(parsed));
    EXPECT_EQ(std::get<TGlyphRows>(parsed), GetParam().rows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Drawings, GlyphArt,
    ::testing::Values(
        ArtRow{"DegreeSign", ".##../#..#./#..#./.##../...../...../...../.....",
               {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}},
        ArtRow{"BellOnLines",
               "..#..\n"
               ".###.\n"
               ".###.\n"
               ".###.\n"
               "#####\n"
               ".....\n"
               "..#..\n"
               ".....",
               {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00}},
        ArtRow{"OnesAndZerosOnCrLfLines", "10000\r\n01000\r\n00100\r\n00010\r\n00001\r\n00000\r\n11111\r\n10101",
               {0x10, 0x08, 0x04, 0x02, 0x01, 0x00, 0x1F, 0x15}},
        // A line ends at CR alone too, as old Mac tools end lines.
        ArtRow{"OnCrLines", "10000\r01000\r00100\r00010\r00001\r00000\r11111\r10101",
               {0x10, 0x08, 0x04, 0x02, 0x01, 0x00, 0x1F, 0x15}},
        ArtRow{"MixedLineEnds", "10000\r01000\n00100\r\n00010/00001\r00000\n11111\r\n10101",
               {0x10, 0x08, 0x04, 0x02, 0x01, 0x00, 0x1F, 0x15}},
        // One line break may end a drawing, as it ends a file's last line.
        ArtRow{"EndedByLf", ".##../#..#./#..#./.##../...../...../...../.....\n",
               {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}},
        ArtRow{"EndedByCrLf", ".##../#..#./#..#./.##../...../...../...../.....\r\n",
               {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}},
        ArtRow{"EndedByCr", ".##../#..#./#..#./.##../...../...../...../.....\r",
               {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}},
        ArtRow{"AllLit", "#####/#####/#####/#####/#####/#####/#####/#####",
               {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}},
        ArtRow{"AllDark", "...../...../...../...../...../...../...../.....", {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(GlyphArtErrors, NameWhatIsWrongAndWhere) {
    // As the expectations place them, rows are counted from 1 and a bad character also carries its
    // column from 1 and its byte offset from 0. In ".....\r\n..x" the x is in row 2, column 3, at
    // offset 9, because CRLF counts as two bytes. A row count error carries the number of rows
    // found: 7 or 9.
    struct Row {
        const char* art;
        TGlyphArtError error;
    } const rows[] = {
        {"####/...../...../...../...../...../...../.....", {TKind::RowLength, 1, 0, 4}},
        {"...../...../######/...../...../...../...../.....", {TKind::RowLength, 3, 0, 6}},
        {"...../...../...../...../...../...../.....", {TKind::RowCount, 0, 0, 7}},
        {"...../...../...../...../...../...../...../...../.....", {TKind::RowCount, 0, 0, 9}},
        {"...../..x../...../...../...../...../...../.....", {TKind::NotADot, 2, 3, 0, 8}},
        {"...../...../...../...../...../...../...../....*", {TKind::NotADot, 8, 5, 0, 46}},
        {".....\r\n..x", {TKind::NotADot, 2, 3, 0, 9}},
        // Only one line break may end a drawing.
        {"...../...../...../...../...../...../...../.....\n\n", {TKind::RowLength, 9, 0, 0}},
        {"...../...../...../...../...../...../...../.....\r\r", {TKind::RowLength, 9, 0, 0}},
        {"...../...../...../...../...../...../...../...../", {TKind::RowLength, 9, 0, 0}},
        {"", {TKind::RowLength, 1, 0, 0}},
        // The first fault in reading order counts: row 1's length before row 2's dot.
        {"..../..x../...../...../...../...../...../.....", {TKind::RowLength, 1, 0, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.art);
        const auto parsed = core::ParseGlyphArt(row.art);
        // An error is asserted before std::get, so an unexpected success stops the row instead of
        // throwing.
        ASSERT_TRUE(std::holds_alternative<TGlyphArtError>(parsed));
        EXPECT_EQ(std::get<TGlyphArtError>(parsed), row.error);
    }
}

TEST(GlyphArtDrawing, DrawsTheRowsBackAndReadsAsTheSameGlyph) {
    const TGlyphRows degree{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00};
    // By default each row is drawn with '#' and '.' and followed by LF, including the last row.
    // The second call picks '1', '0' and '/', and that separator also follows the last row.
    EXPECT_EQ(core::GlyphArt(degree), ".##..\n#..#.\n#..#.\n.##..\n.....\n.....\n.....\n.....\n");
    EXPECT_EQ(core::GlyphArt(degree, '1', '0', "/"),
              "01100/10010/10010/01100/00000/00000/00000/00000/");
    // Every row value, drawn and read again.
    for (unsigned value = 0; value < 32; ++value) {
        // The first row carries value and the last row carries 31 − value. This round-trips each
        // of the 32 five-bit patterns in both end rows, with 0 and 31 meeting across them.
        const TGlyphRows rows{static_cast<std::uint8_t>(value),     0, 0, 0, 0, 0, 0,
                              static_cast<std::uint8_t>(31 - value)};
        std::string art = core::GlyphArt(rows);
        // pop_back drops the final LF, so the round trip checks the form with no trailing break.
        art.pop_back(); // the last row's end
        EXPECT_EQ(std::get<TGlyphRows>(core::ParseGlyphArt(art)), rows) << value;
    }
}

TEST(GlyphAsC, OneGlyphIsItsRowBytesInOrder) {
    // Each byte is printed as 0x and two upper-case hex digits, separated by ", " inside braces.
    EXPECT_EQ(core::GlyphInitialiser({0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}),
              "{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}");
    EXPECT_EQ(core::GlyphInitialiser({0x1F, 0x10, 0x01, 0x0A, 0x15, 0x1B, 0x04, 0x1E}),
              "{0x1F, 0x10, 0x01, 0x0A, 0x15, 0x1B, 0x04, 0x1E}");
}

TEST(GlyphAsC, GlyphsAreAnArrayASlotALineNamedInAComment) {
    const TGlyphRows glyphs[] = {
        {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00},
        {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00},
        {},
    };
    // Each glyph gets its own line, indented four spaces, with its index in a comment. There is a
    // comma after every line but the last, and an empty glyph prints as eight 0x00.
    EXPECT_EQ(core::GlyphArray(glyphs),
              "{\n"
              "    /* 0 */ {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00},\n"
              "    /* 1 */ {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00},\n"
              "    /* 2 */ {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}\n"
              "}");
}
