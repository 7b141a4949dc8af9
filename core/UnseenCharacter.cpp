/*
 * Tells whether a code point shows as nothing on its own, by fixed code-point ranges plus
 * IsCombiningMark.
 */
#include "core/UnseenCharacter.h"

#include "core/Composition.h"

namespace core {

bool IsUnseen(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F) || IsCombiningMark(c);
}

} // namespace core
