// The Windows-1251 codec with any bytes: every conversion either fails as a
// whole or round-trips, and what it writes is always valid UTF-8.

#include "FuzzCheck.h"

#include "core/Cp1251.h"
#include "core/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool IsValidUtf8(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t before = position;
        if (!core::utf8::DecodeNext(text, position))
            return false;
        FUZZ_CHECK(position > before && position <= text.size());
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The input as Windows-1251 bytes: ToUtf8 never fails and gives valid UTF-8;
    // back again it is the same text, unless it holds 0x98, which has no character.
    const std::string utf8 = core::cp1251::ToUtf8(input);
    FUZZ_CHECK(IsValidUtf8(utf8));
    FUZZ_CHECK(utf8.size() >= size && utf8.size() <= 3 * size);
    const auto back = core::cp1251::FromUtf8(utf8);
    if (input.find('\x98') == std::string_view::npos) {
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(*back == input);
    } else {
        FUZZ_CHECK(!back.has_value()); // U+FFFD has no byte
    }

    // The input as UTF-8: converted completely or not at all, and a text that
    // converts comes back unchanged.
    const auto bytes = core::cp1251::FromUtf8(input);
    if (bytes) {
        FUZZ_CHECK(IsValidUtf8(input));
        FUZZ_CHECK(bytes->size() <= size);
        FUZZ_CHECK(core::cp1251::ToUtf8(*bytes) == input);
    }

    // Code points taken from the input, four bytes each: FromUnicode and
    // ToUnicode are inverse wherever either has an answer.
    for (std::size_t at = 0; at + 4 <= size; at += 4) {
        char32_t codePoint;
        __builtin_memcpy(&codePoint, data + at, sizeof codePoint);
        const auto byte = core::cp1251::FromUnicode(codePoint);
        FUZZ_CHECK(byte.has_value() == core::cp1251::IsRepresentable(codePoint));
        if (byte) {
            FUZZ_CHECK(*byte != 0x98);
            const auto again = core::cp1251::ToUnicode(*byte);
            FUZZ_CHECK(again.has_value() && *again == codePoint);
        }
        std::string encoded;
        core::utf8::Append(encoded, codePoint);
        FUZZ_CHECK(IsValidUtf8(encoded));
    }
    for (std::size_t at = 0; at < size; ++at) {
        const auto codePoint = core::cp1251::ToUnicode(data[at]);
        FUZZ_CHECK(codePoint.has_value() == (data[at] != 0x98));
        if (codePoint) {
            FUZZ_CHECK(data[at] >= 0x80 || *codePoint == data[at]); // ASCII stands for itself
            const auto byte = core::cp1251::FromUnicode(*codePoint);
            FUZZ_CHECK(byte.has_value() && *byte == data[at]);
        }
    }
    return 0;
}
