#pragma once
// The four commands. Each takes the arguments after its name and returns what
// it prints, or ends with a usage error.

#include <span>
#include <string>

namespace cli {

std::string RunLcd(std::span<const std::string> args);
std::string RunSeg(std::span<const std::string> args);
std::string RunDigits(std::span<const std::string> args);
std::string RunGlyphs(std::span<const std::string> args);

} // namespace cli
