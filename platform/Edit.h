#pragma once
// Single-line text entry, and the same with a caption above it.

#include "platform/Control.h"
#include "platform/Label.h"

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

    std::vector<TNativeWidget*> FocusWidgets() const override { return {Widget()}; }

protected:
    void ShowText(const String& text) override;

private:
    class EntryGuard;
    std::unique_ptr<EntryGuard> guard_;
    int maxLength_ = 0;
    std::function<bool(char32_t)> accepts_;
    bool showing_ = false;
};

// The caption sits above the edit, left-aligned with it, 3 pixels clear of it.
class TLabeledEdit : public TEdit {
public:
    explicit TLabeledEdit(TComponent* owner);
    std::string_view ClassName() const override { return "TLabeledEdit"; }

    TLabel& EditLabel() { return *editLabel_; }
    // Places the caption, which follows the edit when it moves.
    void SetLabelSize(int width, int height);

protected:
    void ParentChanged() override;
    void BoundsChanged() override;

private:
    static constexpr int LabelSpacing = 3;
    TLabel* editLabel_; // owned by this edit, so it is no component of the form
};

} // namespace platform
