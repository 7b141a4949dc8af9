/*
 * Tests TSegmentCoder, which turns eight segment states into eight port bits through a wiring that
 * names, for each slot, the bit it drives, then reads that byte back as a number and as text. Each
 * test passes a lit pattern and a wiring to ApplySelectors, then reads ComputeCode, PortBits and
 * the cathode and anode texts in binary, decimal and hexadecimal; the anode text is always the
 * complement, 255 minus the code. The coder keeps its port bits from one ApplySelectors call to
 * the next. Several tests therefore apply twice to one coder, to show that a bit no selector names
 * keeps its last value.
 */
#include "core/SegmentCoder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <initializer_list>
#include <string>

using core::InitialSlotBits;
using core::SegmentStates;
using core::SlotBits;
using core::TSegmentCoder;

namespace {

// Slots, named so that test rows read like the digit they draw.
enum Slot { A = 0, G = 1, D = 2, F = 3, B = 4, E = 5, C = 6, Dp = 7 };

// Every listed slot is set to 1 and every other slot stays 0, so Lit({}) is all dark and a slot
// listed twice is simply set twice.
SegmentStates Lit(std::initializer_list<Slot> slots) {
    SegmentStates states{};
    for (const Slot slot : slots)
        states[slot] = 1;
    return states;
}

// Returns the given wiring with one slot's selector changed to `bit`; calls can be nested to
// change several slots.
SlotBits WithSelector(SlotBits bits, Slot slot, int bit) {
    bits[slot] = bit;
    return bits;
}

// One table row: a lit pattern, a wiring, the expected code and its six texts. For DigitOne, b and
// c drive bits 1 and 2 under the initial wiring, so the code is 0b110 = 6, and the anode text is
// 255 - 6 = 249 = 0xF9.
struct TFormattedCase {
    const char* name;
    SegmentStates lit;
    SlotBits selectors;
    int code;
    const char* binaryCathode;
    const char* binaryAnode;
    const char* decimalCathode;
    const char* decimalAnode;
    const char* hexCathode;
    const char* hexAnode;
};

// clang-format off
const TFormattedCase FormattedCases[] = {
    {"StartState", Lit({}), InitialSlotBits, 0, "00000000", "11111111", "0", "255", "0x00", "0xFF"},
    {"DigitZero", Lit({A, B, C, D, E, F}), InitialSlotBits, 63, "00111111", "11000000", "63", "192", "0x3F", "0xC0"},
    {"DigitOne", Lit({B, C}), InitialSlotBits, 6, "00000110", "11111001", "6", "249", "0x06", "0xF9"},
    {"DecimalPointAlone", Lit({Dp}), InitialSlotBits, 128, "10000000", "01111111", "128", "127", "0x80", "0x7F"},
    {"AllOn", Lit({A, G, D, F, B, E, C, Dp}), InitialSlotBits, 255, "11111111", "00000000", "255", "0", "0xFF", "0x00"},
    {"SegmentFAlone", Lit({F}), InitialSlotBits, 32, "00100000", "11011111", "32", "223", "0x20", "0xDF"},
    {"AMovedToBit7DpToBit0", Lit({A}), WithSelector(WithSelector(InitialSlotBits, A, 7), Dp, 0), 128,
     "10000000", "01111111", "128", "127", "0x80", "0x7F"},
};
// clang-format on

class SegmentCoderFormats : public testing::TestWithParam<TFormattedCase> {};

} // namespace

