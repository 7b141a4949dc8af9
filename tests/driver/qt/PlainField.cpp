// The toolkit's plain field on Qt: a QLineEdit or QPlainTextEdit of Qt's own,
// given its input as the driver gives the program's fields theirs.

#include "driver/Driver.h"

#include "WidgetPicture.h"

#include "platform/qt/NativeWidget.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace driver {

// QPointer turns null when the widget is destroyed, so the destructor's delete does not reach a
// widget its parent has already deleted.
struct TPlainField::TNative {
    QPointer<QWidget> widget;
};

TPlainField::TPlainField(const TControl* like, TBounds place, int maxLength)
    : native_(std::make_unique<TNative>()) {
    QWidget* model = platform::qt::MadeWidget(like);
    QWidget* field = nullptr;
    // The model only chooses the kind: a new Qt widget of the same kind takes the model's text,
    // parent and font.
    if (auto* line = qobject_cast<QLineEdit*>(model)) {
        auto* plain = new QLineEdit(line->text(), line->parentWidget());
        // A maxLength of zero or less leaves QLineEdit's own limit in place.
        if (maxLength > 0)
            plain->setMaxLength(maxLength);
        field = plain;
    } else if (auto* editor = qobject_cast<QPlainTextEdit*>(model)) {
        field = new QPlainTextEdit(editor->toPlainText(), editor->parentWidget());
    } else {
        // On any other model the failure is recorded and no widget is kept.
        ADD_FAILURE() << "not a field: " << (model ? model->metaObject()->className() : "none");
        return;
    }
    field->setFont(model->font());
    // Place is in the parent's coordinates, since the field shares the model's parent.
    field->setGeometry(place.left, place.top, place.width, place.height);
    field->show();
    native_->widget = field;
}

TPlainField::~TPlainField() {
    delete native_->widget.data();
}

void TPlainField::Click(TPoint p) {
    QTest::mouseClick(native_->widget, Qt::LeftButton, {}, QPoint(p.X, p.Y));
}

std::string TPlainField::Text() const {
    if (auto* line = qobject_cast<QLineEdit*>(native_->widget))
        return line->text().toStdString();
    // Any field that is not a QLineEdit was made as a QPlainTextEdit.
    return static_cast<QPlainTextEdit*>(native_->widget.data())->toPlainText().toStdString();
}

platform::TBitmap TPlainField::Picture() const {
    return qt::PictureOf(native_->widget);
}

} // namespace driver
