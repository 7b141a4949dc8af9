#include "platform/Edit.h"

#include "platform/EntryRule.h"
#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"
#include "platform/qt/UndoStep.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>
#include <QValidator>

#include <limits>
#include <optional>
#include <utility>

namespace platform {

namespace {

// The line edit of a TEdit. Undo and redo give back text the entry held
// before, so its guard lets them pass: this edit says when one is under way.
// After every event, and after the menu's Undo, Redo and Paste, it calls
// AfterInput, for the guard to finish what an edit left to do: once the line
// edit is done with it, never from an event it sends itself while busy (it
// asks the input method about the caret in the middle of a paste).
class EntryLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    bool Restoring() const { return restoring_; }
    std::function<void()> AfterInput;
    // Whether the entry refuses all of a typed text, before the line edit takes it.
    std::function<bool(const QString& typed)> RefusesTyped;

protected:
    bool event(QEvent* event) override {
        bool handled = false;
        Outermost([&] { handled = QLineEdit::event(event); });
        return handled;
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A refused key never reaches the line edit, which would first record
        // it for undo and then drop it again, along with the end of the undo
        // step that a move of the caret before it had made.
        if (Types(*event) && RefusesTyped && RefusesTyped(event->text())) {
            event->accept();
            return;
        }
        Restore(event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo),
                [&] { QLineEdit::keyPressEvent(event); });
    }

    // Dropped text is copied, never moved: the entry may keep less of it than
    // was dropped, or nothing, and a move would take all of it from where it
    // came from. (The entry starts no drags, so every drop comes from elsewhere.)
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
        if (!(event->possibleActions() & Qt::CopyAction))
            return event->ignore();
        QLineEdit::dropEvent(event);
        AsCopy(*event);
        // An undo step of its own, as a paste is, even when all of it was refused.
        EndUndoStep();
    }

    // The standard menu, whose Undo, Redo and Paste run through this edit
    // rather than straight into the line edit's slots. They are known by
    // their texts, as the line edit names them in the language it is shown in.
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

    // A tool tip stays where it was put: once this field's window moves, the
    // notice would point at nothing, so it goes.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move && watched == window()) {
            watched->removeEventFilter(this);
            if (QToolTip::isVisible() && QToolTip::text() == notice_)
                QToolTip::hideText();
        }
        return QLineEdit::eventFilter(watched, event);
    }

public:
    // A tool tip just below the field, at its left end.
    void ShowNotice(const QString& notice) {
        notice_ = notice;
        QToolTip::showText(mapToGlobal(QPoint(0, height())), notice, this);
        window()->installEventFilter(this);
    }

    void EndUndoStep() { qt::EndUndoStep(*this); }

private:
    // A key the line edit would put in as text, as it tells them from commands.
    bool Types(const QKeyEvent& event) const {
        const QString text = event.text();
        if (isReadOnly() || text.isEmpty())
            return false;
        const Qt::KeyboardModifiers modifiers = event.modifiers();
        if (modifiers == Qt::ControlModifier ||
            modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
            return false;
        const QChar first = text.front();
        return first.isPrint() || first.category() == QChar::Other_Format ||
               first.category() == QChar::Other_PrivateUse ||
               (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
    }

    static void AsCopy(QDropEvent& event) {
        if (event.isAccepted())
            event.setDropAction(Qt::CopyAction);
    }

    template <class Edit> void Restore(bool restoring, const Edit& edit) {
        const bool outer = std::exchange(restoring_, restoring);
        edit();
        restoring_ = outer;
    }

    void Reroute(QAction* action, std::function<void()> edit) {
        action->disconnect(this);
        connect(action, &QAction::triggered, this,
                [this, edit = std::move(edit)] { Outermost(edit); });
    }

    // Runs what the user did, then AfterInput, unless it is part of something
    // under way; what AfterInput does itself is part of it too.
    template <class Input> void Outermost(const Input& input) {
        ++depth_;
        input();
        if (depth_ == 1 && AfterInput)
            AfterInput();
        --depth_;
    }

    bool restoring_ = false;
    int depth_ = 0;
    QString notice_;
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

    // Whether all of a text typed at the caret, over the selection if any, is
    // refused; the refusal is then reported as any other.
    bool RefusesTyped(const QString& typed) {
        if (edit_.showing_ || line_.Restoring())
            return false;
        const QString before = line_.text();
        const bool selected = line_.hasSelectedText();
        const int start = selected ? line_.selectionStart() : line_.cursorPosition();
        const int length = selected ? static_cast<int>(line_.selectedText().size()) : 0;
        const QString proposed = QString(before).replace(start, length, typed);
        const TEntryEdit edit = AcceptEntryEdit(Utf16(before), Utf16(proposed),
                                                static_cast<std::size_t>(start + typed.size()),
                                                edit_.accepts_, edit_.maxLength_);
        if (edit.verdict != TEntryVerdict::Refused)
            return false;
        if (refused_.empty())
            refused_ = edit.refused;
        return true;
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
        line_.EndUndoStep();
        line_.setSelection(static_cast<int>(edit.start), static_cast<int>(edit.removedLength));
        line_.insert(FromUtf16(edit.inserted));
        line_.EndUndoStep();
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

    TEdit& edit_;
    EntryLine& line_;
    QString shown_;
    mutable std::optional<TEntryEdit> amendment_;
    mutable std::u16string refused_; // of the edit under way, until it is done
    mutable std::size_t historyUnits_ = 0;
    bool amending_ = false;
};

TEdit::TEdit(TComponent* owner)
    : TControl(owner, qt::Later([this](QWidget* parent) {
                   auto* line = new EntryLine(parent);
                   guard_ = std::make_unique<EntryGuard>(*this, *line);
                   line->setValidator(guard_.get());
                   // The entry rule alone limits the text: the line edit's own limit,
                   // 32767 characters unless set, would cut a longer paste or text of the
                   // program's.
                   line->setMaxLength(std::numeric_limits<int>::max());
                   line->AfterInput = [this] { guard_->AfterInput(); };
                   line->RefusesTyped = [this](const QString& typed) {
                       return guard_->RefusesTyped(typed);
                   };
                   QObject::connect(line, &QLineEdit::textChanged, [this](const QString& text) {
                       guard_->Shown(text);
                       if (!showing_)
                           TakeUserText(FromQString(text));
                   });
                   return line;
               })) {
    Widget()->onMade.push_back([this] { SetReadOnly(Widget()->readOnly); });
}

TEdit::~TEdit() {
    if (auto* line = qt::As<EntryLine>(*this)) {
        line->AfterInput = nullptr;
        line->RefusesTyped = nullptr;
        line->setValidator(nullptr);
    }
}

// A notice points at the field on show; a field not made yet is on no page shown.
void TEdit::ShowBalloonTip(const String& text) {
    if (auto* line = qt::As<EntryLine>(*this))
        line->ShowNotice(ToQString(text));
}

int TEdit::SelStart() const {
    const auto* line = qt::As<QLineEdit>(*this);
    if (!line)
        return 0;
    const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    return static_cast<int>(line->text().left(start).toUcs4().size());
}

void TEdit::ShowText(const String& text) {
    showing_.During([&] { qt::As<QLineEdit>(*this)->setText(ToQString(text)); });
}

} // namespace platform
