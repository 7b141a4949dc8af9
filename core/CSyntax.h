#pragma once
// LCD codes written as C source, for firmware projects.

#include <string>
#include <string_view>

namespace core {

// The bytes as one C string literal meaning exactly them: printable ASCII as
// itself, `"` `\` and `?` escaped, every other byte as \xHH, and a literal
// closed and reopened (`"\xA8" "a"`) wherever a hex digit follows such an escape.
// The result is plain ASCII, so it survives any source encoding.
std::string CStringLiteral(std::string_view bytes);

// The bytes as a C initialiser list, "{0xA8, 0x70}"; "{}" for none, which C
// takes for no array of unknown size (a caller refuses to give none).
std::string CInitialiserList(std::string_view bytes);

} // namespace core
