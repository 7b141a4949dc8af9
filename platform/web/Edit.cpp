#include "platform/Edit.h"

#include "platform/EntryRule.h"
#include "platform/web/NativeWidget.h"

namespace platform {

namespace {

struct TSelection {
    std::size_t start = 0, end = 0;
};

TSelection SelectionOf(int id) {
    int start = 0, end = 0, backward = 0;
    znk_selection(id, &start, &end, &backward);
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(end)};
}

} // namespace

// Every route by which text goes into the field (typing, a paste, a drop, the
// context menu, an input method) comes to the page as a `beforeinput` that
// names what it puts in, before the field takes it. Each is put to the entry
// rule there: let through as it is, stopped, or stopped and made again with
// what the rule keeps, as an insertion of the field's own, which its undo
// takes back as one step. Deletions, undo and redo always stand.
class TEdit::EntryGuard {
public:
    explicit EntryGuard(TEdit& edit) : edit_(edit) {}

    bool Handle(const web::TEvent& event) {
        if (event.type == web::TEventType::Input) {
            if (!edit_.showing_)
                edit_.TakeUserText(web::ValueOf(Id()));
            return false;
        }
        const bool insertion = event.a == 0 || event.a == 4 || event.a == 5;
        if (event.type != web::TEventType::BeforeInput || edit_.showing_ || amending_ || !insertion)
            return false;
        const std::u16string before = Utf16Of(web::ValueOf(Id()));
        const TSelection selection = SelectionOf(Id());
        const std::u16string putIn = Utf16Of(web::TextOf(event));
        if (selection.end > before.size() || selection.start > selection.end)
            return false;
        const std::u16string proposed =
            before.substr(0, selection.start) + putIn + before.substr(selection.end);
        const TEntryEdit edit = AcceptEntryEdit(before, proposed, selection.start + putIn.size(),
                                                edit_.accepts_, edit_.maxLength_);
        if (edit.verdict == TEntryVerdict::Amended) {
            amending_ = true;
            znk_set_selection(Id(), static_cast<int>(edit.start),
                              static_cast<int>(edit.start + edit.removedLength));
            znk_insert_text(Id(), Utf8Of(edit.inserted).c_str());
            amending_ = false;
            edit_.TakeUserText(web::ValueOf(Id()));
        }
        // What the rule kept is a step of its own, as the paste it stands
        // for: the typing that follows is another.
        if (edit.verdict == TEntryVerdict::Amended)
            znk_end_typing_step(Id());
        edit_.ReportRefused(edit.refused);
        return edit.verdict != TEntryVerdict::AsProposed;
    }

private:
    int Id() const { return web::IdOf(edit_); }

    TEdit& edit_;
    bool amending_ = false;
};

TEdit::TEdit(TComponent* owner)
    : TControl(owner, web::Create("edit")), guard_(std::make_unique<EntryGuard>(*this)) {
    web::Listen(*Widget(), "beforeinput input",
                [this](const web::TEvent& event) { return guard_->Handle(event); });
}

TEdit::~TEdit() = default;

void TEdit::ShowBalloonTip(const String& text) {
    znk_show_notice(web::IdOf(*this), text.c_str());
}

int TEdit::SelStart() const {
    const std::u16string text = Utf16Of(web::ValueOf(web::IdOf(*this)));
    const std::size_t start = std::min(SelectionOf(web::IdOf(*this)).start, text.size());
    int characters = 0;
    for (std::size_t i = 0; i < start; ++i)
        if ((text[i] & 0xFC00) != 0xDC00) // a low surrogate ends a character begun before
            ++characters;
    return characters;
}

void TEdit::ShowText(const String& text) {
    showing_.During([&] { znk_set_value(web::IdOf(*this), text.c_str()); });
}

} // namespace platform
