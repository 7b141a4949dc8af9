#include "platform/ComboBox.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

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
        QObject::connect(this, &QComboBox::currentIndexChanged, [this](int index) {
            if (!owner_.showing_)
                owner_.UserChoseItem(index);
        });
        QObject::connect(lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
            // Editing the text by hand means the text no longer names the chosen item.
            if (!completing_)
                DropChoiceKeepingText();
            owner_.UserEditedText(FromQString(text));
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Backspace) {
            QComboBox::keyPressEvent(event);
            DropChoiceKeepingText();
            return;
        }
        if (IsTypedCharacter(*event) && Complete(event->text()))
            return;
        QComboBox::keyPressEvent(event);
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
            owner_.UserEditedText(FromQString(itemText));
            return true;
        }
        return false;
    }

    // Qt's combo box empties its text when no item is chosen; put it back.
    void DropChoiceKeepingText() {
        if (currentIndex() == -1) {
            owner_.UserChoseItem(-1);
            return;
        }
        KeepingField(*this, [this] { setCurrentIndex(-1); });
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
