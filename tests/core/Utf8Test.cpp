/*
 * Tests core::utf8::DecodeNext and Append. Valid rows cover the first and last code point of each
 * sequence length and both sides of the surrogate gap. Each must decode to its code point, stop
 * right after its bytes and encode back to the same bytes. Malformed rows must return nullopt and
 * leave the position where it was. Append must write the replacement character for values that are
 * not scalar values.
 */
#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The bytes are a C string, so the test rebuilds the NUL row's one-byte string itself.
struct TValidCase {
    const char* name;
    const char* bytes;
    char32_t codePoint;
};

// The first and last value of each sequence length, and letters the program uses.
const TValidCase ValidCases[] = {
    {"Nul", "\x00", 0x0000},
    {"LastOneByte", "\x7F", 0x007F},
    {"FirstTwoByte", "\xC2\x80", 0x0080},
    {"CyrillicCapitalDe", "\xD0\x94", 0x0414},
    {"LastTwoByte", "\xDF\xBF", 0x07FF},
    {"FirstThreeByte", "\xE0\xA0\x80", 0x0800},
    {"NumeroSign", "\xE2\x84\x96", 0x2116},
    {"LastBeforeSurrogates", "\xED\x9F\xBF", 0xD7FF},
    {"FirstAfterSurrogates", "\xEE\x80\x80", 0xE000},
    {"LastThreeByte", "\xEF\xBF\xBF", 0xFFFF},
    {"FirstFourByte", "\xF0\x90\x80\x80", 0x10000},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", 0x10FFFF},
};

struct TMalformedCase {
    const char* name;
    std::string bytes;
};

// For example, C0 80 would spell 0 in two bytes, E0 9F BF spells 0x7FF, which fits in two bytes,
// ED A0 80 is 0xD800, a surrogate, and F4 90 80 80 is 0x110000, one past the last code point.
const TMalformedCase MalformedCases[] = {
    {"OverlongNulTwoByte", "\xC0\x80"},
    {"OverlongTwoByteC1", "\xC1\xBF"},
    {"OverlongNulThreeByte", "\xE0\x80\x80"},
    {"OverlongThreeByteJustBelow800", "\xE0\x9F\xBF"},
    {"OverlongFourByteJustBelow10000", "\xF0\x8F\xBF\xBF"},
    {"FirstHighSurrogate", "\xED\xA0\x80"},
    {"LastLowSurrogate", "\xED\xBF\xBF"},
    {"AboveLastCodePoint", "\xF4\x90\x80\x80"},
    {"LeadF5", "\xF5\x80\x80\x80"},
    {"LeadF8", "\xF8\x88\x80\x80\x80"},
    {"LeadFF", "\xFF"},
    {"StrayContinuation", "\x80"},
    {"TruncatedTwoByte", "\xD0"},
    {"TruncatedThreeByte", "\xE2\x84"},
    {"TruncatedFourByte", "\xF0\x9F\x98"},
    {"ContinuationReplacedByAscii", "\xD0\x41"},
    {"ThreeByteWithAsciiInTheMiddle", "\xE2\x41\x96"},
};

class Utf8Valid : public testing::TestWithParam<TValidCase> {};
class Utf8Malformed : public testing::TestWithParam<TMalformedCase> {};

// Names each generated test after its row.
template <typename Case> std::string RowName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace

TEST_P(Utf8Valid, DecodesAndEncodesBackToTheSameBytes) {
    const TValidCase& row = GetParam();
    // "\x00" is one byte long, so the length cannot come from strlen.
    const std::string bytes = row.codePoint == 0 ? std::string(1, '\0') : std::string(row.bytes);
    // The trailing 'Z' makes the decoder stop after one character rather than at the end of the
    // text.
    const std::string text = bytes + "Z";

    std::size_t position = 0;
    // For example, "\xD0\x94" gives 0x0414 and leaves position at 2.
    EXPECT_EQ(core::utf8::DecodeNext(text, position), row.codePoint);
    EXPECT_EQ(position, bytes.size()) << "stops right after the character";

    std::string encoded;
    core::utf8::Append(encoded, row.codePoint);
    EXPECT_EQ(encoded, bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Valid, testing::ValuesIn(ValidCases), RowName<TValidCase>);

TEST_P(Utf8Malformed, IsRejectedAndPositionStays) {
    // Continuation bytes follow the end of the view, so a decoder that reads past
    // the end of a truncated sequence would find what it wants there.
    const std::string storage = "A" + GetParam().bytes + "\x80\x80\x80";
    // The view ends right after the row's bytes; the extra continuation bytes lie outside it.
    const std::string_view text(storage.data(), 1 + GetParam().bytes.size());
    // Decoding starts after the 'A', so a decoder that moved the position, or reset it to 0, would
    // fail the check below.
    std::size_t position = 1;
    EXPECT_EQ(core::utf8::DecodeNext(text, position), std::nullopt);
    EXPECT_EQ(position, 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Malformed, testing::ValuesIn(MalformedCases),
                         RowName<TMalformedCase>);

TEST(Utf8, AppendWritesReplacementForNonScalarValues) {
    for (const char32_t codePoint :
         {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        std::string encoded;
        core::utf8::Append(encoded, codePoint);
        // EF BF BD is U+FFFD in UTF-8. 0xFFFFFFFF fits in char32_t, so it reaches Append
        // unchanged.
        EXPECT_EQ(encoded, "\xEF\xBF\xBD")
            << "code point " << static_cast<unsigned long>(codePoint);
    }
}
