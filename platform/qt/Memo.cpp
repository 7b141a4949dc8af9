#include "platform/Memo.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

namespace {

QPlainTextEdit* Editor(const TControl& control) {
    return qt::As<QPlainTextEdit>(control);
}

// Qt's plain text turns every no-break space into an ordinary space, so a
// memo holding "0xA0( )" would give the wrong character back. The raw text
// keeps the characters as given; only its line breaks need translating.
QString ExactText(QString raw) {
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return raw;
}

// Copying and dragging give the selected characters exactly as shown.
class View : public QPlainTextEdit {
protected:
    QMimeData* createMimeDataFromSelection() const override {
        auto* data = new QMimeData;
        data->setText(ExactText(textCursor().selectedText()));
        return data;
    }
};

} // namespace

TMemo::TMemo(TComponent* owner) : TControl(owner, qt::Wrap(new View)) {
    QPlainTextEdit* editor = Editor(*this);
    // Tab moves on to the next control, as in every other field; a plain text
    // edit would take it as a character and hold the focus for good.
    editor->setTabChangesFocus(true);
    QObject::connect(editor, &QPlainTextEdit::textChanged, [this, editor] {
        if (!showing_)
            TakeUserText(FromQString(ExactText(editor->document()->toRawText())));
    });
}

void TMemo::SetWordWrap(bool wrap) {
    Editor(*this)->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::ShowScrollBars(bool vertical, bool horizontal) {
    Editor(*this)->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    Editor(*this)->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAlwaysOff);
}

void TMemo::ShowText(const String& text) {
    showing_.During([&] { Editor(*this)->setPlainText(ToQString(text)); });
}

} // namespace platform
