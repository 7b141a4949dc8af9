#include "platform/Edit.h"

#include "core/Utf8.h"

namespace platform {

void TEdit::ReportRefused(std::u16string_view refused) {
    if (refused.empty() || !OnRefuse)
        return;
    String utf8;
    for (std::size_t position = 0; position < refused.size(); ++position) {
        char32_t character = refused[position];
        if (character >= 0xD800 && character <= 0xDBFF && position + 1 < refused.size()) {
            const char32_t low = refused[position + 1];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                character = 0x10000 + ((character - 0xD800) << 10) + (low - 0xDC00);
                ++position;
            }
        }
        core::utf8::Append(utf8, character);
    }
    OnRefuse(this, utf8);
}

} // namespace platform
