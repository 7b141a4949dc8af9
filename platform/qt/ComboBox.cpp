#include "platform/ComboBox.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace platform {

namespace {

// Qt's combo box rewrites its field whenever its current index changes, and
// writing a field drops the user's selection. The field belongs to the text
// model, which writes it only when the text changes, so around a change of
// the current index the field is put back as it was: text, caret and selection.
template <class Change> void KeepingField(QComboBox& combo, Change change) {
    QLineEdit* line = combo.lineEdit();
    const QString text = line->text();
    const int caret = line->cursorPosition();
    const int start = line->selectionStart();
    const int length = static_cast<int>(line->selectedText().size());
    change();
    if (line->text() == text)
        return;
    line->setText(text);
    if (start < 0)
        line->setCursorPosition(caret);
    else if (caret == start) // selected leftwards: the caret stays at the start
        line->setSelection(start + length, -length);
    else
        line->setSelection(start, length);
}

} // namespace

// Qt's stock completer fills in text without choosing the item and inserts a
// new item on Return, so the completion is done here, key by key.
class TComboBox::View : public QComboBox {
public:
    explicit View(TComboBox& owner) : owner_(owner) {
        setEditable(true);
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
            if (!completing_)
                Follow(owner_.UserChangedText(FromQString(text)));
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        if (IsTypedCharacter(*event) && Complete(event->text()))
            return;
        // The arrow keys go on from the item chosen, or from none.
        if (owner_.ItemIndex() < 0 && currentIndex() >= 0 &&
            (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
             event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown))
            owner_.showing_.During(
                [this] { KeepingField(*this, [this] { setCurrentIndex(-1); }); });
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
    static bool IsTypedCharacter(const QKeyEvent& event) {
        const auto commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        return !event.text().isEmpty() && event.text().front().isPrint() &&
               !(event.modifiers() & commands);
    }

    bool Complete(const QString& typed) {
        QLineEdit* line = lineEdit();
        const QString base =
            (line->hasSelectedText() ? line->text().left(line->selectionStart()) : line->text()) +
            typed;
        for (int item = 0; item < count(); ++item) {
            const QString itemText = this->itemText(item);
            if (!itemText.startsWith(base, Qt::CaseInsensitive))
                continue;
            completing_ = true;
            setCurrentIndex(item);
            line->setText(itemText);
            line->setSelection(static_cast<int>(base.size()),
                               static_cast<int>(itemText.size() - base.size()));
            completing_ = false;
            owner_.UserChangedText(FromQString(itemText));
            return true;
        }
        return false;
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
    bool completing_ = false;
};

TComboBox::TComboBox(TComponent* owner) : TControl(owner, qt::Wrap(new View(*this))) {
    items_.OnChange([this] { ItemsChanged(); });
}

void TComboBox::ItemsChanged() {
    auto* combo = qt::As<QComboBox>(*this);
    if (!combo)
        return;
    showing_.During([&] {
        KeepingField(*combo, [&] {
            // The first item added to an empty combo box becomes its current one.
            combo->addItem(ToQString(items_[items_.Count() - 1]));
            combo->setCurrentIndex(itemIndex_);
        });
    });
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count())
        index = -1;
    itemIndex_ = index;
    if (index >= 0)
        SetText(items_[index]); // shown by the flush, like any text
    auto* combo = qt::As<QComboBox>(*this);
    if (!combo || combo->currentIndex() == index)
        return;
    showing_.During([&] { KeepingField(*combo, [&] { combo->setCurrentIndex(index); }); });
}

void TComboBox::ShowText(const String& text) {
    showing_.During([&] { qt::As<QComboBox>(*this)->setEditText(ToQString(text)); });
}

} // namespace platform
