#pragma once
// Single-line text entry with a length limit and a character filter.

#include "platform/Control.h"
#include "platform/ShowingFlag.h"

#include <functional>
#include <memory>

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

    void Clear() { SetText({}); }

    // Read-only: the user can still put the caret anywhere, select with the
    // mouse and the keyboard and copy, but neither type, paste, cut, delete
    // nor drop; the program's own SetText still shows.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;

    std::vector<TNativeWidget*> FocusWidgets() const override { return {Widget()}; }

protected:
    void ShowText(const String& text) override;

private:
    class EntryGuard;
    std::unique_ptr<EntryGuard> guard_;
    int maxLength_ = 0;
    std::function<bool(char32_t)> accepts_;
    TShowingFlag showing_;
};

} // namespace platform
