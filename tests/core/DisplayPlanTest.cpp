// Text to cells and CGRAM slots for a whole display, and every reason a text
// cannot be shown as written.

#include "core/DisplayPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using core::TCharacterRom;
using core::TDisplayError;
using core::TDisplayPlan;
using TKind = TDisplayError::TKind;

namespace {

// Builds a config for the named module, which must exist as the optional is dereferenced; line
// addresses keep their default.
core::TDisplayConfig Config(TCharacterRom rom, std::string_view geometry,
                            std::vector<core::TUserGlyph> glyphs = {}) {
    core::TDisplayConfig config;
    config.rom = rom;
    config.geometry = *core::GeometryNamed(geometry);
    config.glyphs = std::move(glyphs);
    return config;
}

// Plans the rows and reports a refusal's kind and place as a failure, returning an empty plan so
// the test goes on.
TDisplayPlan Planned(const core::TDisplayConfig& config, const std::vector<std::string>& rows) {
    auto result = core::PlanDisplay(config, rows);
    if (const auto* error = std::get_if<TDisplayError>(&result))
        ADD_FAILURE() << "error of kind " << static_cast<int>(error->kind) << " at row "
                      << error->row << " column " << error->column;
    return std::holds_alternative<TDisplayPlan>(result) ? std::get<TDisplayPlan>(result)
                                                        : TDisplayPlan{};
}

// The reverse of Planned: a plan that succeeds fails the check, and the result is then an error of
// kind NotUtf8.
TDisplayError Refused(const core::TDisplayConfig& config, const std::vector<std::string>& rows) {
    auto result = core::PlanDisplay(config, rows);
    EXPECT_TRUE(std::holds_alternative<TDisplayError>(result));
    return std::holds_alternative<TDisplayError>(result) ? std::get<TDisplayError>(result)
                                                         : TDisplayError{.kind = TKind::NotUtf8};
}

// Lists only the first TextLength(row) cells, the ones the text wrote, so trailing blank cells are
// left out.
std::vector<int> RowCodes(const TDisplayPlan& plan, int row) {
    std::vector<int> codes;
    for (int column = 0; column < plan.TextLength(row); ++column)
        codes.push_back(plan.Cell(row, column).code);
    return codes;
}

// One controller's slots in slot order; in these tests the first slot's character is shown by code
// 0x08.
std::u32string SlotCharacters(const TDisplayPlan& plan, int controller) {
    std::u32string characters;
    for (const core::TSlot& slot : plan.slots[static_cast<std::size_t>(controller)])
        characters += slot.character;
    return characters;
}

constexpr core::TGlyphRows Degree{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00};
constexpr core::TGlyphRows Bell{0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00};

} // namespace

TEST(DisplayPlan, SendsTheLcdPagesCodesOnTheCyrillicGenerator) {
    const TDisplayPlan plan = Planned(Config(TCharacterRom::Cyrillic, "16x2"), {"Привет", "Д д"});
    // On this generator р and е take the Latin codes 0x70 and 0x65 and the other letters the
    // generator's own codes, so no letter needs a slot.
    EXPECT_EQ(RowCodes(plan, 0), (std::vector<int>{0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF}));
    EXPECT_EQ(RowCodes(plan, 1), (std::vector<int>{0xE0, 0x20, 0xE3}));
    EXPECT_EQ(plan.Cell(1, 2).character, U'д');
    EXPECT_TRUE(plan.Cell(1, 2).written);
    // Cell 3 lies past the text and stays an unwritten space.
    EXPECT_FALSE(plan.Cell(1, 3).written);
    EXPECT_EQ(plan.Cell(1, 3).code, 0x20);
    EXPECT_TRUE(plan.slots[0].empty());
}

