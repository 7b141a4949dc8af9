// The Windows command line in UTF-8: the expected bytes are written out by
// hand from the Unicode code charts.
#include "cli/Utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Each row sits on a boundary of UTF-8's length classes: one byte below U+0080, two below U+0800,
// three up to U+FFFF outside the surrogates, and four for a pair. A pair stands for 0x10000 +
// (high − 0xD800) × 0x400 + (low − 0xDC00), so D83D DE00 gives 0x10000 + 0x3D × 0x400 + 0x200 =
// 0x1F600.
TEST(CliUtf16, CharactersOfEveryLengthBecomeUtf8) {
    struct {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    } const rows[] = {
        {"Empty", u"", ""},
        {"Ascii", u"lcd --max 8", "lcd --max 8"},
        {"Nul", std::u16string(1, u'\0'), std::string(1, '\0')},
        {"TwoBytes", {0x0414, 0x0430, 0x0451}, "\xD0\x94\xD0\xB0\xD1\x91"},               // Даё
        {"ThreeBytes", {0x2116, 0x20AC, 0xFFFD}, "\xE2\x84\x96\xE2\x82\xAC\xEF\xBF\xBD"}, // №€�
        {"LastBelowSurrogates", {0xD7FF}, "\xED\x9F\xBF"},
        {"FirstAboveSurrogates", {0xE000}, "\xEE\x80\x80"},
        {"Pair", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},      // U+1F600
        {"FirstPair", {0xD800, 0xDC00}, "\xF0\x90\x80\x80"}, // U+10000
        {"LastPair", {0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF"},  // U+10FFFF
        {"PairBetweenLetters", {u'a', 0xD83D, 0xDE00, 0x0416}, "a\xF0\x9F\x98\x80\xD0\x96"},
    };
    for (const auto& row : rows) {
        // One test covers every row, so the trace names the failing row in the message.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cli::Utf16ToUtf8(row.utf16), row.utf8);
    }
}

// A high surrogate must be followed at once by a low one, and a low one must follow a high one.
// Each row breaks this once, at the start, middle or end, and the whole result is then nullopt,
// not a replacement character.
TEST(CliUtf16, UnpairedSurrogatesAreNoText) {
    struct {
        const char* name;
        std::u16string utf16;
    } const rows[] = {
        {"HighAlone", {0xD800}},
        {"HighAtEnd", {u'a', u'b', 0xDBFF}},
        {"HighBeforeLetter", {0xD83D, u'x'}},
        {"HighBeforeHigh", {0xD83D, 0xD83D, 0xDE00}},
        {"LowAlone", {0xDC00}},
        {"LowFirst", {0xDE00, 0xD83D}},
        {"LowAfterPair", {0xD83D, 0xDE00, 0xDE00}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cli::Utf16ToUtf8(row.utf16), std::nullopt);
    }
}

// Going the other way, every LF becomes CRLF even when a CR already comes before it, so "a\r\n"
// gives CR CR LF. Bytes that are no UTF-8, such as a stray 0xFF or a lead byte cut off at the end,
// become U+FFFD instead of failing the text.
TEST(CliUtf16, ConsoleTextIsUtf16WithWindowsLineEnds) {
    struct {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    } const rows[] = {
        {"Empty", "", u""},
        {"Ascii", "cathode 0x3F", u"cathode 0x3F"},
        {"LineEnds", "a\nb\n\n", {u'a', u'\r', u'\n', u'b', u'\r', u'\n', u'\r', u'\n'}},
        {"CarriageReturnStays", "a\r\n", {u'a', u'\r', u'\r', u'\n'}},
        {"Cyrillic", "0xA8(\xD0\x9F)", {u'0', u'x', u'A', u'8', u'(', 0x041F, u')'}}, // П
        {"ThreeBytes", "\xE2\x84\x96\xEF\xBF\xBD", {0x2116, 0xFFFD}},                 // №�
        {"Pair", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},                               // U+1F600
        {"LastPair", "\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},                           // U+10FFFF
        {"StrayByte",
         "a\xFF"
         "b",
         {u'a', 0xFFFD, u'b'}},
        {"CutOffLetter", "\xD0", {0xFFFD}},
        {"Nul", std::string(1, '\0'), std::u16string(1, u'\0')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Unlike Utf16ToUtf8, this returns a plain string with no optional, because bad input is
        // replaced and never rejected.
        EXPECT_EQ(cli::ConsoleText(row.utf8), row.utf16);
    }
}
