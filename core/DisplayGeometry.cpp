/*
 * Looks a module up by name in the DisplayGeometries table, and checks that a run of cells stays
 * inside one line of a controller's display memory.
 */
#include "core/DisplayGeometry.h"

namespace core {

namespace {

struct TMemoryLine {
    int first, last;
};

constexpr TMemoryLine OneLineMemory{0x00, 0x4F};
constexpr std::array<TMemoryLine, 2> TwoLineMemory{{{0x00, 0x27}, {0x40, 0x67}}};

} // namespace

std::optional<TDisplayGeometry> GeometryNamed(std::string_view name) {
    for (const TDisplayGeometry& geometry : DisplayGeometries)
        if (geometry.name == name)
            return geometry;
    return std::nullopt;
}

bool RunFits(const TDisplayGeometry& geometry, std::uint8_t address, int width) {
    // The run's last cell: 20x4's third run at 14 with 20 cells ends at 27 and fits, but started
    // at 15 it would end at 28, past 00..27.
    const int last = address + width - 1;
    if (geometry.oneLineMode)
        return address >= OneLineMemory.first && last <= OneLineMemory.last;
    for (const TMemoryLine& line : TwoLineMemory)
        if (address >= line.first && last <= line.last)
            return true;
    return false;
}

} // namespace core
