#include "SystemIconv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>

namespace testing_support {

std::optional<std::string> SystemIconv(const char* toEncoding, const char* fromEncoding, std::string_view text)
{
    iconv_t converter = iconv_open(toEncoding, fromEncoding);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv_open(" << toEncoding << ", " << fromEncoding << ") failed, errno " << errno;
        return std::nullopt;
    }

    std::string input(text);
    std::string output(input.size() * 4 + 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);

    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
}

std::string Windows1251(std::string_view utf8)
{
    std::optional<std::string> bytes = SystemIconv("WINDOWS-1251", "UTF-8", utf8);
    if (!bytes) {
        ADD_FAILURE() << "test text has no Windows-1251 form: " << utf8;
        return {};
    }
    return *bytes;
}

} // namespace testing_support
