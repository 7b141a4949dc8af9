#include "platform/EntryRule.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character starting at `position`, and its length in units. A surrogate
// without its partner stands for itself, so a filter can refuse it.
std::pair<char32_t, std::size_t> CharacterAt(std::u16string_view text, std::size_t position) {
    const char16_t unit = text[position];
    if (IsHighSurrogate(unit) && position + 1 < text.size() && IsLowSurrogate(text[position + 1]))
        return {0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[position + 1] - 0xDC00u), 2};
    return {unit, 1};
}

std::size_t CharacterCount(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size();
         position += CharacterAt(text, position).second)
        ++count;
    return count;
}

} // namespace

TEntryEdit AcceptEntryEdit(std::u16string_view before, std::u16string_view proposed,
                           std::size_t proposedCaret, const TCharFilter& accepts, int maxLength) {
    const std::size_t shorter = std::min(before.size(), proposed.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == proposed[prefix])
        ++prefix;
    // What the edit puts in ends at the caret or after it, so the shared suffix
    // starts there at the earliest: a character that merely happens to match
    // ("abcd" replaced by a paste ending in "d") belongs to what was put in.
    const std::size_t suffixLimit =
        std::min(shorter, proposed.size() - std::min(proposedCaret, proposed.size()));
    std::size_t suffix = 0;
    while (suffix < suffixLimit &&
           before[before.size() - 1 - suffix] == proposed[proposed.size() - 1 - suffix])
        ++suffix;
    // Where prefix and suffix overlap, the edit only puts in or only takes out,
    // next to the caret: the suffix keeps its length and the prefix the rest.
    if (prefix + suffix > shorter)
        prefix = shorter - suffix;
    // Never split a surrogate pair between the kept text and the edited part.
    if (prefix > 0 && IsHighSurrogate(before[prefix - 1]))
        --prefix;
    if (suffix > 0 && IsLowSurrogate(before[before.size() - suffix]))
        --suffix;

    TEntryEdit edit;
    edit.start = prefix;
    edit.removedLength = before.size() - prefix - suffix;
    const std::u16string_view putIn = proposed.substr(prefix, proposed.size() - prefix - suffix);
    if (putIn.empty()) {
        edit.text = proposed;
        edit.caret = proposedCaret;
        return edit;
    }

    const std::size_t kept =
        CharacterCount(before) - CharacterCount(before.substr(prefix, edit.removedLength));
    std::size_t room = maxLength > 0 ? static_cast<std::size_t>(maxLength)
                                     : std::numeric_limits<std::size_t>::max();
    room = room > kept ? room - kept : 0;
    for (std::size_t position = 0; position < putIn.size() && room > 0;) {
        const auto [character, length] = CharacterAt(putIn, position);
        if (!accepts || accepts(character)) {
            edit.inserted += putIn.substr(position, length);
            --room;
        }
        position += length;
    }

    if (edit.inserted.size() == putIn.size()) {
        edit.text = proposed;
        edit.caret = proposedCaret;
    } else if (edit.inserted.empty()) {
        edit.verdict = TEntryVerdict::Refused;
        edit.text = before;
        edit.caret = prefix;
    } else {
        edit.verdict = TEntryVerdict::Amended;
        edit.text = std::u16string(before.substr(0, prefix)) + edit.inserted +
                    std::u16string(before.substr(before.size() - suffix));
        edit.caret = prefix + edit.inserted.size();
    }
    return edit;
}

} // namespace platform
