/*
 * Checks that HexByte gives two upper-case hex digits for each byte, as printf's %02X does, and
 * that AppendHexByte adds to existing text.
 */
#include "core/HexByte.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(HexByte, EveryByteIsTwoUpperCaseDigits) {
    for (int value = 0; value < 256; ++value) {
        char expected[3];
        std::snprintf(expected, sizeof expected, "%02X", value);
        EXPECT_EQ(core::HexByte(static_cast<std::uint8_t>(value)), expected) << "value " << value;
    }
}

TEST(HexByte, AppendKeepsWhatWasThere) {
    std::string text = "0x";
    core::AppendHexByte(text, 0xA7);
    EXPECT_EQ(text, "0xA7");
}
