// The seven-segment path with any selector indices, segment states and number
// systems, refresh after refresh: the port bits against a model of our own,
// and the three kinds of text against the code and each other.

#include "FuzzCheck.h"

#include "core/HexByte.h"
#include "core/SegmentCoder.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each refresh consumes 44 bytes; trailing bytes short of a whole refresh are ignored.
    constexpr std::size_t RefreshSize = 8 + 8 * 4 + 4; // states, selectors, number system
    core::TSegmentCoder coder;
    // Starts all zero and persists across refreshes like the coder, so a bit that no selector
    // names keeps its earlier value; the first check thus expects a fresh coder to be all zero.
    core::PortBitArray model{};
    for (std::size_t at = 0; at + RefreshSize <= size; at += RefreshSize) {
        core::SegmentStates states;
        core::SlotBits selectors;
        int numberSystem;
        __builtin_memcpy(states.data(), data + at, 8);
        __builtin_memcpy(selectors.data(), data + at + 8, 32);
        __builtin_memcpy(&numberSystem, data + at + 40, 4);
        // Mostly values near the items, so that real bit choices are common.
        for (std::size_t slot = 0; slot < 8; ++slot)
            if (states[slot] & 0x80)
                selectors[slot] =
                    static_cast<int>(static_cast<unsigned>(selectors[slot]) % 12u) - 2;
        // Folds to -1..3, so both valid systems and the unformattable ones on either side occur.
        if (states[0] & 0x40)
            numberSystem = static_cast<int>(static_cast<unsigned>(numberSystem) % 5u) - 1;

        coder.ApplySelectors(states, selectors);
        // A selector of 0..7 names the port bit the slot drives; the folded range -2..9 also
        // exercises the ignored ones. Later slots overwrite earlier ones: if slots 0 and 5 both
        // select bit 3 and state 5 is 0, bit 3 ends at 0. Any nonzero state counts as lit.
        for (std::size_t slot = 0; slot < 8; ++slot)
            if (selectors[slot] >= 0 && selectors[slot] <= 7)
                model[static_cast<std::size_t>(selectors[slot])] = states[slot] != 0 ? 1 : 0;
        FUZZ_CHECK(coder.PortBits() == model);

        unsigned expected = 0;
        // Bit i of the code is model[i]; bits 0 and 2 lit give 5.
        for (std::size_t bit = 0; bit < 8; ++bit)
            expected |= static_cast<unsigned>(model[bit]) << bit;
        const std::uint8_t code = coder.ComputeCode();
        FUZZ_CHECK(code == expected);

        const auto cathode = coder.FormatCathode(numberSystem);
        const auto anode = coder.FormatAnode(numberSystem);
        FUZZ_CHECK(cathode.has_value() == anode.has_value());
        // Both texts exist exactly for systems 0 to 2.
        FUZZ_CHECK(cathode.has_value() == (numberSystem >= 0 && numberSystem <= 2));
        if (!cathode)
            continue;
        // The anode value is the complement, so code 5 gives 250.
        const auto anodeCode = static_cast<std::uint8_t>(255 - code);
        switch (numberSystem) {
        case core::NumberSystemBinary:
            FUZZ_CHECK(cathode->size() == 8 && anode->size() == 8);
            for (std::size_t i = 0; i < 8; ++i) {
                // Binary text is written high bit first, so character i shows bit 7-i, and the
                // anode text flips each digit.
                const char bit = model[7 - i] ? '1' : '0';
                FUZZ_CHECK((*cathode)[i] == bit);
                FUZZ_CHECK((*anode)[i] == (bit == '1' ? '0' : '1'));
            }
            break;
        case core::NumberSystemDecimal:
            FUZZ_CHECK(*cathode == std::to_string(code));
            FUZZ_CHECK(*anode == std::to_string(anodeCode));
            break;
        case core::NumberSystemHexadecimal:
            FUZZ_CHECK(*cathode == "0x" + core::HexByte(code));
            FUZZ_CHECK(*anode == "0x" + core::HexByte(anodeCode));
            // Fixes HexByte at two digits, so each text is "0x" plus two characters.
            FUZZ_CHECK(cathode->size() == 4 && anode->size() == 4);
            break;
        }
    }
    return 0;
}
