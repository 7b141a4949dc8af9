// TLabeledEdit: the caption sits above the edit, left-aligned, 3 pixels clear of it.

#include "QtShownForm.h"

#include "platform/Edit.h"
#include "platform/LabeledEdit.h"
#include "platform/qt/NativeWidget.h"

#include <QLabel>

using platform::qt::WidgetOf;

using namespace platform;

TEST_F(QtShownForm, LabeledEditCaptionSitsAboveAndFollowsTheEdit) {
    auto* edit = Place<TLabeledEdit>(321, 104, 64, 21);
    edit->EditLabel().SetCaption("Общ. катод");
    edit->SetLabelSize(69, 13);
    ShowActive();
    QWidget* label = WidgetOf(edit->EditLabel());
    EXPECT_EQ(label->parentWidget(), WidgetOf(*form));
    // The label is 13 high and sits 3 pixels above the edit's top: 104 - 13 - 3 = 88. Its left
    // edge is 321, the same as the edit's.
    EXPECT_EQ(label->geometry(), QRect(321, 88, 69, 13));
    EXPECT_EQ(static_cast<QLabel*>(label)->text(), "Общ. катод");

    edit->SetBounds(10, 50, 64, 21);
    // Moving the edit moves the label with it: 50 - 16 = 34.
    EXPECT_EQ(label->geometry(), QRect(10, 34, 69, 13));
}