TEST(DisplayPlan, GivesLettersA00LacksSlotsInTheOrderTheyAppear) {
    const TDisplayPlan plan = Planned(Config(TCharacterRom::A00, "16x2"), {"Дом", "Код 42"});
    // Д and м are not on A00 and get slots 0x08 and 0x09 as they first appear, о takes Latin 0x6F,
    // and in the second row К takes 0x4B and д the third slot, 0x0A.
    EXPECT_EQ(RowCodes(plan, 0), (std::vector<int>{0x08, 0x6F, 0x09}));
    EXPECT_EQ(RowCodes(plan, 1), (std::vector<int>{0x4B, 0x6F, 0x0A, 0x20, 0x34, 0x32}));
    EXPECT_EQ(SlotCharacters(plan, 0), U"Дмд");
    // Д as the Cyrillic generator draws it at E0, cursor row and all.
    EXPECT_EQ(plan.slots[0][0].rows,
              (core::TGlyphRows{0x0F, 0x05, 0x05, 0x05, 0x09, 0x11, 0x1F, 0x11}));
    EXPECT_FALSE(plan.slots[0][0].user);
}

TEST(DisplayPlan, UsesA02sOwnCapitalsAndSlotsForItsMissingSmallLetters) {
    const TDisplayPlan plan = Planned(Config(TCharacterRom::A02, "16x2"), {"Привет", "ЯЮЖ"});
    // A02 has П, Я, Ю and Ж of its own, but и, в and т take slots 0x08 to 0x0A.
    EXPECT_EQ(RowCodes(plan, 0), (std::vector<int>{0x87, 0x70, 0x08, 0x09, 0x65, 0x0A}));
    EXPECT_EQ(RowCodes(plan, 1), (std::vector<int>{0xAD, 0xAC, 0x82}));
    EXPECT_EQ(SlotCharacters(plan, 0), U"ивт");
}

TEST(DisplayPlan, GivesTheUsersGlyphsTheFirstSlotsInTheirOrder) {
    const TDisplayPlan plan =
        Planned(Config(TCharacterRom::A00, "16x2", {{U'°', Degree}, {U'🔔', Bell}, {U'♥', Bell}}),
                {"Д 20°", "🔔"});
    // The used glyphs ° and 🔔 take 0x08 and 0x09 in the config's order, though ° comes after Д in
    // the text, so Д takes 0x0A.
    EXPECT_EQ(SlotCharacters(plan, 0), U"°🔔Д"); // ♥ unused, so no slot
    EXPECT_EQ(RowCodes(plan, 0), (std::vector<int>{0x0A, 0x20, 0x32, 0x30, 0x08}));
    EXPECT_EQ(RowCodes(plan, 1), (std::vector<int>{0x09}));
    EXPECT_TRUE(plan.slots[0][0].user);
    EXPECT_EQ(plan.slots[0][0].rows, Degree);
    EXPECT_FALSE(plan.slots[0][2].user);
}

// Eight distinct glyphs fill a controller's CGRAM; a ninth is an error that
// names each character left out and where it is first.
TEST(DisplayPlan, FillsEightSlotsAndRefusesANinth) {
    const auto a00 = Config(TCharacterRom::A00, "16x2");
    // Eight distinct letters take 0x08 to 0x0F; the repeated б and в of the second row reuse 0x08
    // and 0x09.
    const TDisplayPlan eight = Planned(a00, {"бвгдж", "зилбв"}); // б в repeat
    EXPECT_EQ(SlotCharacters(eight, 0), U"бвгджзил");
    EXPECT_EQ(RowCodes(eight, 1), (std::vector<int>{0x0D, 0x0E, 0x0F, 0x08, 0x09}));

    // Rows and columns count from 1; м at row 2 column 4 and н at column 5 are each listed once,
    // at their first place, though м appears twice.
    EXPECT_EQ(Refused(a00, {"бвгдж", "зилмн м"}),
              (TDisplayError{.kind = TKind::TooManyGlyphs,
                             .unslotted = {{U'м', 2, 4, 0}, {U'н', 2, 5, 0}}}));

    // The user's glyph takes its slot first, so the eighth letter goes without.
    const auto withGlyph = Config(TCharacterRom::A00, "16x2", {{U'°', Degree}});
    // The glyph and eight letters make nine, and л, the letter that would need the ninth slot, is
    // refused.
    EXPECT_EQ(Refused(withGlyph, {"бвгджзил", "°"}),
              (TDisplayError{.kind = TKind::TooManyGlyphs, .unslotted = {{U'л', 1, 8, 0}}}));
}

