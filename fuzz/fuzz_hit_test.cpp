// The glyph picker's hit test with any points: the frame is only ever one of
// the 30 cells, or the empty frame before the first hit, and it and the code
// follow the last point that lay strictly inside a cell.

#include "FuzzCheck.h"

#include "core/ExtraGlyphTable.h"
#include "core/HexByte.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using core::TExtraGlyphTable;

// The cell whose inside holds the point, worked out here independently.
std::optional<int> CellAt(int x, int y) {
    if (x <= 0 || y <= 0 || x >= 114 || y >= 125)
        return std::nullopt;
    if (x % 19 == 0 || y % 25 == 0)
        return std::nullopt;
    return (y / 25) * 6 + x / 19;
}

bool IsCellFrame(const core::TGlyphFrame& f, int cell) {
    const int c = cell % 6, r = cell / 6;
    return f.x0 == 19 * c && f.x1 == 19 * c + 19 && f.y0 == 25 * r && f.y1 == 25 * r + 25;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TExtraGlyphTable table;
    std::optional<int> chosen;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        int x, y;
        __builtin_memcpy(&x, data + at, sizeof x);
        __builtin_memcpy(&y, data + at + 4, sizeof y);
        // Small values are where the cells are; fold some points into the
        // picture's neighbourhood so the fuzzer reaches them quickly.
        if (data[at] & 1) {
            x = static_cast<int>(static_cast<unsigned>(x) % 140u) - 10;
            y = static_cast<int>(static_cast<unsigned>(y) % 150u) - 10;
        }

        table.HitTest(x, y);
        if (const auto cell = CellAt(x, y))
            chosen = cell;
        const std::uint8_t code = table.Code();
        const core::TGlyphFrame frame = table.Frame();

        if (chosen) {
            FUZZ_CHECK(IsCellFrame(frame, *chosen));
            FUZZ_CHECK(code == TExtraGlyphTable::Cells()[static_cast<std::size_t>(*chosen)].code);
        } else {
            FUZZ_CHECK(frame.x0 == 0 && frame.x1 == 0 && frame.y0 == 0 && frame.y1 == 0);
            FUZZ_CHECK(code == TExtraGlyphTable::Cells()[0].code); // the stored 0 reads as cell 0
        }
        FUZZ_CHECK(code >= 0x7B);
        FUZZ_CHECK(table.Code() == code); // translating again changes nothing
        FUZZ_CHECK(table.CodeText() == " 0x" + core::HexByte(code));
        FUZZ_CHECK(table.PickerSelection().code == code);
    }
    return 0;
}
