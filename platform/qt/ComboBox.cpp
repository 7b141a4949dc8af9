#include "platform/ComboBox.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"
#include "platform/qt/UndoStep.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

namespace platform {

// Qt's stock completer fills in text without choosing the item and inserts a
// new item on Return, so the completion is done here, key by key.
class TComboBox::View : public QComboBox {
public:
    View(TComboBox& owner, QWidget* parent) : QComboBox(parent), owner_(owner) {
        // Editable through a field of our own: the combo box gives a field
        // that has no completer a completer on its item model, a third of
        // what the combo box costs, ten times at start, only for it to be
        // taken off below. This field has a stand-in, which completes
        // nothing, for as long as that takes.
        auto* field = new Field(this);
        field->setCompleter(NoCompleter());
        setLineEdit(field);
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        // Qt gives the focus to a combo box the wheel turns over; then it
        // would take the wheel after all.
        setFocusPolicy(Qt::StrongFocus);
        QObject::connect(this, &QComboBox::currentIndexChanged, [this](int index) {
            if (!owner_.showing_)
                owner_.UserChoseItem(index);
        });
        // Choosing the item the combo box already counts as current, from
        // the list, changes no index but rewrites the field.
        QObject::connect(this, &QComboBox::activated, [this](int index) {
            if (!owner_.showing_)
                owner_.UserChoseItem(index);
        });
        QObject::connect(lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
            if (!owner_.showing_)
                Follow(owner_.UserChangedText(FromQString(text)));
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        if (IsTypedCharacter(*event) && owner_.UserTyped(Utf16(event->text())))
            return;
        // The arrow keys go on from the item chosen, or from none.
        if (owner_.ItemIndex() < 0 &&
            (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
             event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown))
            owner_.ChooseInWidget(-1);
        QComboBox::keyPressEvent(event);
    }

    // Qt's combo box takes the wheel wherever the pointer rests; Windows' only
    // with the keyboard focus, where the user looks. Ignored, the wheel goes
    // to the page, which does nothing with it.
    void wheelEvent(QWheelEvent* event) override {
        if (!hasFocus()) {
            event->ignore();
            return;
        }
        QComboBox::wheelEvent(event);
    }

private:
    // One for every field, as each holds it only until setLineEdit returns;
    // it goes with the application.
    static QCompleter* NoCompleter() {
        static QPointer<QCompleter> none;
        if (!none)
            none = new QCompleter(QCoreApplication::instance());
        return none;
    }

    // The field, which puts in what every paste and drop brings as the combo
    // box takes it (Ctrl+V, Shift+Insert, the context menu, the middle button
    // and a drop alike), as one step to undo.
    class Field : public QLineEdit {
    public:
        using QLineEdit::QLineEdit;

    protected:
        void keyPressEvent(QKeyEvent* event) override {
            if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
                Paste(QClipboard::Clipboard);
                event->accept();
                return;
            }
            QLineEdit::keyPressEvent(event);
        }

        void mouseReleaseEvent(QMouseEvent* event) override {
            if (event->button() == Qt::MiddleButton && !isReadOnly() &&
                QGuiApplication::clipboard()->supportsSelection()) {
                deselect();
                Paste(QClipboard::Selection);
                event->accept();
                return;
            }
            QLineEdit::mouseReleaseEvent(event);
        }

        void contextMenuEvent(QContextMenuEvent* event) override {
            QMenu* menu = createStandardContextMenu();
            // Known by its text, as the line edit names it in the language it is shown in.
            for (QAction* action : menu->actions())
                if (action->text().section(u'\t', 0, 0) == tr("&Paste")) {
                    action->disconnect(this);
                    connect(action, &QAction::triggered, this,
                            [this] { Paste(QClipboard::Clipboard); });
                }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(event->globalPos());
        }

        // A drop is a copy: the field may keep less of the text than was
        // dropped, and a move would take all of it from where it came from.
        void dragEnterEvent(QDragEnterEvent* event) override {
            if (!(event->possibleActions() & Qt::CopyAction))
                return event->ignore();
            QLineEdit::dragEnterEvent(event);
            AsCopy(*event);
        }
        void dragMoveEvent(QDragMoveEvent* event) override {
            if (!(event->possibleActions() & Qt::CopyAction))
                return event->ignore();
            QLineEdit::dragMoveEvent(event);
            AsCopy(*event);
        }
        void dropEvent(QDropEvent* event) override {
            if (!(event->possibleActions() & Qt::CopyAction) || !event->mimeData()->hasText())
                return event->ignore();
            QMimeData pasted;
            pasted.setText(FromUtf16(PastedText(Utf16(event->mimeData()->text()))));
            QDropEvent copy(event->position(), Qt::CopyAction, &pasted, event->buttons(),
                            event->modifiers());
            QLineEdit::dropEvent(&copy);
            event->setAccepted(copy.isAccepted());
            AsCopy(*event);
        }

    private:
        // As the line edit's own paste does, an empty one included: it
        // replaces the selection, if any, by what the combo box takes.
        void Paste(QClipboard::Mode mode) {
            const QString clipboard = QGuiApplication::clipboard()->text(mode);
            if (clipboard.isEmpty() && !hasSelectedText())
                return;
            // A step of its own to undo, as the line edit's paste is; ending
            // the step before it drops the selection, which is put back.
            const int start = selectionStart();
            const auto length = static_cast<int>(selectedText().size());
            qt::EndUndoStep(*this);
            if (length > 0)
                setSelection(start, length);
            insert(FromUtf16(PastedText(Utf16(clipboard))));
            qt::EndUndoStep(*this);
        }

        static void AsCopy(QDropEvent& event) {
            if (event.isAccepted())
                event.setDropAction(Qt::CopyAction);
        }
    };

