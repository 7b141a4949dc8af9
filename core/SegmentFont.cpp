/*
 * Turns characters into lit-segment patterns for one seven-segment digit. ShapeOf searches the
 * table for the exact character and maps each of its segment letters to the slot whose name starts
 * with that letter. SegmentsOf retries with the other ASCII case. SegmentsForText makes one digit
 * per drawable character, puts each point or comma in the dp slot of the digit before it, and
 * stops at the first character no row draws.
 */
#include "core/SegmentFont.h"

namespace core {

namespace {

struct TShape {
    char32_t character;
    std::string_view segments; // by name, a to g
};

// The usual shapes; each row draws one character:
//
//     aaa
//    f   b
//     ggg
//    e   c
//     ddd
//
// clang-format off
constexpr TShape Shapes[] = {
    {U'0', "abcdef"},  {U'1', "bc"},     {U'2', "abdeg"},   {U'3', "abcdg"},   {U'4', "bcfg"},
    {U'5', "acdfg"},   {U'6', "acdefg"}, {U'7', "abc"},     {U'8', "abcdefg"}, {U'9', "abcdfg"},
    {U'A', "abcefg"},
    {U'b', "cdefg"},
    {U'C', "adef"},    {U'c', "deg"},
    {U'd', "bcdeg"},
    {U'E', "adefg"},
    {U'F', "aefg"},
    {U'G', "acdef"},
    {U'H', "bcefg"},   {U'h', "cefg"},
    {U'I', "ef"},      {U'i', "e"},
    {U'J', "bcde"},
    {U'L', "def"},
    {U'n', "ceg"},
    {U'o', "cdeg"},
    {U'P', "abefg"},
    {U'q', "abcfg"},
    {U'r', "eg"},
    {U'S', "acdfg"},
    {U't', "defg"},
    {U'U', "bcdef"},   {U'u', "cde"},
    {U'y', "bcdfg"},
    {U'-', "g"},       {U'_', "d"},      {U'=', "dg"},      {U' ', ""},
    {U'°', "abfg"},    // the degree sign: the top square
};
// clang-format on

constexpr std::size_t DpSlot = 7;

std::optional<SegmentStates> ShapeOf(char32_t character) {
    for (const TShape& shape : Shapes) {
        if (shape.character != character)
            continue;
        // Every slot starts off, so a row with no letters (the space) gives a blank digit rather
        // than nullopt; nullopt means only that no row matches.
        SegmentStates states{};
        for (const char name : shape.segments)
            for (std::size_t slot = 0; slot < DpSlot; ++slot)
                if (SegmentNames[slot][0] == name)
                    states[slot] = 1;
        return states;
    }
    return std::nullopt;
}

char32_t OtherCase(char32_t character) {
    if (character >= U'a' && character <= U'z')
        return character - U'a' + U'A';
    if (character >= U'A' && character <= U'Z')
        return character - U'A' + U'a';
    return character;
}

bool IsPoint(char32_t character) {
    return character == U'.' || character == U',';
}

} // namespace

std::optional<SegmentStates> SegmentsOf(char32_t character) {
    if (const auto shape = ShapeOf(character))
        return shape;
    // The exact case is tried first, so 'C' and 'c' each keep their own row, while 'Y' has no row
    // and falls back to the 'y' row.
    return ShapeOf(OtherCase(character));
}

TSegmentText SegmentsForText(std::u32string_view text) {
    TSegmentText result;
    bool pointTaken = true; // no digit yet whose dp a point could light
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index];
        if (IsPoint(character)) {
            // Trace "1.5..": the first point lights the dp of '1' and the second lights the dp of
            // '5'. The third finds pointTaken set and gets a digit of its own, so there are three
            // digits.
            if (pointTaken)
                result.digits.push_back({});
            // back() always exists here, since pointTaken is false only right after a push.
            result.digits.back()[DpSlot] = 1;
            pointTaken = true;
            continue;
        }
        const std::optional<SegmentStates> states = SegmentsOf(character);
        if (!states) {
            // The digits built so far are kept; the index counts points as characters too.
            result.unshown = index;
            return result;
        }
        result.digits.push_back(*states);
        pointTaken = false;
    }
    return result;
}

} // namespace core
