#pragma once
// Decomposed letters, as some systems and web pages write й and ё: the base
// letter followed by a combining mark. The display knows only precomposed
// letters, so such a pair is composed before it is looked up, and a mark
// that composes into nothing known is no character the display can show.

#include <optional>

namespace core {

// A combining mark: the blocks U+0300..U+036F, U+1AB0..U+1AFF, U+1DC0..U+1DFF,
// U+20D0..U+20FF and U+FE20..U+FE2F, whose characters attach to the one before.
bool IsCombiningMark(char32_t codePoint);

// The precomposed letter of `base` followed by `mark`, for the Russian letters
// that decompose: И and и with the breve U+0306 (Й, й), Е and е with the
// diaeresis U+0308 (Ё, ё). nullopt for every other pair.
std::optional<char32_t> Compose(char32_t base, char32_t mark);

} // namespace core