// One refresh from the start state. The texts are asked for before ComputeCode on
// purpose: the formatters must not depend on it having run.
TEST_P(SegmentCoderFormats, GivesCodeAndAllSixTexts) {
    const TFormattedCase& row = GetParam();
    TSegmentCoder coder;
    // In the AMovedToBit7DpToBit0 row, a drives bit 7 and dp drives bit 0. Lit a gives 128, and
    // the dark dp writes 0 into bit 0.
    coder.ApplySelectors(row.lit, row.selectors);

    EXPECT_EQ(coder.FormatCathode(core::NumberSystemBinary), row.binaryCathode);
    EXPECT_EQ(coder.FormatAnode(core::NumberSystemBinary), row.binaryAnode);
    EXPECT_EQ(coder.FormatCathode(core::NumberSystemDecimal), row.decimalCathode);
    EXPECT_EQ(coder.FormatAnode(core::NumberSystemDecimal), row.decimalAnode);
    EXPECT_EQ(coder.FormatCathode(core::NumberSystemHexadecimal), row.hexCathode);
    EXPECT_EQ(coder.FormatAnode(core::NumberSystemHexadecimal), row.hexAnode);
    EXPECT_EQ(coder.ComputeCode(), row.code);
}

// Each case is named after its row's name field, so these names must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SegmentCoderFormats, testing::ValuesIn(FormattedCases),
                         [](const testing::TestParamInfo<TFormattedCase>& info) {
                             return std::string(info.param.name);
                         });

// With the initial wiring slot s drives the bit listed in InitialSlotBits, so every
// one of the 256 segment patterns has a port byte known in advance.
TEST(SegmentCoder, EveryPatternGivesItsPortByteInEveryNumberSystem) {
    // 256 patterns are every combination of the eight port bits.
    for (int pattern = 0; pattern < 256; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        SegmentStates states{};
        for (int slot = 0; slot < core::SegmentSlotCount; ++slot)
            states[slot] = (pattern >> InitialSlotBits[slot]) & 1;
        TSegmentCoder coder;
        coder.ApplySelectors(states, InitialSlotBits);

        std::string binary;
        // Most significant bit first, always eight digits; for example, 6 gives "00000110".
        for (int bit = 7; bit >= 0; --bit)
            binary += ((pattern >> bit) & 1) ? '1' : '0';
        std::string inverted = binary;
        for (char& digit : inverted)
            digit = digit == '1' ? '0' : '1';
        // Eight chars hold "0x", two hex digits and the terminating NUL.
        char hexCathode[8], hexAnode[8];
        std::snprintf(hexCathode, sizeof hexCathode, "0x%02X", pattern);
        // The anode value is the complement; for example, pattern 6 gives 0xF9.
        std::snprintf(hexAnode, sizeof hexAnode, "0x%02X", 255 - pattern);

        EXPECT_EQ(coder.ComputeCode(), pattern);
        EXPECT_EQ(coder.FormatCathode(core::NumberSystemBinary), binary);
        EXPECT_EQ(coder.FormatAnode(core::NumberSystemBinary), inverted);
        EXPECT_EQ(coder.FormatCathode(core::NumberSystemDecimal), std::to_string(pattern));
        EXPECT_EQ(coder.FormatAnode(core::NumberSystemDecimal), std::to_string(255 - pattern));
        EXPECT_EQ(coder.FormatCathode(core::NumberSystemHexadecimal), hexCathode);
        EXPECT_EQ(coder.FormatAnode(core::NumberSystemHexadecimal), hexAnode);
    }
}

// a and dp both name bit 7. The expectations show that slots are applied in index order, so dp,
// slot 7, writes last and its state is what bit 7 keeps.
TEST(SegmentCoder, TwoSelectorsOnOneBitHigherSlotWins) {
    const SlotBits aAndDpOnBit7 = WithSelector(InitialSlotBits, A, 7);
    TSegmentCoder coder;

    coder.ApplySelectors(Lit({A}), aAndDpOnBit7);
    EXPECT_EQ(coder.PortBits()[7], 0) << "dp (slot 7) is dark and applied after a";

    coder.ApplySelectors(Lit({Dp}), aAndDpOnBit7);
    EXPECT_EQ(coder.PortBits()[7], 1) << "dp (slot 7) is lit and applied after a";
}

