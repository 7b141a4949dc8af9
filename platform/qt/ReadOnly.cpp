// The read-only switch of the text fields, apart from the entry's guard,
// which a read-only field never calls on: the user changes nothing there.

#include "platform/Edit.h"
#include "platform/Memo.h"

#include "platform/qt/NativeWidget.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>

namespace platform {

namespace {

// A read-only line edit still moves its caret with the keyboard, for
// shift+arrows to select, but draws none: the user would select from a
// place they cannot see. This draws the caret after the line edit has
// drawn itself, steady, as a read-only plain text edit draws its own, where
// an editable line edit draws it.
class ReadOnlyCaret : public QObject {
public:
    static constexpr const char* Name = "ReadOnlyCaret";

    explicit ReadOnlyCaret(QLineEdit* line) : QObject(line), line_(line) {
        setObjectName(Name);
        line->installEventFilter(this);
        connect(line, &QLineEdit::cursorPositionChanged, line, [line] { line->update(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != line_ || event->type() != QEvent::Paint || !line_->isReadOnly())
            return false;
        line_->removeEventFilter(this);
        static_cast<QObject*>(line_)->event(event);
        line_->installEventFilter(this);
        if (line_->hasFocus() && !line_->hasSelectedText()) {
            // The line edit's cursor rectangle spans 5 pixels either side
            // of the caret, for repainting; the caret is its 6th column, as
            // high as the line of text.
            const QRect around = line_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const int width =
                line_->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, line_);
            QPainter painter(line_);
            painter.fillRect(QRect(around.left() + 5, around.top(), width, around.height() - 1),
                             line_->palette().text());
        }
        return true;
    }

private:
    QLineEdit* line_;
};

} // namespace

// Kept for the widget until it is made; the widget takes it then.
void TEdit::SetReadOnly(bool readOnly) {
    Widget()->readOnly = readOnly;
    auto* line = qt::As<QLineEdit>(*this);
    if (!line || line->isReadOnly() == readOnly)
        return;
    if (!line->findChild<QObject*>(ReadOnlyCaret::Name, Qt::FindDirectChildrenOnly))
        new ReadOnlyCaret(line);
    line->setReadOnly(readOnly);
}

bool TEdit::ReadOnly() const {
    if (const auto* line = qt::As<QLineEdit>(*this))
        return line->isReadOnly();
    return Widget()->readOnly;
}

void TMemo::SetReadOnly(bool readOnly) {
    Widget()->readOnly = readOnly;
    auto* editor = qt::As<QPlainTextEdit>(*this);
    if (!editor)
        return;
    editor->setReadOnly(readOnly);
    // Read-only, a plain text edit selects with the mouse only; with the
    // keyboard too it shows its caret and selects with shift+arrows.
    if (readOnly)
        editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool TMemo::ReadOnly() const {
    if (const auto* editor = qt::As<QPlainTextEdit>(*this))
        return editor->isReadOnly();
    return Widget()->readOnly;
}

} // namespace platform
