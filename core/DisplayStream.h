#pragma once
// What a firmware sends a planned display after the controller's
// initialisation (function set, display on, clear): the CGRAM glyphs and the
// text, as bytes marked command or data, as a C array, and as calls of the
// Arduino LiquidCrystal library.
//
// The stream of a controller: for each slot it uses, in slot order, the
// command 0x40 | (slot << 3) and the slot's 8 rows as data; then for each run
// (core/DisplayGeometry.h) that has text, the command 0x80 | its address and
// the codes of its written cells as data. Cells the text does not reach are
// not sent: a cleared display holds spaces there. A 40x4 has a stream for each
// of its two controllers.
//
// Worked example: 16x2 on the Cyrillic generator, rows "Да" and "" :
//     {0, 0x80}, {1, 0xE0}, {1, 0x61}
// with the glyph ° (U+00B0) drawn as ".##../#..#./#..#./.##../...../...../...../....."
// and the rows "20°":
//     {0, 0x40}, {1, 0x0C}, {1, 0x12}, {1, 0x12}, {1, 0x0C}, and four {1, 0x00},
//     {0, 0x80}, {1, 0x32}, {1, 0x30}, {1, 0x08}
// The C array of it (CommandStreamC) is
//     static const unsigned char display_stream[][2] = {
//         {0, 0x40}, {1, 0x0C}, ... /* CGRAM slot 0: U+00B0 ° */
//         {0, 0x80}, {1, 0x32}, {1, 0x30}, {1, 0x08}, /* row 1 at 0x00 */
//     };
// and the Arduino calls (ArduinoCalls)
//     byte glyph0[8] = {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}; // U+00B0 °
//     lcd.createChar(0, glyph0);
//     lcd.setCursor(0, 0); // row 1 at 0x00
//     lcd.print("20\x08");

#include "core/DisplayPlan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace core {

struct TStreamByte {
    bool data; // the RS line: false a command, true data
    std::uint8_t value;
    friend bool operator==(const TStreamByte&, const TStreamByte&) = default;
};

// One stream per controller, the first controller first.
std::vector<std::vector<TStreamByte>> CommandStreams(const TDisplayPlan& plan);

// The streams as C99: a comment saying what the pairs mean, then per
// controller `static const unsigned char NAME[][2]` of {rs, byte} pairs, a
// slot or a run a source line, named display_stream, or display_stream_e1 and
// display_stream_e2 on a 40x4 (its enable lines E1 and E2). A controller with
// nothing to send gets a comment in place of its array, since C has no empty
// array. Plain ASCII but the characters named in comments (UTF-8).
std::string CommandStreamC(const TDisplayPlan& plan);

// The same as statements for setup() after LiquidCrystal's begin(), which the
// first comment names with its arguments: a byte array and createChar per
// slot, then setCursor and print of the escaped codes per run, with
// setRowOffsets first where the line addresses differ from the ones begin()
// sets. On a 40x4 two objects, lcd1 and lcd2, one on each enable line.
std::string ArduinoCalls(const TDisplayPlan& plan);

} // namespace core