    static bool IsTypedCharacter(const QKeyEvent& event) {
        const auto commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        return !event.text().isEmpty() && event.text().front().isPrint() &&
               !(event.modifiers() & commands);
    }

    void Follow(int index) {
        owner_.showing_.During([&] { owner_.MarkWidgetItem(index); });
    }

    TComboBox& owner_;
};

TComboBox::TComboBox(TComponent* owner)
    : TControl(owner, qt::Later([this](QWidget* parent) { return new View(*this, parent); })) {
    items_.OnChange([this] { ItemsChanged(); });
    // The items and the choice made before the widget was: the field shows
    // the chosen item's text, the control's, next.
    Widget()->onMade.push_back([this] {
        auto* combo = qt::As<QComboBox>(*this);
        showing_.During([&] {
            for (int item = 0; item < items_.Count(); ++item)
                combo->addItem(ToQString(items_[item]));
            combo->setCurrentIndex(itemIndex_);
        });
    });
}

void TComboBox::ItemsChanged() {
    auto* combo = qt::As<QComboBox>(*this);
    if (!combo)
        return;
    showing_.During([&] {
        KeepingField([&] {
            // The first item added to an empty combo box becomes its current one.
            combo->addItem(ToQString(items_[items_.Count() - 1]));
            combo->setCurrentIndex(itemIndex_);
        });
    });
}

void TComboBox::ShowText(const String& text) {
    showing_.During([&] { qt::As<QComboBox>(*this)->setEditText(ToQString(text)); });
}

int TComboBox::WidgetItemIndex() const {
    return qt::As<QComboBox>(*this)->currentIndex();
}

void TComboBox::SetWidgetItemIndex(int index) {
    qt::As<QComboBox>(*this)->setCurrentIndex(index);
}

// The item's text is the field's, so Qt leaves the field, its caret and its
// undo steps alone. For none the current item stays as it was: Qt would empty
// the field, and writing it back would lose the undo steps.
void TComboBox::MarkWidgetItem(int index) {
    auto* combo = qt::As<QComboBox>(*this);
    if (index >= 0 && index != combo->currentIndex())
        combo->setCurrentIndex(index);
}

TComboBox::TField TComboBox::Field() const {
    const QLineEdit* line = qt::As<QComboBox>(*this)->lineEdit();
    const QString text = line->text();
    const auto caret = static_cast<std::size_t>(line->cursorPosition());
    if (!line->hasSelectedText())
        return {std::u16string(Utf16(text)), caret, caret};
    const auto start = static_cast<std::size_t>(line->selectionStart());
    const auto end = start + static_cast<std::size_t>(line->selectionLength());
    // Selected leftwards, the caret is at the start.
    return {std::u16string(Utf16(text)), caret == start ? end : start, caret};
}

void TComboBox::SetFieldText(std::u16string_view text) {
    qt::As<QComboBox>(*this)->lineEdit()->setText(FromUtf16(text));
}

void TComboBox::ReplaceFieldText(std::u16string_view text) {
    QLineEdit* line = qt::As<QComboBox>(*this)->lineEdit();
    line->selectAll();
    line->insert(FromUtf16(text));
}

void TComboBox::SetFieldSelection(std::size_t anchor, std::size_t caret) {
    QLineEdit* line = qt::As<QComboBox>(*this)->lineEdit();
    if (anchor == caret)
        line->setCursorPosition(static_cast<int>(caret));
    else
        line->setSelection(static_cast<int>(anchor),
                           static_cast<int>(caret) - static_cast<int>(anchor));
}

bool TComboBox::BeginsIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    return QStringView(text).startsWith(QStringView(prefix), Qt::CaseInsensitive);
}

} // namespace platform
