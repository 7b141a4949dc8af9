// A control's hint shows on hover only while ShowHint is on.

#include "platform/ComboBox.h"
#include "platform/Image.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

TEST(Hint, ShowsOnlyWhileShowHintIsOn) {
    TComboBox combo(nullptr);
    combo.SetHint("Номер порта");
    EXPECT_EQ(combo.Widget()->toolTip(), "");
    combo.SetShowHint(true);
    EXPECT_EQ(combo.Widget()->toolTip(), "Номер порта");
    combo.SetHint("другой");
    EXPECT_EQ(combo.Widget()->toolTip(), "другой");
    combo.SetShowHint(false);
    EXPECT_EQ(combo.Widget()->toolTip(), "");

    TImage image(nullptr);
    image.SetShowHint(true); // on, but with no hint set
    EXPECT_EQ(image.Widget()->toolTip(), "");
}
