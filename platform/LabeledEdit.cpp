/*
 * Keeps the caption LabelSpacing pixels above the edit and left-aligned with it, with the same
 * parent, whenever the edit moves or the caption is resized.
 */
#include "platform/LabeledEdit.h"

namespace platform {

TLabeledEdit::TLabeledEdit(TComponent* owner) : TEdit(owner), editLabel_(new TLabel(this)) {}

void TLabeledEdit::SetLabelSize(int width, int height) {
    // An edit at top 50 with a caption 13 high puts the caption's top at 34.
    editLabel_->SetBounds(Left(), Top() - LabelSpacing - height, width, height);
}

void TLabeledEdit::ParentChanged() {
    editLabel_->SetParent(Parent());
}

void TLabeledEdit::BoundsChanged() {
    TEdit::BoundsChanged();
    editLabel_->SetBounds(Left(), Top() - LabelSpacing - editLabel_->Height(), editLabel_->Width(),
                          editLabel_->Height());
}

} // namespace platform
