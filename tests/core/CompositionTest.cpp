// Decomposed letters: which base and mark make which precomposed letter.

#include "core/Composition.h"

#include <gtest/gtest.h>

#include <optional>

using core::Compose;
using core::IsCombiningMark;

namespace {

constexpr char32_t Breve = 0x0306, Diaeresis = 0x0308, Acute = 0x0301;

struct ComposeRow {
    const char* name;
    char32_t base, mark;
    std::optional<char32_t> composed;
};

class Composition : public ::testing::TestWithParam<ComposeRow> {};

} // namespace

TEST_P(Composition, GivesThePrecomposedLetterOfTheRussianOnesOnly) {
    const ComposeRow& row = GetParam();
    EXPECT_EQ(Compose(row.base, row.mark), row.composed);
}

// The four are the Russian letters whose canonical decomposition is not
// themselves (Unicode's UnicodeData.txt: 0401, 0419, 0439, 0451).
INSTANTIATE_TEST_SUITE_P(
    Pairs, Composition,
    ::testing::Values(ComposeRow{"ShortI", U'и', Breve, U'й'},
                      ComposeRow{"CapitalShortI", U'И', Breve, U'Й'},
                      ComposeRow{"Yo", U'е', Diaeresis, U'ё'},
                      ComposeRow{"CapitalYo", U'Е', Diaeresis, U'Ё'},
                      // Other pairs compose into letters the display has not.
                      ComposeRow{"LatinAWithDiaeresis", U'a', Diaeresis, std::nullopt},
                      ComposeRow{"IeWithBreve", U'е', Breve, std::nullopt},
                      ComposeRow{"IWithAcute", U'и', Acute, std::nullopt},
                      // The Latin look-alikes do not pass for the Russian letters.
                      ComposeRow{"LatinEWithDiaeresis", U'e', Diaeresis, std::nullopt},
                      ComposeRow{"LetterAfterLetter", U'и', U'й', std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CombiningMark, CoversTheBlocksOfMarksAndNothingAround) {
    for (char32_t c :
         {char32_t{0x0300}, Breve, Diaeresis, char32_t{0x036F}, char32_t{0x1AB0}, char32_t{0x1DFF},
          char32_t{0x20D0}, char32_t{0x20FF}, char32_t{0xFE20}, char32_t{0xFE2F}})
        EXPECT_TRUE(IsCombiningMark(c)) << std::hex << static_cast<unsigned>(c);
    for (char32_t c : {char32_t{0x02FF}, char32_t{0x0370}, char32_t{U'й'}, char32_t{U'a'},
                       char32_t{0x1AAF}, char32_t{0x2100}, char32_t{0xFE1F}, char32_t{0xFE30}})
        EXPECT_FALSE(IsCombiningMark(c)) << std::hex << static_cast<unsigned>(c);
}

// Unicode's canonical compositions (UnicodeData.txt and CompositionExclusions.txt).
TEST(CanonicalComposition, ComposesWhatUnicodeComposesAndNothingItExcludes) {
    using core::ComposeCanonically;
    EXPECT_EQ(ComposeCanonically(U'e', Acute), U'é');
    EXPECT_EQ(ComposeCanonically(U'A', 0x030A), U'Å');
    EXPECT_EQ(ComposeCanonically(U'ü', 0x0304), U'ǖ');               // onto a composed letter
    EXPECT_EQ(ComposeCanonically(U'=', 0x0338), U'≠');               // a sign, not only letters
    EXPECT_EQ(ComposeCanonically(0x1F00, 0x0345), char32_t{0x1F80}); // Greek Extended
    EXPECT_EQ(ComposeCanonically(U'и', Breve), U'й');
    EXPECT_EQ(ComposeCanonically(U'x', Acute), std::nullopt);
    // Excluded: a decomposition that starts with a mark (U+0344), one on the
    // exclusion list (U+2ADC).
    EXPECT_EQ(ComposeCanonically(Diaeresis, Acute), std::nullopt);
    EXPECT_EQ(ComposeCanonically(0x2ADD, 0x0338), std::nullopt);
    // Both ends of the table.
    EXPECT_EQ(ComposeCanonically(U'<', 0x0338), U'≮');
    EXPECT_EQ(ComposeCanonically(0x22B5, 0x0338), U'⋭');
    // A mark outside the blocks of combining marks is none (U+30FD U+3099 is
    // U+30FE in Unicode).
    EXPECT_EQ(ComposeCanonically(0x30FD, 0x3099), std::nullopt);
}

TEST(CanonicalComposition, TwoSpellingsOfACharacterComposeAlike) {
    using core::Composed;
    EXPECT_EQ(Composed(U"e\u0301"), U"é");
    EXPECT_EQ(Composed(U"é"), U"é");
    EXPECT_EQ(Composed(U"u\u0308\u0304"), U"ǖ");
    EXPECT_EQ(Composed(U"ü\u0304"), U"ǖ");
    EXPECT_EQ(Composed(U"и\u0306"), U"й");
    // What does not compose stays, and blocks the marks after it.
    EXPECT_EQ(Composed(U"x\u0301"), U"x\u0301");
    EXPECT_EQ(Composed(U"a\u0308\u0308"), U"ä\u0308");
    EXPECT_EQ(Composed(U"x\u0301\u0308"), U"x\u0301\u0308");
}
