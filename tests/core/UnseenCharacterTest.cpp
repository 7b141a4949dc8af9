// Characters that show as nothing on their own, which messages and notices name by number.

#include "core/UnseenCharacter.h"

#include <gtest/gtest.h>

TEST(UnseenCharacter, ControlCodesSpacesFormatCharactersAndMarks) {
    for (const char32_t c :
         {0x0000, 0x0009, 0x001F, 0x007F, 0x0085, 0x009F, 0x00A0, 0x00AD, 0x0301, 0x1680,  0x2000,
          0x200B, 0x200F, 0x2028, 0x202F, 0x2060, 0x206F, 0x3000, 0xFEFF, 0xFFF9, 0xE0001, 0xE007F})
        EXPECT_TRUE(core::IsUnseen(c)) << std::hex << static_cast<unsigned>(c);
    for (const char32_t c : {0x0020, 0x0021, 0x007E, 0x00A1, 0x00B0, 0x0410, 0x2010, 0x2030, 0x2070,
                             0xFEFE, 0xFFFC, 0xFFFD, 0xE0080, 0x1F600})
        EXPECT_FALSE(core::IsUnseen(c)) << std::hex << static_cast<unsigned>(c);
}
