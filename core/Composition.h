#pragma once
// Decomposed letters, as some systems and web pages write й and ё: the base
// letter followed by a combining mark. The display knows only precomposed
// letters, so such a pair is composed before it is looked up, and a mark
// that composes into nothing known is no character the display can show.

#include <optional>
#include <string>
#include <string_view>

namespace core {

// A combining mark: the blocks U+0300..U+036F, U+1AB0..U+1AFF, U+1DC0..U+1DFF,
// U+20D0..U+20FF and U+FE20..U+FE2F, whose characters attach to the one before.
bool IsCombiningMark(char32_t codePoint);

// The character that `base` followed by `mark` composes into by Unicode's
// canonical composition (e + U+0301 is é, И + U+0306 is Й), or nullopt.
std::optional<char32_t> ComposeCanonically(char32_t base, char32_t mark);

// The precomposed letter of `base` followed by `mark` where it is one the
// display shows: И and и with the breve U+0306 (Й, й), Е and е with the
// diaeresis U+0308 (Ё, ё). nullopt for every other pair.
std::optional<char32_t> Compose(char32_t base, char32_t mark);

// A character and the marks after it in one spelling, so that two spellings
// of one character compare equal: each mark composed into the character
// before it while Unicode has a composition for them, the rest kept in order
// ("e" U+0301 and "é" are both "é"). Marks are not reordered, so marks of
// different kinds given in another order stay another spelling.
std::u32string Composed(std::u32string_view characterAndMarks);

} // namespace core
