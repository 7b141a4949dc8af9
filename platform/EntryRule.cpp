#include "platform/EntryRule.h"

#include "core/Composition.h"
#include "core/Utf8.h"

#include <algorithm>
#include <limits>
#include <optional>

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

// The length of the character that ends at `end`.
std::size_t PreviousCharacterLength(std::u16string_view text, std::size_t end) {
    return end >= 2 && IsLowSurrogate(text[end - 1]) && IsHighSurrogate(text[end - 2]) ? 2 : 1;
}

std::u16string Utf16Of(char32_t character) {
    if (character < 0x10000)
        return std::u16string(1, static_cast<char16_t>(character));
    character -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (character >> 10)),
            static_cast<char16_t>(0xDC00 + (character & 0x3FF))};
}

// One character as the user sees it, as an edit puts it in: a character with
// the combining marks that follow it, composed where it can be, and a line
// break (CR, LF or CRLF) or a tab as the space that separates words on one line.
struct TCluster {
    std::optional<char32_t> character; // nullopt: a mark that composes into nothing
    std::size_t length = 0;            // in units of the text
};

TCluster ClusterAt(std::u16string_view text, std::size_t position) {
    if (const std::size_t space = SpaceBreakLength(text, position))
        return {U' ', space};
    const auto [first, firstLength] = CharacterAt(text, position);
    TCluster cluster{first, firstLength};
    while (position + cluster.length < text.size()) {
        const auto [mark, markLength] = CharacterAt(text, position + cluster.length);
        if (!core::IsCombiningMark(mark))
            break;
        cluster.length += markLength;
        if (cluster.character)
            cluster.character = core::Compose(*cluster.character, mark);
    }
    return cluster;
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
    // A combining mark put in right after a kept letter it composes with (a
    // breve typed after и) takes that letter into the edit, to compose it.
    if (prefix > 0 && prefix < proposed.size() - suffix) {
        const std::size_t letterStart = prefix - PreviousCharacterLength(before, prefix);
        const char32_t letter = CharacterAt(before, letterStart).first;
        const char32_t mark = CharacterAt(proposed, prefix).first;
        if (core::IsCombiningMark(mark) && core::Compose(letter, mark))
            prefix = letterStart;
    }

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
        const TCluster cluster = ClusterAt(putIn, position);
        const std::u16string_view units = putIn.substr(position, cluster.length);
        position += cluster.length;
        if (!accepts) {
            edit.inserted +=
                cluster.character ? Utf16Of(*cluster.character) : std::u16string(units);
            --room;
        } else if (cluster.character && accepts(*cluster.character)) {
            edit.inserted += Utf16Of(*cluster.character);
            --room;
        } else if (edit.refused.empty()) {
            edit.refused = units;
        }
    }

    if (edit.inserted == putIn) {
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

std::size_t SpaceBreakLength(std::u16string_view text, std::size_t position) {
    const char16_t unit = text[position];
    if (unit == u'\r' && position + 1 < text.size() && text[position + 1] == u'\n')
        return 2;
    return unit == u'\r' || unit == u'\n' || unit == u'\t' ? 1 : 0;
}

std::string Utf8Of(std::u16string_view text) {
    std::string utf8;
    for (std::size_t position = 0; position < text.size();) {
        const auto [character, length] = CharacterAt(text, position);
        core::utf8::Append(utf8, character);
        position += length;
    }
    return utf8;
}

std::u16string Utf16Of(std::string_view utf8) {
    std::u16string text;
    for (std::size_t position = 0; position < utf8.size();) {
        const std::optional<char32_t> character = core::utf8::DecodeNext(utf8, position);
        if (!character)
            ++position;
        text += Utf16Of(character.value_or(U'\uFFFD'));
    }
    return text;
}

} // namespace platform
