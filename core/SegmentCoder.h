#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Segment slots: a fixed numbering of the eight segments of the digit. The slot
// is the index into a SegmentStates and into a SlotBits, and the order in which
// the selectors are applied.
inline constexpr int SegmentSlotCount = 8;

// By slot: 0 dark, anything else lit.
using SegmentStates = std::array<std::uint8_t, SegmentSlotCount>;
// By slot: 0..7 names a port bit, anything else none.
using SlotBits = std::array<int, SegmentSlotCount>;
// By port bit 0..7, each 0 or 1.
using PortBitArray = std::array<std::uint8_t, 8>;

// clang-format off
//                                                          slot:  0    1    2    3    4    5    6    7
inline constexpr std::array<std::string_view, SegmentSlotCount> SegmentNames{"a", "g", "d", "f", "b", "e", "c", "dp"};
// The port bit each slot's selector starts on: a drives bit 0, b bit 1, ... g bit 6, dp bit 7.
inline constexpr SlotBits InitialSlotBits{                       0,   6,   3,   5,   1,   4,   2,   7};
// clang-format on

// The values a number-system chooser reports; any other value chooses none.
inline constexpr int NumberSystemBinary = 0;
inline constexpr int NumberSystemDecimal = 1;
inline constexpr int NumberSystemHexadecimal = 2;

// Turns lit segments and the port bit wired to each into the port byte for a
// common-cathode indicator (a set bit lights its segment) and its complement
// for a common-anode one, and writes both as text.
//
// The port bits are state on purpose: a bit that no selector names keeps the
// value it last received, so moving a selector away from a bit does not clear it.
class TSegmentCoder {
public:
    // For slot 0 to 7 in this order: if the slot's selected bit is 0..7, that port
    // bit takes the slot's state (lit as 1, dark as 0); otherwise the slot is left
    // out. When two slots name one bit, the higher slot therefore decides it.
    void ApplySelectors(const SegmentStates& segmentState, const SlotBits& selectedSlotBit);

    // The common-cathode byte: port bit i carries weight 2^i. The common-anode byte
    // is its complement, 255 minus this value.
    std::uint8_t ComputeCode() const;

    // Texts for the two result fields. Binary: eight digits, port bit 7 first,
    // leading zeros kept. Decimal: "0".."255". Hexadecimal: "0x00".."0xFF".
    // Any other number system yields nullopt, meaning "show nothing new", which
    // is not the same as an empty text. The anode text is the cathode text of the
    // complemented byte.
    std::optional<std::string> FormatCathode(int numberSystem) const;
    std::optional<std::string> FormatAnode(int numberSystem) const;

    // All 0 at construction; changed only by ApplySelectors, never cleared.
    const PortBitArray& PortBits() const;

private:
    std::optional<std::string> Format(int numberSystem, bool complemented) const;

    PortBitArray portBits{};
};

} // namespace core
