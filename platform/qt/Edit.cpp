#include "platform/Edit.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace platform {

// QLineEdit's own maxLength truncates text that is already longer and resets
// the selection whenever it is set. Every change the user makes passes through
// a validator instead: it finds what was inserted, drops the characters the
// filter refuses and cuts the insertion to what the limit leaves room for.
// Deleting is always allowed, so text longer than a later limit stays editable.
class TEdit::EntryGuard : public QValidator {
public:
    explicit EntryGuard(TEdit& edit) : edit_(edit) {}

    // The line edit validates text it already holds, so what it showed before
    // the edit is kept here, from its textChanged.
    void Shown(const QString& text) { shown_ = text; }

    State validate(QString& input, int& cursor) const override {
        if (edit_.showing_)
            return Acceptable;
        const QString& before = shown_;
        // The insertion ends at the caret; what follows the caret is kept text.
        qsizetype suffix = input.size() - cursor;
        if (suffix < 0 || suffix > before.size() || !before.endsWith(QStringView(input).right(suffix)))
            suffix = 0;
        qsizetype prefix = 0;
        const qsizetype prefixLimit = std::min<qsizetype>(cursor, before.size() - suffix);
        while (prefix < prefixLimit && before[prefix] == input[prefix])
            ++prefix;

        QString inserted;
        for (char32_t codePoint : QStringView(input).mid(prefix, cursor - prefix).toUcs4())
            if (!edit_.accepts_ || edit_.accepts_(codePoint))
                inserted += QString::fromUcs4(&codePoint, 1);
        if (edit_.maxLength_ > 0) {
            const qsizetype room = std::max<qsizetype>(0, edit_.maxLength_ - (prefix + suffix));
            if (inserted.size() > room)
                inserted.truncate(room);
        }
        // Nothing of a typed or pasted insertion is left: refusing the edit
        // makes the line edit undo it, the selection it replaced included.
        if (inserted.isEmpty() && cursor > prefix)
            return Invalid;
        input = input.left(prefix) + inserted + input.right(suffix);
        cursor = static_cast<int>(prefix + inserted.size());
        return Acceptable;
    }

private:
    TEdit& edit_;
    QString shown_;
};

TEdit::TEdit(TComponent* owner) : TControl(owner, qt::Wrap(new QLineEdit)), guard_(std::make_unique<EntryGuard>(*this)) {
    auto* line = qt::As<QLineEdit>(*this);
    line->setValidator(guard_.get());
    QObject::connect(line, &QLineEdit::textChanged, [this](const QString& text) {
        guard_->Shown(text);
        if (!showing_)
            TakeUserText(FromQString(text));
    });
}

TEdit::~TEdit() {
    if (auto* line = qt::As<QLineEdit>(*this))
        line->setValidator(nullptr);
}

void TEdit::ShowText(const String& text) {
    showing_.During([&] { qt::As<QLineEdit>(*this)->setText(ToQString(text)); });
}

} // namespace platform
