#pragma once
// Characters that show as nothing when written on their own, so that a
// message or a notice names them by their number ("U+FEFF") instead.

namespace core {

// A control code (C0, DEL, C1), a space other than the plain one, a soft
// hyphen, a zero-width or other format character (the byte-order mark
// U+FEFF, the interlinear annotation marks, the tags U+E0000..U+E007F among
// them) or a combining mark.
bool IsUnseen(char32_t codePoint);

} // namespace core
