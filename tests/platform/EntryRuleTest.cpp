// The entry rule on its own: what an edit keeps, from the texts before and after it.

#include "platform/EntryRule.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Refuses the euro sign, a tab and U+1F601, accepts everything else.
bool Accepts(char32_t c) {
    return c != U'€' && c != U'\t' && c != U'\U0001F601';
}

struct RuleRow {
    const char* name;
    const char16_t* before;
    const char16_t* proposed;
    std::size_t proposedCaret;
    int limit;
    TEntryVerdict verdict;
    const char16_t* text;
    std::size_t caret;
};

class EntryRule : public ::testing::TestWithParam<RuleRow> {};

} // namespace

TEST_P(EntryRule, KeepsWhatTheFilterAndTheLimitAllow) {
    const RuleRow& row = GetParam();
    const TEntryEdit edit =
        AcceptEntryEdit(row.before, row.proposed, row.proposedCaret, Accepts, row.limit);
    EXPECT_EQ(edit.verdict, row.verdict);
    EXPECT_EQ(edit.text, std::u16string(row.text));
    EXPECT_EQ(edit.caret, row.caret);
    if (edit.verdict == TEntryVerdict::Amended) {
        // The amendment, made on the text before, gives the text to accept.
        std::u16string amended(row.before);
        amended.replace(edit.start, edit.removedLength, edit.inserted);
        EXPECT_EQ(amended, edit.text);
        EXPECT_EQ(edit.caret, edit.start + edit.inserted.size());
    }
}

TEST(EntryRuleRefused, NamesTheFirstRefusedCharacterAsPutIn) {
    struct Row {
        const char16_t* proposed;
        const char16_t* refused;
    };
    for (const Row& row : {Row{u"25€C€", u"€"}, Row{u"a\u0308€", u"a\u0308"}, Row{u"x😁", u"😁"},
                           Row{u"abc", u""}, Row{u"a\tb", u""}}) {
        const std::u16string proposed(row.proposed);
        const TEntryEdit edit = AcceptEntryEdit(u"", proposed, proposed.size(), Accepts, 0);
        EXPECT_EQ(edit.refused, std::u16string(row.refused));
    }
    // A mark that composes with nothing before it is a character of its own,
    // for the filter to judge; the kept letter before it stays as it was.
    const auto refusesMarks = [](char32_t c) { return c < 0x0300 || c > 0x036F; };
    const TEntryEdit lone = AcceptEntryEdit(u"аб", u"а\u0308б", 2, refusesMarks, 0);
    EXPECT_EQ(lone.verdict, TEntryVerdict::Refused);
    EXPECT_EQ(lone.text, u"аб");
    EXPECT_EQ(lone.refused, u"\u0308");
    // The limit cuts what would not fit; it refuses nothing.
    EXPECT_EQ(AcceptEntryEdit(u"ab", u"abcd", 4, Accepts, 3).refused, u"");
}

constexpr auto AsProposed = TEntryVerdict::AsProposed;
constexpr auto Refused = TEntryVerdict::Refused;
constexpr auto Amended = TEntryVerdict::Amended;

// One row a line, in columns.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rule, EntryRule,
    ::testing::Values(
        //      name                                     before     proposed       caret limit verdict text         caret
        RuleRow{"TypedCharacterStands",                  u"abc",    u"abXc",           3, 0, AsProposed, u"abXc",       3},
        RuleRow{"RefusedCharacterIsRefused",             u"abc",    u"ab€c",           3, 0, Refused,    u"abc",        2},
        RuleRow{"RefusedOverASelectionKeepsIt",          u"abcd",   u"a€d",            2, 0, Refused,    u"abcd",       1},
        RuleRow{"PasteDropsRefusedCharacters",           u"ad",     u"ab€😁cd",         6, 0, Amended,    u"abcd",       3},
        RuleRow{"PasteCutAtTheEnd",                      u"ab",     u"abXYZ",          5, 4, Amended,    u"abXY",       4},
        RuleRow{"PasteCutInTheMiddle",                   u"ab",     u"aXYZb",          4, 4, Amended,    u"aXYb",       3},
        RuleRow{"NothingFits",                           u"ab",     u"aXb",            2, 2, Refused,    u"ab",         1},
        RuleRow{"DeletingOverTheLimitStands",            u"abcd",   u"acd",            1, 2, AsProposed, u"acd",        1},
        RuleRow{"TextOverTheLimitGainsNothing",          u"abcd",   u"abXcd",          3, 2, Refused,    u"abcd",       2},
        RuleRow{"ReplacingOverTheLimitKeepsItsRoom",     u"abcdef", u"aXYZf",          4, 4, Amended,    u"aXYf",       3},
        RuleRow{"ZeroIsNoLimit",                         u"",       u"0123456789",    10, 0, AsProposed, u"0123456789", 10},
        // Undo puts the caret before what it gives back.
        RuleRow{"UndoOfDeletingTheFirst",                u"bcdef",  u"abcdef",         0, 8, AsProposed, u"abcdef",     0},
        RuleRow{"UndoOfDeletingASelection",              u"abef",   u"abcdef",         2, 8, AsProposed, u"abcdef",     2},
        RuleRow{"UndoOfTypingOverASelection",            u"X",      u"abcdef",         0, 8, AsProposed, u"abcdef",     0},
        // What the texts share by chance belongs to what was put in.
        RuleRow{"PasteOverAllEndingInTheLastKeptLetter", u"abcd",   u"ПриветWorld",   11, 4, Amended,    u"Прив",       4},
        RuleRow{"InsertionBetweenRepeats",               u"ab",     u"abab",           3, 3, Amended,    u"abb",        2},
        RuleRow{"TypedRepeatStaysWhereTheCaretIs",       u"aa",     u"aaa",            1, 0, AsProposed, u"aaa",        1},
        // Characters, not UTF-16 units, are filtered and counted.
        RuleRow{"PairCountsAsOneCharacter",              u"ab",     u"ab😀😀",          6, 3, Amended,    u"ab😀",        4},
        RuleRow{"PairsSharingTheirFirstHalf",            u"a😀",     u"a😁",             3, 0, Refused,    u"a😀",         1},
        // Line breaks and tabs put in separate words by one space each.
        RuleRow{"LineBreaksBecomeSpaces",                u"",       u"a\nb\r\nc\rd",   9, 0, Amended,    u"a b c d",    7},
        RuleRow{"TabBecomesASpace",                      u"",       u"a\tb",           3, 0, Amended,    u"a b",        3},
        RuleRow{"SpaceOfALineBreakCountsForTheLimit",    u"abc",    u"abc\r\nde",      8, 5, Amended,    u"abc d",      5},
        // A decomposed letter is composed; a mark that composes into nothing
        // is refused with its letter.
        RuleRow{"DecomposedShortIIsComposed",            u"",       u"и\u0306од",       4, 0, Amended,    u"йод",        3},
        RuleRow{"DecomposedYoIsComposed",                u"",       u"Е\u0308лка",      5, 0, Amended,    u"Ёлка",       4},
        RuleRow{"ComposedLetterCountsOnceForTheLimit",   u"ab",     u"abи\u0306",       4, 3, Amended,    u"abй",        3},
        RuleRow{"UncomposableMarkGoesWithItsLetter",     u"",       u"xa\u0308y",       4, 0, Amended,    u"xy",         2},
        RuleRow{"MarkAfterAKeptLetterComposesIt",        u"ии",     u"и\u0306и",        2, 0, Amended,    u"йи",         1}),
    [](const ::testing::TestParamInfo<RuleRow>& info) { return std::string(info.param.name); });
// clang-format on