TEST(DisplayPlan, GivesEachOf40x4sControllersItsOwnEightSlots) {
    const auto a00 = Config(TCharacterRom::A00, "40x4");
    // Rows 1 and 2 belong to controller 0 and rows 3 and 4 to controller 1, so б needs a second
    // slot there, and row 4's щ, ъ, ы and б take that controller's slots 0x0C to 0x0F.
    const TDisplayPlan sixteen = Planned(a00, {"бвгд", "жзил", "фцчш", "щъыб"});
    EXPECT_EQ(SlotCharacters(sixteen, 0), U"бвгджзил");
    EXPECT_EQ(SlotCharacters(sixteen, 1), U"фцчшщъыб"); // б again, on the other controller
    EXPECT_EQ(RowCodes(sixteen, 3), (std::vector<int>{0x0C, 0x0D, 0x0E, 0x0F}));
    EXPECT_EQ(sixteen.Cell(3, 3).controller, 1);

    // Here only controller 1 runs out, at ю; in the next case м also overflows controller 0, and
    // the refusal lists both.
    EXPECT_EQ(Refused(a00, {"бвгд", "жзил", "фцчш", "щъыэю"}),
              (TDisplayError{.kind = TKind::TooManyGlyphs, .unslotted = {{U'ю', 4, 5, 1}}}));
    EXPECT_EQ(Refused(a00, {"бвгд", "жзилм", "фцчш", "щъыэю"}),
              (TDisplayError{.kind = TKind::TooManyGlyphs,
                             .unslotted = {{U'м', 2, 5, 0}, {U'ю', 4, 5, 1}}}));
}

TEST(DisplayPlan, ComposesALetterWithItsMarkAsTheEntryDoes) {
    const TDisplayPlan plan = Planned(Config(TCharacterRom::Cyrillic, "8x1"), {"и\xCC\x86"
                                                                               "Е\xCC\x88"
                                                                               "x"});
    // и with a combining breve becomes й, code 0xB9, and Е with a diaeresis becomes Ё, 0xA2, each
    // filling one cell.
    EXPECT_EQ(RowCodes(plan, 0), (std::vector<int>{0xB9, 0xA2, 0x78}));
    EXPECT_EQ(plan.Cell(0, 0).character, U'й');
}

TEST(DisplayPlan, LeavesTheRowsNotGivenBlank) {
    const TDisplayPlan plan = Planned(Config(TCharacterRom::Cyrillic, "20x4"), {"a"});
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(plan.TextLength(row), 0);
    EXPECT_EQ(plan.TextLength(0), 1);
}

TEST(DisplayPlan, TakesTheUsersLineAddresses) {
    auto config = Config(TCharacterRom::Cyrillic, "16x4");
    config.lineAddresses = {0x00, 0x40, 0x14, 0x54};
    const TDisplayPlan plan = Planned(config, {"a", "b", "c", "d"});
    EXPECT_EQ(plan.Cell(2, 0).address, 0x14);
    // The last cell of row 3 is its line address plus 15: 0x54 + 0x0F = 0x63.
    EXPECT_EQ(plan.Cell(3, 15).address, 0x63);
    EXPECT_EQ(plan.lineAddresses, (std::vector<std::uint8_t>{0x00, 0x40, 0x14, 0x54}));
}

