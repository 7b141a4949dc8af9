// What only Qt's widgets have of being made: each in its parent's, where it
// takes the parent's font while it is set up, and is never told of a change
// of it afterwards, which costs a combo box or a field a new layout of its
// parts each time.

#include "../ShownForm.h"

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/qt/NativeWidget.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QLineEdit>

using namespace platform;

namespace {

// Counts the font changes told to combo boxes, line edits and multi-line
// fields: while one is being made its class is not yet set up, and it is
// none of them.
class ChangeCounter : public QObject {
public:
    ChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~ChangeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int changes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange &&
            (qobject_cast<QComboBox*>(watched) || qobject_cast<QLineEdit*>(watched) ||
             qobject_cast<QAbstractScrollArea*>(watched)))
            ++changes;
        return false;
    }
};

} // namespace

using WidgetMaking = ShownForm;

TEST_F(WidgetMaking, FieldsMadeOnAFormWithItsOwnFontAreToldOfNoFontChange) {
    form->SetFont(TFont{"Liberation Sans", -11, true, clGreen});
    ChangeCounter counter;
    auto* combo = Place<TComboBox>(10, 10, 40, 21);
    combo->Items().Add("0");
    auto* edit = Place<TEdit>(10, 40, 80, 21);
    auto* memo = Place<TMemo>(10, 70, 200, 80);
    ShowActive();
    EXPECT_EQ(counter.changes, 0);
    for (const TControl* control :
         {static_cast<const TControl*>(combo), static_cast<const TControl*>(edit),
          static_cast<const TControl*>(memo)}) {
        const QWidget* widget = qt::WidgetOf(*control);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(QFontInfo(widget->font()).bold()) << control->ClassName();
        EXPECT_EQ(widget->palette().color(QPalette::Text), QColor(0, 128, 0))
            << control->ClassName();
    }
}
