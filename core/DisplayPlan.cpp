/*
 * Turns the rows of text into a TDisplayPlan. It checks the row count, line addresses and user
 * glyphs, lays every cell out blank at its run's address, then decodes each row (composing marks)
 * and writes its characters. Characters the generator lacks are gathered per controller as slot
 * needs, sorted with user glyphs first, and given slots up to CgramSlotCount. The cells' slot
 * codes are filled in only after every controller's slots are fixed, because a slot's index
 * depends on the whole sort. A failed check returns at once, except the too-many-glyphs error,
 * which first collects every unslotted character.
 */
#include "core/DisplayPlan.h"

#include "core/Composition.h"
#include "core/Utf8.h"

#include <algorithm>
#include <optional>

namespace core {

namespace {

// A decoded character and its column, counted in characters, so a letter with its marks counts
// once.
struct TCharacterAt {
    char32_t character;
    int column; // from 1
};

// The characters of one row of text, each letter composed with its marks, or
// the error that stops it.
std::variant<std::vector<TCharacterAt>, TDisplayError> CharactersOf(std::string_view text,
                                                                    int row) {
    std::vector<TCharacterAt> characters;
    for (std::size_t position = 0; position < text.size();) {
        // Kept so a decoding error can name the byte rather than the character: the error's column
        // is this byte offset plus 1.
        const std::size_t start = position;
        std::optional<char32_t> character = utf8::DecodeNext(text, position);
        if (!character)
            return TDisplayError{.kind = TDisplayError::TKind::NotUtf8,
                                 .row = row,
                                 .column = static_cast<int>(start) + 1};
        // Fixed before any marks are folded in, so a letter followed by a mark still takes a
        // single column.
        const int column = static_cast<int>(characters.size()) + 1;
        // Each following combining mark is composed into the character built so far, one after
        // another. The first code point that is no mark, or bytes that are not valid UTF-8, end
        // the loop and are decoded again as the next character.
        while (position < text.size()) {
            std::size_t next = position;
            const std::optional<char32_t> mark = utf8::DecodeNext(text, next);
            if (!mark || !IsCombiningMark(*mark))
                break;
            // A mark that Compose cannot join to the character is an error rather than being
            // dropped.
            const std::optional<char32_t> composed = Compose(*character, *mark);
            if (!composed)
                return TDisplayError{.kind = TDisplayError::TKind::MarkComposesIntoNothing,
                                     .row = row,
                                     .column = column,
                                     .character = *character,
                                     .mark = *mark};
            character = composed;
            position = next;
        }
        characters.push_back({*character, column});
    }
    return characters;
}

// There must be one address per run, each run must fit its memory line, and no two runs of one
// controller may share an address; the first failure is reported.
std::optional<TDisplayError> CheckLineAddresses(const TDisplayGeometry& geometry,
                                                std::span<const std::uint8_t> addresses) {
    using TKind = TDisplayError::TKind;
    const std::span<const TLineRun> runs = geometry.Runs();
    if (addresses.size() != runs.size())
        return TDisplayError{.kind = TKind::LineAddressCount,
                             .count = static_cast<int>(addresses.size()),
                             .limit = geometry.runCount};
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (!RunFits(geometry, addresses[i], runs[i].width))
            return TDisplayError{.kind = TKind::LineAddressRange,
                                 .row = static_cast<int>(i) + 1,
                                 .address = addresses[i]};
    // Runs i and j overlap when their ranges [address, address + width) meet: on 16x4, runs at 00
    // and 08 with 16 cells each share 08..0F. Runs of different controllers may share addresses,
    // as a 40x4's do.
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t j = i + 1; j < runs.size(); ++j)
            if (runs[i].controller == runs[j].controller &&
                addresses[i] < addresses[j] + runs[j].width &&
                addresses[j] < addresses[i] + runs[i].width)
                return TDisplayError{.kind = TKind::LineAddressOverlap,
                                     .row = static_cast<int>(i) + 1,
                                     .other = static_cast<int>(j) + 1};
    return std::nullopt;
}

// A user glyph may not stand for a character the generator already shows, nor appear twice; the
// first offending glyph in the given order is reported.
std::optional<TDisplayError> CheckGlyphs(TCharacterRom rom, std::span<const TUserGlyph> glyphs) {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (RomCode(rom, character))
            return TDisplayError{.kind = TDisplayError::TKind::GlyphOfShownCharacter,
                                 .character = character};
        for (std::size_t j = 0; j < i; ++j)
            if (glyphs[j].character == character)
                return TDisplayError{.kind = TDisplayError::TKind::GlyphTwice,
                                     .character = character};
    }
    return std::nullopt;
}

