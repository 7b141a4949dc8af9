#pragma once
// Segment names and wirings as the command line gives them, and the window's
// two result texts for them.

#include "core/SegmentCoder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cli {

// The slot of a segment name ("a".."g", "dp"), as the window numbers its selectors.
std::optional<std::size_t> SlotOf(std::string_view name);

// "abcdef", "dp", "" ...: the letters a-g and the token dp in any order.
core::SegmentStates ParseSegments(std::string_view command, std::string_view segments);

// --wiring "a=0,b=1,...": every segment on a bit of its own; none given: the
// window's starting wiring.
core::SlotBits ParseWiring(std::string_view command, const std::optional<std::string>& wiring);

// The cathode and anode texts of lit segments on a wiring, in a number system.
std::pair<std::string, std::string> SegmentCodes(const core::SegmentStates& states,
                                                 const core::SlotBits& wiring, int numberSystem);

// "a=0,b=1,...": the wiring as --wiring takes it, the segments in letter order.
std::string WiringText(const core::SlotBits& bits);

} // namespace cli
