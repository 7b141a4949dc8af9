#include "platform/ComboBox.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

namespace platform {

// Qt's stock completer fills in text without choosing the item and inserts a
// new item on Return, so the completion is done here, key by key.
class TComboBox::View : public QComboBox {
public:
    explicit View(TComboBox& owner) : owner_(owner) {
        // Editable through a field of our own: the combo box gives a field
        // that has no completer a completer on its item model, a third of
        // what the combo box costs, ten times at start, only for it to be
        // taken off below. This field has a stand-in, which completes
        // nothing, for as long as that takes.
        auto* field = new QLineEdit;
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

    static bool IsTypedCharacter(const QKeyEvent& event) {
        const auto commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        return !event.text().isEmpty() && event.text().front().isPrint() &&
               !(event.modifiers() & commands);
    }

    // Makes the item the user's edit named the combo box's own current one.
    // Its text is the field's, so Qt leaves the field, its caret and its undo
    // steps alone. For none the current one stays as it was: Qt would empty
    // the field, and writing it back would lose the undo steps.
    void Follow(int index) {
        if (index >= 0 && index != currentIndex())
            owner_.showing_.During([&] { setCurrentIndex(index); });
    }

    TComboBox& owner_;
};

TComboBox::TComboBox(TComponent* owner) : TControl(owner, qt::Wrap(new View(*this))) {
    items_.OnChange([this] { ItemsChanged(); });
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