// Lighting a gives 1; moving a's selector to bit 7 leaves bit 0 unnamed, so it
// keeps its 1 while bit 7 follows dp (dark); the code stays 1 until a selector
// names bit 0 again.
TEST(SegmentCoder, UnnamedBitKeepsLastValue) {
    TSegmentCoder coder;
    coder.ApplySelectors(Lit({A}), InitialSlotBits);
    ASSERT_EQ(coder.ComputeCode(), 1);

    const SlotBits aOnBit7 = WithSelector(InitialSlotBits, A, 7);
    coder.ApplySelectors(Lit({A}), aOnBit7);
    EXPECT_EQ(coder.ComputeCode(), 1);
    EXPECT_EQ(coder.FormatCathode(core::NumberSystemBinary), "00000001");

    coder.ApplySelectors(Lit({}), aOnBit7);
    EXPECT_EQ(coder.ComputeCode(), 1) << "still nobody drives bit 0";

    // b (dark) now names bit 0, leaving bit 1 unnamed at its last value, 0.
    coder.ApplySelectors(Lit({}), WithSelector(aOnBit7, B, 0));
    // Bit 0 now follows b, which is dark, and a and dp on bit 7 are dark, so every bit is 0.
    EXPECT_EQ(coder.ComputeCode(), 0);
}

namespace {
class SegmentCoderSelectorNamingNoBit : public testing::TestWithParam<int> {};
} // namespace

// Each parameter is a bit index outside 0..7.
TEST_P(SegmentCoderSelectorNamingNoBit, LeavesItsSegmentOutAndItsOldBitAlone) {
    const SlotBits aOnNoBit = WithSelector(InitialSlotBits, A, GetParam());

    TSegmentCoder fresh;
    fresh.ApplySelectors(Lit({A}), aOnNoBit);
    // A fresh coder's bit 0 is 0, and the lit a writes nowhere, so the code stays 0.
    EXPECT_EQ(fresh.ComputeCode(), 0) << "a is lit but drives nothing";

    TSegmentCoder coder;
    coder.ApplySelectors(Lit({A}), InitialSlotBits);
    // The first apply set bit 0 to 1 from a. Now a names no bit, so bit 0 keeps that 1, b lights
    // bit 1, and the code is 0b11 = 3.
    coder.ApplySelectors(Lit({B}), aOnNoBit);
    EXPECT_EQ(coder.ComputeCode(), 0b11) << "bit 0 keeps a's last value, b is applied as usual";
}

INSTANTIATE_TEST_SUITE_P(Values, SegmentCoderSelectorNamingNoBit,
                         testing::Values(-1, 8, -5, INT_MIN, INT_MAX),
                         [](const testing::TestParamInfo<int>& info) {
                             // Test names may not contain '-', so negative values are spelled
                             // "Minus…". The value is widened to long long before negating because
                             // negating INT_MIN as an int would overflow; this gives
                             // "Minus2147483648".
                             std::string name =
                                 info.param < 0
                                     ? "Minus" + std::to_string(-static_cast<long long>(info.param))
                                     : std::to_string(info.param);
                             return name;
                         });

TEST(SegmentCoder, UnknownNumberSystemGivesNothingRatherThanEmptyText) {
    TSegmentCoder coder;
    coder.ApplySelectors(Lit({A, Dp}), InitialSlotBits);
    // Each of these values is expected to name no number system, so both formatters return
    // std::nullopt rather than an empty string.
    for (const int numberSystem : {3, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE("number system " + std::to_string(numberSystem));
        EXPECT_EQ(coder.FormatCathode(numberSystem), std::nullopt);
        EXPECT_EQ(coder.FormatAnode(numberSystem), std::nullopt);
    }
}

TEST(SegmentCoder, AnyNonZeroStateCountsAsLitAndPortBitsStayZeroOrOne) {
    SegmentStates states{};
    states[A] = 2;
    states[B] = 0xFF;
    TSegmentCoder coder;
    coder.ApplySelectors(states, InitialSlotBits);

    // The states 2 and 0xFF both count as lit, yet each port bit is stored as exactly 1. a drives
    // bit 0 and b drives bit 1, giving 3.
    EXPECT_EQ(coder.PortBits(), (core::PortBitArray{1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(coder.ComputeCode(), 3);
}
