// A control's hint shows on hover only while ShowHint is on.

#include "platform/ComboBox.h"
#include "platform/Image.h"
#include "platform/qt/NativeWidget.h"

#include <QWidget>

#include <gtest/gtest.h>

using platform::qt::WidgetOf;

using namespace platform;

TEST(Hint, ShowsOnlyWhileShowHintIsOn) {
    TComboBox combo(nullptr);
    combo.SetHint("Номер порта");
    EXPECT_EQ(WidgetOf(combo)->toolTip(), "");
    combo.SetShowHint(true);
    EXPECT_EQ(WidgetOf(combo)->toolTip(), "Номер порта");
    combo.SetHint("другой");
    EXPECT_EQ(WidgetOf(combo)->toolTip(), "другой");
    combo.SetShowHint(false);
    EXPECT_EQ(WidgetOf(combo)->toolTip(), "");

    TImage image(nullptr);
    image.SetShowHint(true); // on, but with no hint set
    EXPECT_EQ(WidgetOf(image)->toolTip(), "");
}