// Errors count rows and columns from 1 and name the character refused: '{' on the Cyrillic
// generator, '\' on A00, a tab, é at column 3 though each Д takes two bytes, ж whose breve
// composes nothing, the byte 0xFF at row 2 column 3, and counts against limits for a long row and
// too many rows. A user glyph is refused for Д where A02 already shows it, and for one character
// given twice.
TEST(DisplayPlan, RefusesWhatTheDisplayCannotShowSayingWhere) {
    const auto cyrillic = Config(TCharacterRom::Cyrillic, "16x2");
    const auto a00 = Config(TCharacterRom::A00, "8x2");
    struct Row {
        const char* name;
        core::TDisplayConfig config;
        std::vector<std::string> rows;
        TDisplayError error;
    } const rows[] = {
        {"ExtraGlyphCodeIsNoBrace",
         cyrillic,
         {"ok", "a{b"},
         {.kind = TKind::NotShown, .row = 2, .column = 2, .character = U'{'}},
        {"YenSignIsNoBackslash",
         a00,
         {"a\\"},
         {.kind = TKind::NotShown, .row = 1, .column = 2, .character = U'\\'}},
        {"ControlCode",
         a00,
         {"a\tb"},
         {.kind = TKind::NotShown, .row = 1, .column = 2, .character = U'\t'}},
        {"ColumnsCountCharactersNotBytes",
         a00,
         {"ДДé"},
         {.kind = TKind::NotShown, .row = 1, .column = 3, .character = U'é'}},
        {"MarkThatComposesNothing",
         cyrillic,
         {"ж\xCC\x86"},
         {.kind = TKind::MarkComposesIntoNothing,
          .row = 1,
          .column = 1,
          .character = U'ж',
          .mark = 0x0306}},
        {"NotUtf8", cyrillic, {"", "ab\xFF"}, {.kind = TKind::NotUtf8, .row = 2, .column = 3}},
        {"RowTooLong",
         a00,
         {"12345678", "123456789ab"},
         {.kind = TKind::RowTooLong, .row = 2, .count = 11, .limit = 8}},
        {"TooManyRows", a00, {"a", "b", "c"}, {.kind = TKind::TooManyRows, .count = 3, .limit = 2}},
        {"GlyphOfShownCharacter",
         Config(TCharacterRom::A02, "16x2", {{U'Д', Bell}}),
         {"Д"},
         {.kind = TKind::GlyphOfShownCharacter, .character = U'Д'}},
        {"GlyphTwice",
         Config(TCharacterRom::A00, "16x2", {{U'Д', Bell}, {U'Д', Degree}}),
         {"Д"},
         {.kind = TKind::GlyphTwice, .character = U'Д'}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Refused(row.config, row.rows), row.error) << row.name;
    }
    // A letter and its mark are one cell, so this row of 8 fits.
    EXPECT_EQ(Planned(a00, {"1234567\xD0\xB8\xCC\x86"}).TextLength(0), 8);
}

// The number of addresses must match the module's runs, two for the one-row 16x1; 0x55 plus 20
// cells runs past 0x67, 0x30 lies between the memory lines, and row 3 starting at 0x0F overlaps
// row 1's 0x00 to 0x0F, so that error names rows 1 and 3.
TEST(DisplayPlan, RefusesLineAddressesNoModuleCanHave) {
    struct Row {
        const char* name;
        const char* geometry;
        std::vector<std::uint8_t> addresses;
        TDisplayError error;
    } const rows[] = {
        {"TooFew",
         "16x4",
         {0x00, 0x40, 0x10},
         {.kind = TKind::LineAddressCount, .count = 3, .limit = 4}},
        {"HalvesAreTwoRuns",
         "16x1",
         {0x00},
         {.kind = TKind::LineAddressCount, .count = 1, .limit = 2}},
        {"PastTheMemoryLine",
         "20x4",
         {0x00, 0x40, 0x14, 0x55},
         {.kind = TKind::LineAddressRange, .row = 4, .address = 0x55}},
        {"BetweenTheMemoryLines",
         "16x2",
         {0x00, 0x30},
         {.kind = TKind::LineAddressRange, .row = 2, .address = 0x30}},
        {"Overlap",
         "16x4",
         {0x00, 0x40, 0x0F, 0x50},
         {.kind = TKind::LineAddressOverlap, .row = 1, .other = 3}},
    };
    for (const Row& row : rows) {
        auto config = Config(TCharacterRom::Cyrillic, row.geometry);
        config.lineAddresses = row.addresses;
        EXPECT_EQ(Refused(config, {"a"}), row.error) << row.name;
    }
    // The two controllers of a 40x4 have a memory each.
    auto config = Config(TCharacterRom::Cyrillic, "40x4");
    config.lineAddresses = {0x00, 0x40, 0x00, 0x40};
    EXPECT_TRUE(std::holds_alternative<TDisplayPlan>(core::PlanDisplay(config, {})));
}
