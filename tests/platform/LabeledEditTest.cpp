// TLabeledEdit: the caption sits above the edit, left-aligned, 3 pixels clear of it.

#include "ShownForm.h"

#include "platform/LabeledEdit.h"

using namespace platform;

TEST_F(ShownForm, LabeledEditCaptionSitsAboveAndFollowsTheEdit) {
    auto* edit = Place<TLabeledEdit>(321, 104, 64, 21);
    edit->EditLabel().SetCaption("Общ. катод");
    edit->SetLabelSize(69, 13);
    ShowActive();
    const TLabel* label = &edit->EditLabel();
    EXPECT_TRUE(driver::IsShown(label));
    EXPECT_EQ(driver::ShownText(label), "Общ. катод");
    EXPECT_EQ(driver::ShownBounds(label), (driver::TBounds{321, 88, 69, 13}));
    // On the form itself, not inside the edit or another control.
    const TPoint onForm = driver::ToScreen(form.get(), {321, 88});
    EXPECT_EQ(driver::ToScreen(label, {0, 0}), onForm);

    edit->SetBounds(10, 50, 64, 21);
    EXPECT_EQ(driver::ShownBounds(label), (driver::TBounds{10, 34, 69, 13}));
}
