#include "core/Composition.h"

#include "core/LcdTextEncoder.h"

#include <algorithm>
#include <array>
#include <tuple>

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
    char16_t base, mark, composed;
};
// Every composition of a character and one mark of the blocks above; all of
// them lie in the Basic Multilingual Plane.
constexpr TComposition CanonicalCompositions[] = {
#include "core/CanonicalCompositions.inc"
};

constexpr bool SortedByBaseThenMark() {
    for (std::size_t i = 1; i < std::size(CanonicalCompositions); ++i) {
        const TComposition &before = CanonicalCompositions[i - 1],
                           &after = CanonicalCompositions[i];
        if (std::tie(before.base, before.mark) >= std::tie(after.base, after.mark))
            return false;
    }
    return true;
}
static_assert(SortedByBaseThenMark(), "looked up by binary search");

} // namespace

bool IsCombiningMark(char32_t codePoint) {
    for (const TCompositionRange& block : CombiningMarkBlocks)
        if (codePoint >= block.first && codePoint <= block.last)
            return true;
    return false;
}

std::optional<char32_t> ComposeCanonically(char32_t base, char32_t mark) {
    if (base > 0xFFFF || mark > 0xFFFF)
        return std::nullopt;
    const auto key = std::make_tuple(base, mark);
    const auto* found =
        std::lower_bound(std::begin(CanonicalCompositions), std::end(CanonicalCompositions), key,
                         [](const TComposition& row, const auto& k) {
                             return std::make_tuple(char32_t{row.base}, char32_t{row.mark}) < k;
                         });
    if (found == std::end(CanonicalCompositions) || found->base != base || found->mark != mark)
        return std::nullopt;
    return found->composed;
}

std::optional<char32_t> Compose(char32_t base, char32_t mark) {
    const std::optional<char32_t> composed = ComposeCanonically(base, mark);
    if (composed && IsShownAsItself(*composed))
        return composed;
    return std::nullopt;
}

std::u32string Composed(std::u32string_view characterAndMarks) {
    std::u32string composed;
    for (const char32_t c : characterAndMarks) {
        // Only onto the character itself: a mark left standing blocks the ones after it.
        const std::optional<char32_t> onto =
            composed.size() == 1 ? ComposeCanonically(composed.back(), c) : std::nullopt;
        if (onto)
            composed.back() = *onto;
        else
            composed.push_back(c);
    }
    return composed;
}

} // namespace core
