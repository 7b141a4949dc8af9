#include "core/Cp1251.h"
#include "core/Utf8.h"

#include "SystemIconv.h"

#include <gtest/gtest.h>

#include <string>

namespace cp1251 = core::cp1251;
using testing_support::SystemIconv;

namespace {

std::string ByteText(int byte) {
    return std::string(1, static_cast<char>(byte));
}

// The system's table for one byte. Windows' own table gives 0x98, which the
// code page leaves undefined, the C1 control U+0098, as it does for every
// undefined byte of its single-byte code pages; the codec keeps to the code
// page as the C library has it, where 0x98 stands for nothing.
std::optional<std::string> SystemCharacter(int byte) {
    std::optional<std::string> reference = SystemIconv("UTF-8", "WINDOWS-1251", ByteText(byte));
#ifdef _WIN32
    if (byte == 0x98) {
        EXPECT_EQ(reference, "\xC2\x98");
        return std::nullopt;
    }
#endif
    return reference;
}

} // namespace

// The system's table is the reference: every byte must decode to the same
// character, 0x98 must be the one byte both reject, and every character must
// encode back to its byte.
TEST(Cp1251, EveryByteAgreesWithSystemIconv) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        const std::optional<std::string> reference = SystemCharacter(byte);
        const std::optional<char32_t> codePoint =
            cp1251::ToUnicode(static_cast<std::uint8_t>(byte));

        if (!reference) {
            EXPECT_EQ(byte, 0x98) << "iconv leaves an unexpected byte undefined";
            EXPECT_EQ(codePoint, std::nullopt);
            EXPECT_EQ(cp1251::ToUtf8(ByteText(byte)), "\xEF\xBF\xBD");
            continue;
        }
        ASSERT_TRUE(codePoint.has_value());
        std::string ours;
        core::utf8::Append(ours, *codePoint);
        EXPECT_EQ(ours, *reference);
        EXPECT_EQ(cp1251::ToUtf8(ByteText(byte)), *reference);
        EXPECT_EQ(cp1251::FromUnicode(*codePoint), byte);
        EXPECT_EQ(cp1251::FromUtf8(*reference), ByteText(byte));
    }
}

// Beyond the round trip above: no code point outside the 255 characters sneaks in.
TEST(Cp1251, ExactlyTheCharactersOfDefinedBytesAreRepresentable) {
    int representable = 0;
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        const std::optional<std::uint8_t> byte = cp1251::FromUnicode(codePoint);
        EXPECT_EQ(byte.has_value(), cp1251::IsRepresentable(codePoint));
        if (!byte)
            continue;
        ++representable;
        EXPECT_EQ(cp1251::ToUnicode(*byte), codePoint)
            << "code point " << static_cast<unsigned long>(codePoint);
    }
    EXPECT_EQ(representable, 255);
    EXPECT_FALSE(cp1251::IsRepresentable(0x0098)) << "the C1 control U+0098 is not byte 98";
    EXPECT_FALSE(cp1251::IsRepresentable(0x110000));
}

TEST(Cp1251, WholeTextConvertsBothWays) {
    const std::string utf8 = "Привет, Ёё № 5€";
    const std::string bytes = "\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xB8 \xB9 5\x88";
    EXPECT_EQ(cp1251::FromUtf8(utf8), bytes);
    EXPECT_EQ(cp1251::ToUtf8(bytes), utf8);
    EXPECT_EQ(cp1251::FromUtf8(""), std::string());
    EXPECT_EQ(cp1251::ToUtf8(""), "");
}

TEST(Cp1251, TextIsRejectedWholeForOneBadCharacter) {
    struct {
        const char* name;
        std::string utf8;
    } const rows[] = {
        {"Unrepresentable", "Привет 日本"},
        {"UnrepresentableLatin", "caf\xC3\xA9"},
        {"Overlong", "AB\xC0\xB1"},
        {"Surrogate", "A\xED\xA0\x80Z"},
        {"Truncated", "Да\xD0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cp1251::FromUtf8(row.utf8), std::nullopt);
    }
}
