#pragma once
// What a single-line entry keeps of an edit, given its character filter and
// length limit. Standard C++ only, so that every backend applies the same rule.
//
// The rule looks at two texts, the one shown before the edit and the one the
// widget proposes after it, and not at how the edit was made: typing, Delete,
// cut, paste, drag and drop, undo and redo all come down to one part of the
// text replaced by another. What is left of the old text around it is kept
// whole; only what the edit puts in is filtered and cut.
//
// Texts are UTF-16, as Qt and Win32 edits hold them; positions count UTF-16
// units. The filter sees whole characters, and the limit counts them.
//
// What an edit puts in is one line of words: a line break (CR, LF or CRLF) or
// a tab in it becomes one space. A letter followed by combining marks is one
// character, composed where the core knows how (и + U+0306 is й); with a
// filter, a mark that composes into nothing is refused with its letter, since
// the letter alone would be another character than the one given.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

using TCharFilter = std::function<bool(char32_t)>;

enum class TEntryVerdict {
    AsProposed, // the edit stands as the widget made it
    Refused,    // nothing of what the edit puts in is kept: the whole edit is undone, a
                // replaced selection included, so a refused key does nothing
    Amended,    // the edit stands with less put in: replace, in the text before it,
                // `removedLength` units from `start` by `inserted`
};

struct TEntryEdit {
    TEntryVerdict verdict = TEntryVerdict::AsProposed;
    std::size_t start = 0;         // where the two texts first differ
    std::size_t removedLength = 0; // of the text before
    std::u16string inserted;       // what is kept of what the edit puts in
    std::u16string text;           // the text to accept
    std::size_t caret = 0;         // where the caret goes: as proposed, or after `inserted`
    std::u16string refused; // the first character the filter refused, as put in; empty if none
};

// The text before and the proposed text share a prefix and a suffix; the part of
// the proposal between them is what the edit puts in, the part of the text
// before between them what it takes out. The proposed caret only settles which
// characters belong where when the texts alone cannot tell: what is put in ends
// at the caret or after it, so the shared suffix starts there at the earliest
// ("abcd" selected and replaced by "ПриветWorld" puts in the whole paste, not
// "ПриветWorl" before a kept "d"), and where prefix and suffix would overlap
// ("ab" to "abab"), the suffix reaches as far as the caret lets it. An undo
// leaves the caret before what it gives back, so for it the suffix is just the
// one the texts share.
//
// What is put in keeps the characters that `accepts` accepts (all, when it is
// empty), cut to the room that `maxLength` leaves beside the kept text (0: no
// limit; a text already longer keeps its length, but gains nothing). An edit
// that puts nothing in, a deletion, always stands.
TEntryEdit AcceptEntryEdit(std::u16string_view before, std::u16string_view proposed,
                           std::size_t proposedCaret, const TCharFilter& accepts, int maxLength);

// The length of the line break (CR, LF or CRLF) or the tab at `position` of
// the text, which an edit puts in as one space; 0 where there is neither.
std::size_t SpaceBreakLength(std::u16string_view text, std::size_t position);

// The UTF-8 form of an entry's UTF-16 text, such as `refused`, read as the
// rule reads it: a surrogate without its partner stands for itself (and
// becomes U+FFFD, as no UTF-8 holds it).
std::string Utf8Of(std::u16string_view text);
// The UTF-16 form of UTF-8 text; a byte that begins no character stands for U+FFFD.
std::u16string Utf16Of(std::string_view utf8);

} // namespace platform
