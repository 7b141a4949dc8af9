#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core::utf8 {

// Decodes the character that starts at `position` and moves `position` past it.
// Strict: an overlong form, a surrogate (U+D800..U+DFFF), a value above U+10FFFF,
// a stray continuation byte, a lead byte C0, C1 or F5..FF and a sequence cut off
// by the end of the text all give nullopt, and `position` is then left unchanged.
// `position` must be less than text.size().
std::optional<char32_t> DecodeNext(std::string_view text, std::size_t& position);

// Appends the UTF-8 form of `codePoint`. A value that is not a Unicode scalar
// value (a surrogate or above U+10FFFF) is written as U+FFFD, so the output is
// always valid UTF-8.
void Append(std::string& out, char32_t codePoint);

} // namespace core::utf8
