#pragma once
// Single-line text entry with a length limit and a character filter.

#include "platform/Control.h"
#include "platform/ShowingFlag.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;
    std::string_view ClassName() const override { return "TEdit"; }

    // 0: no limit. A limit stops typing and pasting beyond it; it never
    // shortens text already there, and setting the limit in force changes nothing.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength < 0 ? 0 : maxLength; }

    // Characters the user may enter; others are dropped from typing and pasting.
    // Accepts everything until set.
    void SetCharFilter(std::function<bool(char32_t)> accepts) { accepts_ = std::move(accepts); }

    // After a change of the user's from which the filter dropped characters,
    // with the first of them (UTF-8, a letter with its combining marks).
    std::function<void(TObject* sender, const String& refused)> OnRefuse;

    // A short notice pointing at the edit, which neither takes the focus nor
    // waits for an answer, and goes by itself: a balloon tip on Windows, a tool tip on Qt.
    // It goes too when the edit's window moves, which would leave it pointing at nothing.
    void ShowBalloonTip(const String& text);

    void Clear() { SetText({}); }

    // Where the selection starts in the text the edit shows, or the caret
    // when nothing is selected, in characters (code points) from 0 before the first.
    int SelStart() const;

    // Read-only: the user can still put the caret anywhere, select with the
    // mouse and the keyboard and copy, but neither type, paste, cut, delete
    // nor drop; the program's own SetText still shows.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;

    std::vector<TNativeWidget*> FocusWidgets() const override { return {Widget()}; }

protected:
    void ShowText(const String& text) override;
    // Tells OnRefuse of what the filter dropped from an edit, if anything.
    void ReportRefused(std::u16string_view refused);

private:
    class EntryGuard;
    std::unique_ptr<EntryGuard> guard_;
    int maxLength_ = 0;
    std::function<bool(char32_t)> accepts_;
    TShowingFlag showing_;
};

} // namespace platform
