#include "platform/Edit.h"

#include "platform/EntryRule.h"
#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>
#include <QValidator>

#include <optional>
#include <utility>

namespace platform {

namespace {

std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString FromUtf16(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// The line edit of a TEdit. Undo and redo give back text the entry held
// before, so its guard lets them pass: this edit says when one is under way.
// After every event, and after the menu's Undo, Redo and Paste, it calls
// AfterInput, for the guard to finish what an edit left to do.
class EntryLine : public QLineEdit {
public:
    bool Restoring() const { return restoring_; }
    std::function<void()> AfterInput;

protected:
    bool event(QEvent* event) override {
        const bool handled = QLineEdit::event(event);
        InputDone();
        return handled;
    }

    void keyPressEvent(QKeyEvent* event) override {
        Restore(event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo),
                [&] { QLineEdit::keyPressEvent(event); });
    }

    // The standard menu, whose Undo, Redo and Paste run through this edit
    // rather than straight into the line edit's slots. They are known by
    // their texts, as the line edit names them in any language.
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            const QString name = action->text().section(u'\t', 0, 0); // "&Undo\tCtrl+Z"
            if (name == tr("&Undo"))
                Reroute(action, [this] { Restore(true, [this] { undo(); }); });
            else if (name == tr("&Redo"))
                Reroute(action, [this] { Restore(true, [this] { redo(); }); });
            else if (name == tr("&Paste"))
                Reroute(action, [this] { paste(); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

private:
    template <class Edit> void Restore(bool restoring, const Edit& edit) {
        const bool outer = std::exchange(restoring_, restoring);
        edit();
        restoring_ = outer;
    }

    void Reroute(QAction* action, std::function<void()> edit) {
        action->disconnect(this);
        connect(action, &QAction::triggered, this, [this, edit = std::move(edit)] {
            edit();
            InputDone();
        });
    }

    void InputDone() {
        if (AfterInput)
            AfterInput();
    }

    bool restoring_ = false;
};

} // namespace

// QLineEdit's own maxLength truncates text that is already longer and resets
// the selection whenever it is set. Every change the user makes passes through
// this validator instead, which asks the entry rule what to keep of it.
//
// A validator that hands back another text than proposed makes the line edit
// wipe its undo history. So an edit to be amended is refused first, which the
// line edit undoes cleanly, and made again with what is kept, as an edit of its
// own, once the event that made it is done.
class TEdit::EntryGuard : public QValidator {
public:
    EntryGuard(TEdit& edit, EntryLine& line) : edit_(edit), line_(line) {}

    // The line edit validates text it already holds, so what it showed before
    // the edit is kept here, from its textChanged.
    void Shown(const QString& text) { shown_ = text; }

    State validate(QString& input, int& cursor) const override {
        if (edit_.showing_ || amending_ || line_.Restoring())
            return Acceptable;
        TEntryEdit edit =
            AcceptEntryEdit(Utf16(shown_), Utf16(input), static_cast<std::size_t>(cursor),
                            edit_.accepts_, edit_.maxLength_);
        if (refused_.empty())
            refused_ = edit.refused;
        if (edit.verdict == TEntryVerdict::Refused)
            return Invalid;
        const std::size_t putIn = edit.verdict == TEntryVerdict::AsProposed
                                      ? static_cast<std::size_t>(input.size()) +
                                            edit.removedLength -
                                            static_cast<std::size_t>(shown_.size())
                                      : edit.inserted.size();
        historyUnits_ += edit.removedLength + putIn;
        if (edit.verdict == TEntryVerdict::AsProposed)
            return Acceptable;
        amendment_ = std::move(edit);
        return Invalid;
    }

    // Once the event that made an edit is done.
    void AfterInput() {
        Amend();
        if (!refused_.empty())
            edit_.ReportRefused(std::exchange(refused_, {}));
        if (historyUnits_ > HistoryLimit)
            ForgetHistory();
    }

    // Makes an amended edit again, with what is kept, once the line edit has undone it.
    void Amend() {
        if (!amendment_)
            return;
        const TEntryEdit edit = *std::exchange(amendment_, std::nullopt);
        if (line_.text() != shown_) // only on the text the edit was refused on
            return;
        amending_ = true;
        // An undo step of its own, as a paste is.
        EndUndoStep();
        line_.setSelection(static_cast<int>(edit.start), static_cast<int>(edit.removedLength));
        line_.insert(FromUtf16(edit.inserted));
        EndUndoStep();
        amending_ = false;
    }

private:
    // The line edit keeps each character that an edit put in or took out, for
    // undo, until its text is set anew: without a bound, a long session grows
    // without end. Past the bound, undo starts again from the text shown.
    static constexpr std::size_t HistoryLimit = 10000;

    // Setting the text clears the history, and the selection, which is put back.
    void ForgetHistory() {
        historyUnits_ = 0;
        const int caret = line_.cursorPosition();
        const int start = line_.selectionStart(),
                  length = static_cast<int>(line_.selectedText().size());
        edit_.showing_.During([&] { line_.setText(line_.text()); });
        if (length == 0)
            line_.setCursorPosition(caret);
        else if (caret == start)
            line_.setSelection(start + length, -length);
        else
            line_.setSelection(start, length);
    }

    // The line edit ends an undo step whenever the caret moves.
    void EndUndoStep() {
        const int caret = line_.cursorPosition();
        line_.setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
        line_.setCursorPosition(caret);
    }

    TEdit& edit_;
    EntryLine& line_;
    QString shown_;
    mutable std::optional<TEntryEdit> amendment_;
    mutable std::u16string refused_; // of the edit under way, until it is done
    mutable std::size_t historyUnits_ = 0;
    bool amending_ = false;
};

TEdit::TEdit(TComponent* owner) : TControl(owner, qt::Wrap(new EntryLine)) {
    auto* line = qt::As<EntryLine>(*this);
    guard_ = std::make_unique<EntryGuard>(*this, *line);
    line->setValidator(guard_.get());
    line->AfterInput = [this] { guard_->AfterInput(); };
    QObject::connect(line, &QLineEdit::textChanged, [this](const QString& text) {
        guard_->Shown(text);
        if (!showing_)
            TakeUserText(FromQString(text));
    });
}

TEdit::~TEdit() {
    if (auto* line = qt::As<EntryLine>(*this)) {
        line->AfterInput = nullptr;
        line->setValidator(nullptr);
    }
}

void TEdit::ShowBalloonTip(const String& text) {
    auto* line = qt::As<QLineEdit>(*this);
    QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())), ToQString(text), line);
}

void TEdit::ShowText(const String& text) {
    showing_.During([&] { qt::As<QLineEdit>(*this)->setText(ToQString(text)); });
}

} // namespace platform
