#include "core/Composition.h"

#include <array>

namespace core {

namespace {

struct TCompositionRange {
    char32_t first, last;
};
constexpr std::array<TCompositionRange, 5> CombiningMarkBlocks{{
    {0x0300, 0x036F}, // Combining Diacritical Marks
    {0x1AB0, 0x1AFF}, // Combining Diacritical Marks Extended
    {0x1DC0, 0x1DFF}, // Combining Diacritical Marks Supplement
    {0x20D0, 0x20FF}, // Combining Diacritical Marks for Symbols
    {0xFE20, 0xFE2F}, // Combining Half Marks
}};

struct TComposition {
    char32_t base, mark, composed;
};
// clang-format off
constexpr std::array<TComposition, 4> Compositions{{
    // base    mark     composed
    {U'И', 0x0306, U'Й'},
    {U'и', 0x0306, U'й'},
    {U'Е', 0x0308, U'Ё'},
    {U'е', 0x0308, U'ё'},
}};
// clang-format on

} // namespace

bool IsCombiningMark(char32_t codePoint) {
    for (const TCompositionRange& block : CombiningMarkBlocks)
        if (codePoint >= block.first && codePoint <= block.last)
            return true;
    return false;
}

std::optional<char32_t> Compose(char32_t base, char32_t mark) {
    for (const TComposition& composition : Compositions)
        if (composition.base == base && composition.mark == mark)
            return composition.composed;
    return std::nullopt;
}

} // namespace core
