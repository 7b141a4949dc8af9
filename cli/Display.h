#pragma once
// display: a whole module's text planned, drawn as dots or written as the
// bytes a firmware sends it.

#include <span>
#include <string>

namespace cli {

// display [--rom R] [--size S] [--lines ADDR,...] [--glyph C=ART]... [--format F] LINE...
std::string RunDisplay(std::span<const std::string> args);

} // namespace cli
