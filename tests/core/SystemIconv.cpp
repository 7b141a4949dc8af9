/*
 * Converts text between encodings with the operating system's own converter, as a reference for
 * the tests. On Windows, the two known names map to code pages; the text is decoded into UTF-16
 * with MultiByteToWideChar and encoded out with WideCharToMultiByte, and invalid input or any
 * substituted character is rejected. Elsewhere, a single iconv call converts the whole input.
 * Every failure gives nullopt, and an unknown encoding name also records a non-fatal test failure.
 * Windows1251 wraps the converter for test literals.
 */
#include "SystemIconv.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace testing_support {

#ifdef _WIN32

namespace {

// Returns 0 for an unknown name, and SystemIconv takes 0 to mean that no conversion can be made.
UINT CodePage(std::string_view encoding) {
    if (encoding == "UTF-8")
        return CP_UTF8;
    if (encoding == "WINDOWS-1251")
        return 1251;
    ADD_FAILURE() << "no Windows code page for " << encoding;
    return 0;
}

std::optional<std::wstring> ToUtf16(UINT codePage, std::string_view text) {
    // An input length of zero makes MultiByteToWideChar fail, and its 0 would be taken for invalid
    // text, so empty input returns early.
    if (text.empty())
        return std::wstring();
    const int size = static_cast<int>(text.size());
    // The first call, with no buffer, returns the number of UTF-16 units needed.
    // MB_ERR_INVALID_CHARS turns an invalid sequence into a result of 0. The length is passed
    // explicitly, so no terminating NUL is counted.
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length == 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
}

std::optional<std::string> FromUtf16(UINT codePage, std::wstring_view wide) {
    if (wide.empty())
        return std::string();
    // UTF-8 reports what it cannot encode through the flag; a single-byte code
    // page substitutes silently (best fit, then '?') unless asked not to and told.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL substituted = FALSE;
    // For CP_UTF8, WideCharToMultiByte requires the used-default-char pointer to be null, so
    // substitution is only reported for single-byte code pages.
    BOOL* substitutedOut = utf8 ? nullptr : &substituted;
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr,
                                           substitutedOut);
    // `substituted` is set when a character has no form in the code page, such as a letter missing
    // from Windows-1251.
    if (length == 0 || substituted)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, nullptr,
                        substitutedOut);
    return bytes;
}

} // namespace

std::optional<std::string> SystemIconv(const char* toEncoding, const char* fromEncoding,
                                       std::string_view text) {
    // Both names are checked before anything is converted, so an unknown target is reported even
    // for valid input.
    const UINT from = CodePage(fromEncoding), to = CodePage(toEncoding);
    if (from == 0 || to == 0)
        return std::nullopt;
    const std::optional<std::wstring> wide = ToUtf16(from, text);
    if (!wide)
        return std::nullopt;
    return FromUtf16(to, *wide);
}

#else

std::optional<std::string> SystemIconv(const char* toEncoding, const char* fromEncoding,
                                       std::string_view text) {
    iconv_t converter = iconv_open(toEncoding, fromEncoding);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv_open(" << toEncoding << ", " << fromEncoding << ") failed, errno "
                      << errno;
        return std::nullopt;
    }

    std::string input(text);
    // Each input byte gets four bytes of room, plus four more. If the output still runs out, iconv
    // stops with input left over, and the check below returns nullopt.
    std::string output(input.size() * 4 + 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);

    // A result of -1 covers invalid sequences, a sequence cut off at the end, and a full output
    // buffer.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    // outLeft is the room left unused. For example, "Д" in UTF-8 (2 bytes) to Windows-1251 gets 12
    // bytes of room, writes 1 and leaves 11, so the result is resized to 1 byte.
    output.resize(output.size() - outLeft);
    return output;
}

#endif

std::string Windows1251(std::string_view utf8) {
    std::optional<std::string> bytes = SystemIconv("WINDOWS-1251", "UTF-8", utf8);
    if (!bytes) {
        ADD_FAILURE() << "test text has no Windows-1251 form: " << utf8;
        // The empty string returned after the recorded failure lets the test go on to report its
        // own mismatches.
        return {};
    }
    return *bytes;
}

} // namespace testing_support