// A character some cell needs a slot for, where it first appears.
struct TSlotNeed {
    char32_t character;
    TGlyphRows rows;
    // Whether the glyph is the user's, which decides its place in the slot order.
    bool user;
    std::size_t userOrder; // its place among the user's glyphs
    int row, column;       // from 1
};

} // namespace

// Keeps the last written column plus 1. A row's written cells start at column 0 without gaps, so
// this is the text's character count, and 0 for a row with no text.
int TDisplayPlan::TextLength(int row) const {
    int length = 0;
    for (int column = 0; column < geometry.columns; ++column)
        if (Cell(row, column).written)
            length = column + 1;
    return length;
}

std::variant<TDisplayPlan, TDisplayError> PlanDisplay(const TDisplayConfig& config,
                                                      std::span<const std::string> rows) {
    using TKind = TDisplayError::TKind;
    const TDisplayGeometry& geometry = config.geometry;
    // Fewer rows than the display has are allowed; the remaining rows stay blank.
    if (rows.size() > static_cast<std::size_t>(geometry.rows))
        return TDisplayError{.kind = TKind::TooManyRows,
                             .count = static_cast<int>(rows.size()),
                             .limit = geometry.rows};

    // lineAddresses starts as the config's list, so CheckLineAddresses and the cell layout both
    // work from the same list.
    TDisplayPlan plan{config.rom, geometry, config.lineAddresses, {}, {}};
    if (plan.lineAddresses.empty())
        for (const TLineRun& run : geometry.Runs())
            plan.lineAddresses.push_back(run.address);
    if (auto error = CheckLineAddresses(geometry, plan.lineAddresses))
        return *error;
    if (auto error = CheckGlyphs(config.rom, config.glyphs))
        return *error;

    // Every cell blank, at the address the runs give it.
    plan.cells.resize(static_cast<std::size_t>(geometry.columns * geometry.rows));
    // Cell addresses follow the runs: on 16x1 with its own addresses, column 10 lies in the second
    // run, so its address is 40 + 2 = 42.
    const std::span<const TLineRun> runs = geometry.Runs();
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (int offset = 0; offset < runs[r].width; ++offset)
            plan.cells[static_cast<std::size_t>(runs[r].row * geometry.columns + runs[r].column +
                                                offset)] = {
                BlankCode, U' ', static_cast<std::uint8_t>(plan.lineAddresses[r] + offset),
                runs[r].controller, false};

    // The text, with the slot glyphs each controller needs in their order of
    // first appearance; their codes are filled in once the slots are known.
    std::vector<std::vector<TSlotNeed>> needs(static_cast<std::size_t>(geometry.controllers));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        auto characters = CharactersOf(rows[r], row);
        if (auto* error = std::get_if<TDisplayError>(&characters))
            return *error;
        const auto& text = std::get<std::vector<TCharacterAt>>(characters);
        // Only characters that fit are placed and looked up. A row that is too long fails after
        // its fitting part has been checked, so a NotShown error inside that part is reported
        // first.
        for (std::size_t c = 0; c < text.size() && c < static_cast<std::size_t>(geometry.columns);
             ++c) {
            const char32_t character = text[c].character;
            const int column = text[c].column;
            // Cells are indexed by the character's place in the row, so every row's written cells
            // form an unbroken prefix from column 0.
            TDisplayCell& cell = plan.cells[r * static_cast<std::size_t>(geometry.columns) + c];
            cell.character = character;
            cell.written = true;
            // A character the generator has takes its code directly and needs no slot.
            if (const std::optional<std::uint8_t> code = RomCode(config.rom, character)) {
                cell.code = *code;
                continue;
            }
            std::vector<TSlotNeed>& controllerNeeds =
                needs[static_cast<std::size_t>(cell.controller)];
            // Only the first appearance on a controller records a need, with its row and column. A
            // letter used on both controllers of a 40x4 needs a slot on each.
            const bool known =
                std::any_of(controllerNeeds.begin(), controllerNeeds.end(),
                            [&](const TSlotNeed& need) { return need.character == character; });
            if (known)
                continue;
            // A user glyph is taken before a Cyrillic drawing; its index in config.glyphs becomes
            // userOrder.
            const auto glyph =
                std::find_if(config.glyphs.begin(), config.glyphs.end(),
                             [&](const TUserGlyph& g) { return g.character == character; });
            if (glyph != config.glyphs.end()) {
                controllerNeeds.push_back({character, glyph->rows, true,
                                           static_cast<std::size_t>(glyph - config.glyphs.begin()),
                                           row, column});
                continue;
            }
            // Otherwise the letter needs the Cyrillic generator's drawing; with none, the
            // character cannot be shown.
            const std::optional<TGlyphRows> drawing = CyrillicDrawing(config.rom, character);
            if (!drawing)
                return TDisplayError{
                    .kind = TKind::NotShown, .row = row, .column = column, .character = character};
            controllerNeeds.push_back({character, *drawing, false, 0, row, column});
        }
        if (text.size() > static_cast<std::size_t>(geometry.columns))
            return TDisplayError{.kind = TKind::RowTooLong,
                                 .row = row,
                                 .count = static_cast<int>(text.size()),
                                 .limit = geometry.columns};
    }

    // The user's glyphs first, in the order given; the letters keep their order.
    TDisplayError tooMany{.kind = TKind::TooManyGlyphs};
    // Every controller gets an entry in plan.slots, empty or not, so plan.slots[controller] exists
    // for each cell.
    for (std::size_t controller = 0; controller < needs.size(); ++controller) {
        std::vector<TSlotNeed>& controllerNeeds = needs[controller];
        // The comparator puts user glyphs before letters and orders user glyphs by userOrder. It
        // treats all letters as equal, so stable_sort keeps them in the order they were first met.
        std::stable_sort(controllerNeeds.begin(), controllerNeeds.end(),
                         [](const TSlotNeed& a, const TSlotNeed& b) {
                             if (a.user != b.user)
                                 return a.user;
                             return a.user && a.userOrder < b.userOrder;
                         });
        std::vector<TSlot>& slots = plan.slots.emplace_back();
        for (const TSlotNeed& need : controllerNeeds) {
            // Needs past CgramSlotCount are only recorded, and all controllers are still
            // processed, so the error names every unslotted character.
            if (slots.size() < CgramSlotCount)
                slots.push_back({need.character, need.rows, need.user});
            else
                tooMany.unslotted.push_back(
                    {need.character, need.row, need.column, static_cast<int>(controller)});
        }
    }
    // The error is returned only once every controller's needs are known, so no half-filled plan
    // is returned.
    if (!tooMany.unslotted.empty()) {
        // Named in the order the reader meets them.
        std::stable_sort(tooMany.unslotted.begin(), tooMany.unslotted.end(),
                         [](const TUnslotted& a, const TUnslotted& b) {
                             return a.row != b.row ? a.row < b.row : a.column < b.column;
                         });
        return tooMany;
    }

    // Slot codes can be set only now, after sorting has fixed each slot's index: with slots Д, м,
    // д, a cell showing м gets 0x08 + 1 = 0x09.
    for (TDisplayCell& cell : plan.cells) {
        if (!cell.written || RomCode(config.rom, cell.character))
            continue;
        const std::vector<TSlot>& slots = plan.slots[static_cast<std::size_t>(cell.controller)];
        // The search finds the character: every written cell without a ROM code recorded a need on
        // its own controller, and none was left unslotted.
        const auto slot = std::find_if(slots.begin(), slots.end(), [&](const TSlot& s) {
            return s.character == cell.character;
        });
        cell.code = static_cast<std::uint8_t>(FirstSlotCode + (slot - slots.begin()));
    }
    return plan;
}

} // namespace core
