#pragma once
// A single-line text entry with its caption above it.

#include "platform/Edit.h"
#include "platform/Label.h"

namespace platform {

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
