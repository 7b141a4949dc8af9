#include "platform/Memo.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace platform {

namespace {

QPlainTextEdit* Editor(const TControl& control) {
    return qt::As<QPlainTextEdit>(control);
}

// Kept for the widget until it is made; the widget takes them then.
void ShowWrapAndScrollBars(const TControl& control) {
    QPlainTextEdit* editor = Editor(control);
    if (!editor)
        return;
    const TNativeWidget& kept = *control.Widget();
    editor->setLineWrapMode(kept.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    editor->setVerticalScrollBarPolicy(kept.verticalScrollBar);
    editor->setHorizontalScrollBarPolicy(kept.horizontalScrollBar);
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
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override {
        auto* data = new QMimeData;
        data->setText(ExactText(textCursor().selectedText()));
        return data;
    }
};

} // namespace

TMemo::TMemo(TComponent* owner)
    : TControl(owner, qt::Later([this](QWidget* parent) {
                   auto* editor = new View(parent);
                   // Tab moves on to the next control, as in every other field; a plain
                   // text edit would take it as a character and hold the focus for good.
                   editor->setTabChangesFocus(true);
                   QObject::connect(editor, &QPlainTextEdit::textChanged, [this, editor] {
                       if (!showing_)
                           TakeUserText(FromQString(ExactText(editor->document()->toRawText())));
                   });
                   return editor;
               })) {
    Widget()->onMade.push_back([this] {
        ShowWrapAndScrollBars(*this);
        SetReadOnly(Widget()->readOnly);
    });
}

void TMemo::SetWordWrap(bool wrap) {
    Widget()->wordWrap = wrap;
    ShowWrapAndScrollBars(*this);
}

void TMemo::ShowScrollBars(bool vertical, bool horizontal) {
    Widget()->verticalScrollBar = vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    Widget()->horizontalScrollBar = horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    ShowWrapAndScrollBars(*this);
}

// A plain text edit scrolls down by lines and to the right by pixels.
TMemo::TPlace TMemo::Place() const {
    const QPlainTextEdit* editor = Editor(*this);
    const QTextCursor cursor = editor->textCursor();
    return {static_cast<std::size_t>(cursor.anchor()), static_cast<std::size_t>(cursor.position()),
            editor->verticalScrollBar()->value(), editor->horizontalScrollBar()->value()};
}

void TMemo::SetPlace(const TPlace& place) {
    QPlainTextEdit* editor = Editor(*this);
    // The document ends in a paragraph separator no cursor goes past.
    const auto end = static_cast<std::size_t>(editor->document()->characterCount() - 1);
    QTextCursor cursor(editor->document());
    cursor.setPosition(static_cast<int>(std::min(place.anchor, end)));
    cursor.setPosition(static_cast<int>(std::min(place.caret, end)), QTextCursor::KeepAnchor);
    // The caret is put back first: the edit scrolls to show it.
    editor->setTextCursor(cursor);
    editor->verticalScrollBar()->setValue(place.down);
    editor->horizontalScrollBar()->setValue(place.right);
}

void TMemo::WriteText(const String& text) {
    Editor(*this)->setPlainText(ToQString(text));
}

} // namespace platform
