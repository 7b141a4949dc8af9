/*
 * Keeps eight port bits that ApplySelectors sets from segment states, packs them into the
 * common-cathode byte, and formats that byte or its complement as binary, decimal or hexadecimal
 * text. Both result fields go through Format, differing only in whether the byte is complemented.
 */
#include "core/SegmentCoder.h"

#include "core/HexByte.h"

namespace core {

namespace {

// Writes digits lowest first into a three-place buffer, enough for 255, then reverses them: 205
// yields '5', '0', '2' and then "205". The do-while gives "0" for 0.
std::string DecimalText(std::uint8_t value) {
    char digits[3];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value = static_cast<std::uint8_t>(value / 10);
    } while (value != 0);

    std::string text;
    while (count > 0)
        text.push_back(digits[--count]);
    return text;
}

} // namespace

void TSegmentCoder::ApplySelectors(const SegmentStates& segmentState,
                                   const SlotBits& selectedSlotBit) {
    for (int slot = 0; slot < SegmentSlotCount; ++slot) {
        const int bit = selectedSlotBit[slot];
        // A selector naming no bit 0..7 is skipped, leaving that port bit as it was.
        if (bit < 0 || bit >= static_cast<int>(portBits.size()))
            continue;
        // Normalised so that PortBits stays 0 or 1 whatever a caller passes as "lit".
        portBits[bit] = segmentState[slot] != 0 ? 1 : 0;
    }
}

// Bit i adds portBits[i] << i, so bits 0 and 2 set give 5.
std::uint8_t TSegmentCoder::ComputeCode() const {
    unsigned code = 0;
    for (std::size_t bit = 0; bit < portBits.size(); ++bit)
        code |= static_cast<unsigned>(portBits[bit]) << bit;
    return static_cast<std::uint8_t>(code);
}

std::optional<std::string> TSegmentCoder::FormatCathode(int numberSystem) const {
    return Format(numberSystem, false);
}

std::optional<std::string> TSegmentCoder::FormatAnode(int numberSystem) const {
    return Format(numberSystem, true);
}

const PortBitArray& TSegmentCoder::PortBits() const {
    return portBits;
}

// For an 8-bit value, 255 - cathode equals flipping all eight bits: cathode 5 gives anode 250,
// shown as "0xFA".
std::optional<std::string> TSegmentCoder::Format(int numberSystem, bool complemented) const {
    const std::uint8_t cathode = ComputeCode();
    const std::uint8_t code = complemented ? static_cast<std::uint8_t>(255 - cathode) : cathode;

    switch (numberSystem) {
    case NumberSystemBinary: {
        std::string text;
        text.reserve(portBits.size());
        // Counts down from bit 7 and flips each digit when complemented, so cathode 5 prints
        // "00000101" and its anode "11111010".
        for (std::size_t bit = portBits.size(); bit-- > 0;) {
            const bool set = (portBits[bit] != 0) != complemented;
            text.push_back(set ? '1' : '0');
        }
        return text;
    }
    case NumberSystemDecimal:
        return DecimalText(code);
    case NumberSystemHexadecimal: {
        std::string text = "0x";
        AppendHexByte(text, code);
        return text;
    }
    default:
        return std::nullopt;
    }
}

} // namespace core
