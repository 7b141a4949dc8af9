// Whole displays from any bytes: the first byte picks the generator and the
// module, the second how many user glyphs there are, the rest are the rows,
// split at line feeds. A plan shows every written cell by a ROM glyph or a
// slot of its own controller and never sends 0x00 as text; its stream sends
// each run's text at the run's address; its preview has a line per dot row.
// An error names a place inside the input.

#include "FuzzCheck.h"

#include "core/DisplayDots.h"
#include "core/DisplayPlan.h"
#include "core/DisplayStream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    core::TDisplayConfig config;
    config.rom = core::CharacterRoms[data[0] % core::CharacterRoms.size()];
    config.geometry = core::DisplayGeometries[(data[0] >> 2) % core::DisplayGeometries.size()];
    // Glyphs for the characters a user might draw: ° and a few Russian letters.
    const char32_t glyphCharacters[] = {U'°', U'Д', U'ж', U'Ф', U'я',
                                        U'Ё', U'♥', U'й', U'~', U'\\'};
    for (std::size_t i = 0; i < data[1] % 11u; ++i)
        config.glyphs.push_back({glyphCharacters[i % std::size(glyphCharacters)],
                                 {static_cast<std::uint8_t>(i), 0x1F}});

    std::vector<std::string> rows(1);
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == '\n')
            rows.emplace_back();
        else
            rows.back().push_back(static_cast<char>(data[i]));
    }

    const auto result = core::PlanDisplay(config, rows);
    const core::TDisplayGeometry& geometry = config.geometry;
    if (const auto* error = std::get_if<core::TDisplayError>(&result)) {
        FUZZ_CHECK(error->row >= 0 && static_cast<std::size_t>(error->row) <= rows.size());
        for (const core::TUnslotted& unslotted : error->unslotted) {
            FUZZ_CHECK(unslotted.row >= 1 && unslotted.row <= geometry.rows);
            FUZZ_CHECK(unslotted.column >= 1 && unslotted.column <= geometry.columns);
        }
        return 0;
    }
    const core::TDisplayPlan& plan = std::get<core::TDisplayPlan>(result);
    FUZZ_CHECK(plan.slots.size() == static_cast<std::size_t>(geometry.controllers));
    std::size_t written = 0;
    for (const core::TDisplayCell& cell : plan.cells) {
        if (!cell.written)
            continue;
        ++written;
        FUZZ_CHECK(cell.code >= core::FirstSlotCode);
        const auto& slots = plan.slots[static_cast<std::size_t>(cell.controller)];
        FUZZ_CHECK(slots.size() <= core::CgramSlotCount);
        if (cell.code < core::FirstSlotCode + core::CgramSlotCount)
            FUZZ_CHECK(slots[cell.code - core::FirstSlotCode].character == cell.character);
        else
            FUZZ_CHECK(core::RomGlyph(plan.rom, cell.code).has_value());
    }

    std::size_t sent = 0;
    for (const auto& stream : core::CommandStreams(plan))
        for (std::size_t i = 0; i < stream.size(); ++i) {
            if (stream[i].data)
                continue;
            const bool ddram = (stream[i].value & core::SetDdramAddress) != 0;
            FUZZ_CHECK(ddram || i + 8 < stream.size());
            if (!ddram) {
                i += 8; // a slot's rows
                continue;
            }
            for (std::size_t j = i + 1; j < stream.size() && stream[j].data; ++j, ++sent)
                FUZZ_CHECK(stream[j].value != 0);
        }
    FUZZ_CHECK(sent == written);

    const std::string preview = core::DotPreview(plan);
    std::size_t lines = 0;
    for (const char c : preview)
        lines += c == '\n' ? 1 : 0;
    FUZZ_CHECK(lines == static_cast<std::size_t>(geometry.rows * 9 - 1));
    return 0;
}
