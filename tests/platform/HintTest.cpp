// A control's hint shows on hover only while ShowHint is on.

#include "ShownForm.h"

#include "platform/ComboBox.h"
#include "platform/Image.h"

using namespace platform;

TEST(Hint, ShowsOnlyWhileShowHintIsOn) {
    TComboBox combo(nullptr);
    combo.SetHint("Номер порта");
    EXPECT_EQ(driver::ShownHint(&combo), "");
    combo.SetShowHint(true);
    EXPECT_EQ(driver::ShownHint(&combo), "Номер порта");
    combo.SetHint("другой");
    EXPECT_EQ(driver::ShownHint(&combo), "другой");
    combo.SetShowHint(false);
    EXPECT_EQ(driver::ShownHint(&combo), "");

    TImage image(nullptr);
    image.SetShowHint(true); // on, but with no hint set
    EXPECT_EQ(driver::ShownHint(&image), "");
}

// Resting the pointer on the control brings the hint up; on one whose
// ShowHint is off, none comes.
TEST_F(ShownForm, HintShowsWhenThePointerRestsOnTheControl) {
    auto* combo = Place<TComboBox>(20, 20, 60, 21);
    combo->Items().Add("0");
    combo->SetHint("Номер порта");
    combo->SetShowHint(true);
    auto* quiet = Place<TComboBox>(20, 80, 60, 21);
    quiet->SetHint("не видно");
    ShowActive();

    driver::PointAt(quiet, {10, 10});
    driver::PointAt(quiet, {12, 10});
    driver::Wait(1200);
    EXPECT_EQ(driver::HintOnShow(), "");

    driver::PointAt(combo, {10, 10});
    driver::PointAt(combo, {12, 10});
    EXPECT_TRUE(driver::WaitFor([] { return !driver::HintOnShow().empty(); }));
    EXPECT_EQ(driver::HintOnShow(), "Номер порта");
}
