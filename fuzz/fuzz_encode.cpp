// Encode with any bytes and any length: the output format, its length, the
// code of every entry against a table of our own, and the code buffer.

#include "FuzzCheck.h"

#include "core/HexByte.h"
#include "core/LcdTextEncoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The Russian letters and their LCD codes, written out once more here rather
// than taken from the encoder, so that a slip in the encoder's table shows.
// Windows-1251 byte, LCD code.
constexpr std::uint8_t Letters[66][2] = {
    // clang-format off
    {0xC0, 0x41}, {0xC1, 0xA0}, {0xC2, 0x42}, {0xC3, 0xA1}, {0xC4, 0xE0}, {0xC5, 0x45}, {0xA8, 0xA2},
    {0xC6, 0xA3}, {0xC7, 0xA4}, {0xC8, 0xA5}, {0xC9, 0xA6}, {0xCA, 0x4B}, {0xCB, 0xA7}, {0xCC, 0x4D},
    {0xCD, 0x48}, {0xCE, 0x4F}, {0xCF, 0xA8}, {0xD0, 0x50}, {0xD1, 0x43}, {0xD2, 0x54}, {0xD3, 0xA9},
    {0xD4, 0xAA}, {0xD5, 0x58}, {0xD6, 0xE1}, {0xD7, 0xAB}, {0xD8, 0xAC}, {0xD9, 0xE2}, {0xDA, 0xAD},
    {0xDB, 0xAE}, {0xDC, 0x62}, {0xDD, 0xAF}, {0xDE, 0xB0}, {0xDF, 0xB1},
    {0xE0, 0x61}, {0xE1, 0xB2}, {0xE2, 0xB3}, {0xE3, 0xB4}, {0xE4, 0xE3}, {0xE5, 0x65}, {0xB8, 0xB5},
    {0xE6, 0xB6}, {0xE7, 0xB7}, {0xE8, 0xB8}, {0xE9, 0xB9}, {0xEA, 0xBA}, {0xEB, 0xBB}, {0xEC, 0xBC},
    {0xED, 0xBD}, {0xEE, 0x6F}, {0xEF, 0xBE}, {0xF0, 0x70}, {0xF1, 0x63}, {0xF2, 0xBF}, {0xF3, 0x79},
    {0xF4, 0xE4}, {0xF5, 0x78}, {0xF6, 0xE5}, {0xF7, 0xC0}, {0xF8, 0xC1}, {0xF9, 0xE6}, {0xFA, 0xC2},
    {0xFB, 0xC3}, {0xFC, 0xC4}, {0xFD, 0xC5}, {0xFE, 0xC6}, {0xFF, 0xC7},
    // clang-format on
};

// « » „ “ ” № and the codes of the generator's glyphs of them, likewise.
constexpr std::uint8_t Signs[6][2] = {
    {0xAB, 0xC8}, {0xBB, 0xC9}, {0x84, 0xCA}, {0x93, 0xCB}, {0x94, 0xCB}, {0xB9, 0xCC},
};

std::uint8_t ExpectedCode(std::uint8_t byte) {
    for (const auto& letter : Letters)
        if (letter[0] == byte)
            return letter[1];
    for (const auto& sign : Signs)
        if (sign[0] == byte)
            return sign[1];
    return byte;
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1; // lower case is wrong too
}

// Checks one Encode result against its input and returns nothing: any fault aborts.
void CheckLine(const std::string& line, std::string_view text,
               const core::TLcdTextEncoder& encoder) {
    constexpr std::size_t EntryLength = 9;
    const std::size_t entries = std::min(text.size(), core::TLcdTextEncoder::BufferSize);
    FUZZ_CHECK(line.size() == entries * EntryLength);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::string_view entry = std::string_view(line).substr(i * EntryLength, EntryLength);
        const auto byte = static_cast<std::uint8_t>(text[i]);
        FUZZ_CHECK(entry[0] == '0' && entry[1] == 'x');
        const int high = HexValue(entry[2]), low = HexValue(entry[3]);
        FUZZ_CHECK(high >= 0 && low >= 0);
        const int code = high * 16 + low;
        FUZZ_CHECK(code >= 0 && code <= 255);
        FUZZ_CHECK(code == ExpectedCode(byte));
        FUZZ_CHECK(code == core::TLcdTextEncoder::LcdCode(byte));
        FUZZ_CHECK(entry[4] == '(' && entry[5] == text[i] && entry[6] == ')');
        FUZZ_CHECK(entry[7] == ' ' && entry[8] == ' ');
        FUZZ_CHECK(encoder.LcdCodeBuffer()[i] == code);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The whole input as one text, then split in two and encoded one after the
    // other with the same encoder, as the window does tick after tick.
    core::TLcdTextEncoder whole;
    CheckLine(whole.Encode(input), input, whole);

    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    const std::string_view first = input.substr(0, split), second = input.substr(split);
    core::TLcdTextEncoder encoder;
    CheckLine(encoder.Encode(first), first, encoder);
    const auto afterFirst = encoder.LcdCodeBuffer();
    CheckLine(encoder.Encode(second), second, encoder);
    // Positions beyond the second text keep what the first left; the rest of a
    // fresh buffer stays 0.
    for (std::size_t p = std::min(second.size(), core::TLcdTextEncoder::BufferSize);
         p < core::TLcdTextEncoder::BufferSize; ++p)
        FUZZ_CHECK(encoder.LcdCodeBuffer()[p] == afterFirst[p]);
    for (std::size_t p = std::min(size, core::TLcdTextEncoder::BufferSize);
         p < core::TLcdTextEncoder::BufferSize; ++p)
        FUZZ_CHECK(whole.LcdCodeBuffer()[p] == 0);

    // One entry at any position, inside the buffer or not: the same nine
    // characters, and no write outside the buffer (ASan watches that).
    if (size >= 2) {
        const std::size_t position = static_cast<std::size_t>(data[1]) * 1000003u % 200; // 0..199
        const std::string entry = encoder.EncodeCharacter(position, static_cast<char>(data[0]));
        FUZZ_CHECK(entry.size() == 9);
        FUZZ_CHECK(entry.substr(0, 2) == "0x" &&
                   entry.substr(2, 2) == core::HexByte(ExpectedCode(data[0])));
        if (position >= 1 && position <= core::TLcdTextEncoder::BufferSize)
            FUZZ_CHECK(encoder.LcdCodeBuffer()[position - 1] == ExpectedCode(data[0]));
    }

    // Any item index of the length chooser: one of the six lengths, or the current one.
    if (size >= 8) {
        int index, current;
        __builtin_memcpy(&index, data, sizeof index);
        __builtin_memcpy(&current, data + 4, sizeof current);
        const int length = core::TLcdTextEncoder::LineLengthFor(index, current);
        constexpr int Lengths[6] = {8, 12, 16, 20, 24, 40};
        FUZZ_CHECK(index >= 0 && index < 6 ? length == Lengths[index] : length == current);
    }
    return 0;
}
