#include "cli/Segments.h"

#include "cli/Messages.h"

#include <array>

namespace cli {

// The slot of a segment name, as the window numbers its selectors.
std::optional<std::size_t> SlotOf(std::string_view name) {
    for (std::size_t slot = 0; slot < core::SegmentNames.size(); ++slot)
        if (core::SegmentNames[slot] == name)
            return slot;
    return std::nullopt;
}

// "abcdef", "dp", "" ...: the letters a-g and the token dp in any order.
// Naming a segment twice lights it all the same.
core::SegmentStates ParseSegments(std::string_view command, std::string_view segments) {
    core::SegmentStates states{};
    for (std::size_t i = 0; i < segments.size();) {
        const std::size_t length = segments.substr(i, 2) == "dp" ? 2 : 1;
        const std::optional<std::size_t> slot = SlotOf(segments.substr(i, length));
        if (!slot)
            Fail(std::string(command) + ": unknown segment " +
                 CharacterName(segments.substr(i, CharacterLength(segments, i))) + " in " +
                 Quoted(segments) + " (segments are a-g and dp)");
        states[*slot] = 1;
        i += length;
    }
    return states;
}

// The window's starting wiring: a on bit 0, b on bit 1, ... dp on bit 7.
core::SlotBits ParseWiring(std::string_view command, const std::optional<std::string>& wiring) {
    if (!wiring)
        return core::InitialSlotBits;

    const std::string prefix = std::string(command) + ": --wiring: ";
    constexpr int Unset = -1;
    core::SlotBits bits;
    bits.fill(Unset);
    std::array<std::optional<std::size_t>, 8> slotOnBit{};

    std::string_view rest = *wiring;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            Fail(prefix + Quoted(item) + " is not segment=bit (e.g. a=0)");
        const std::string_view name = item.substr(0, equals), bitText = item.substr(equals + 1);
        const std::optional<std::size_t> slot = SlotOf(name);
        if (!slot)
            Fail(prefix + "unknown segment " + Quoted(name) + " (segments are a-g and dp)");
        if (bitText.size() != 1 || bitText[0] < '0' || bitText[0] > '7')
            Fail(prefix + "bit " + Quoted(bitText) + " of segment " + std::string(name) +
                 " is not 0-7");
        const int bit = bitText[0] - '0';
        if (bits[*slot] != Unset)
            Fail(prefix + "segment " + std::string(name) + " is given twice");
        if (const auto other = slotOnBit[static_cast<std::size_t>(bit)])
            Fail(prefix + "bit " + std::string(bitText) + " is given to both " +
                 std::string(core::SegmentNames[*other]) + " and " + std::string(name));
        bits[*slot] = bit;
        slotOnBit[static_cast<std::size_t>(bit)] = *slot;

        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    // Each segment in its order a, b, c, d, e, f, g, dp, for a stable message.
    for (const std::string_view name : {"a", "b", "c", "d", "e", "f", "g", "dp"})
        if (bits[*SlotOf(name)] == Unset)
            Fail(prefix + "segment " + std::string(name) +
                 " is left out (give every one of a-g and dp a bit)");
    return bits;
}

// The window's two result texts for lit segments on a wiring, from a fresh coder:
// with every bit named by the wiring, nothing of an earlier state survives.
std::pair<std::string, std::string> SegmentCodes(const core::SegmentStates& states,
                                                 const core::SlotBits& wiring, int numberSystem) {
    core::TSegmentCoder coder;
    coder.ApplySelectors(states, wiring);
    return {*coder.FormatCathode(numberSystem), *coder.FormatAnode(numberSystem)};
}

std::string WiringText(const core::SlotBits& bits) {
    std::string text;
    for (const std::string_view name : {"a", "b", "c", "d", "e", "f", "g", "dp"})
        text += (text.empty() ? "" : ",") + std::string(name) + "=" +
                std::to_string(bits[*SlotOf(name)]);
    return text;
}

} // namespace cli
