#include "platform/Edit.h"

#include "platform/EntryRule.h"
#include "platform/win32/BalloonTip.h"
#include "platform/win32/DeleteWord.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/Paste.h"
#include "platform/win32/WideText.h"

#include <string>

namespace platform {

namespace {

std::u16string ToUtf16(std::wstring_view text) {
    return {text.begin(), text.end()};
}
std::wstring FromUtf16(std::u16string_view text) {
    return {text.begin(), text.end()};
}

struct Selection {
    DWORD start = 0, end = 0;
};

Selection SelectionOf(HWND edit) {
    Selection selection;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

} // namespace

// Every change the user makes passes the entry rule, which keeps only what
// the filter accepts and what the limit leaves room for, counted in
// characters. Windows' own EM_LIMITTEXT counts UTF-16 units and knows no
// filter, so the edit has no limit of its own.
//
// Typing, pasting (Ctrl+V, Shift+Insert, the context menu) and EM_REPLACESEL,
// nearly every change, are checked before the edit makes them: a refused key
// is never typed, and what is kept of a paste is put in as an edit of its
// own, which Ctrl+Z undoes. Undo gives back text
// the entry held before and always passes. Any other change (an input
// method's, another program's WM_SETTEXT) is checked once made, and put
// right the same way: the text before it comes back, and what is kept is
// put in as one step that Ctrl+Z undoes.
class TEdit::EntryGuard {
public:
    explicit EntryGuard(TEdit& edit) : edit_(edit) {}

    win32::TBalloonTip& Balloon() { return balloon_; }

    std::optional<LRESULT> Message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (balloon_.Message(hwnd, message, wParam))
            return 0;
        // A read-only edit takes no change from the user, but the guard's own
        // replacements would still make one.
        if (edit_.showing_ || replacing_ || (GetWindowLongW(hwnd, GWL_STYLE) & ES_READONLY))
            return std::nullopt;
        switch (message) {
        case WM_KEYDOWN:
            if (win32::IsShiftInsert(wParam)) {
                SendMessageW(hwnd, WM_PASTE, 0, 0);
                return 0;
            }
            if (!win32::IsCtrlBackspace(wParam))
                return std::nullopt;
            win32::DeleteWordBeforeCaret(hwnd);
            return 0;
        case WM_CHAR:
            // Control characters are commands (Backspace, Ctrl+C and so on), not
            // text; Ctrl+Backspace's is done with when its key goes down.
            if (wParam == win32::CtrlBackspaceCharacter)
                return 0;
            if (wParam < L' ')
                return std::nullopt;
            return Insert(hwnd, std::wstring(1, static_cast<wchar_t>(wParam)));
        case WM_PASTE:
            // All of the clipboard's text: the entry rule makes its line breaks spaces.
            return Insert(hwnd, win32::ClipboardText(hwnd).value_or(std::wstring()));
        case EM_REPLACESEL:
            if (!lParam)
                return std::nullopt;
            return Insert(hwnd, reinterpret_cast<const wchar_t*>(lParam));
        case WM_SYSKEYDOWN:
            // Alt+Backspace is the edit's other undo key, which it would
            // carry out inside, unseen by the case below.
            if (wParam != VK_BACK || !(lParam & AltHeld))
                return std::nullopt;
            SendMessageW(hwnd, WM_UNDO, 0, 0);
            return 0;
        case WM_UNDO:
        case EM_UNDO: {
            restoring_ = true;
            const LRESULT result = win32::CallOriginal(hwnd, message, wParam, lParam);
            restoring_ = false;
            return result;
        }
        default:
            return std::nullopt;
        }
    }

    // After every change of the text, the user's or the control's own.
    void Changed(HWND hwnd) {
        std::wstring text = win32::WindowText(hwnd);
        if (!edit_.showing_ && !restoring_ && !replacing_) {
            const Selection selection = SelectionOf(hwnd);
            const TEntryEdit edit = Rule(text, selection.end);
            Refused(edit);
            if (edit.verdict != TEntryVerdict::AsProposed) {
                // Setting the text empties the edit's undo, and the
                // replacement after it is the one step left to undo.
                edit_.showing_.During([&] { SetWindowTextW(hwnd, FromUtf16(shown_).c_str()); });
                if (edit.verdict == TEntryVerdict::Amended)
                    Replace(hwnd, edit);
                text = FromUtf16(edit.text);
                SendMessageW(hwnd, EM_SETSEL, edit.caret, static_cast<LPARAM>(edit.caret));
            }
        }
        shown_ = ToUtf16(text);
        if (!edit_.showing_)
            edit_.TakeUserText(win32::Narrow(text));
    }

private:
    // The selection replaced by `putIn`, as the rule would keep it.
    std::optional<LRESULT> Insert(HWND hwnd, const std::wstring& putIn) {
        if (putIn.empty())
            return std::nullopt;
        const Selection selection = SelectionOf(hwnd);
        std::u16string proposed = shown_;
        proposed.replace(selection.start, selection.end - selection.start, ToUtf16(putIn));
        const TEntryEdit edit = Rule(FromUtf16(proposed), selection.start + putIn.size());
        Refused(edit);
        if (edit.verdict == TEntryVerdict::AsProposed)
            return std::nullopt; // the edit makes it as it always does
        if (edit.verdict == TEntryVerdict::Amended)
            Replace(hwnd, edit);
        return 0;
    }

    // In the text before the edit, what the rule keeps of it, as one step to undo.
    void Replace(HWND hwnd, const TEntryEdit& edit) {
        replacing_ = true;
        SendMessageW(hwnd, EM_SETSEL, edit.start,
                     static_cast<LPARAM>(edit.start + edit.removedLength));
        SendMessageW(hwnd, EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(FromUtf16(edit.inserted).c_str()));
        replacing_ = false;
    }

    // Windows' own edits beep at a character they refuse.
    void Refused(const TEntryEdit& edit) {
        if (edit.refused.empty())
            return;
        win32::FieldBeep(MB_OK);
        edit_.ReportRefused(edit.refused);
    }

    TEntryEdit Rule(const std::wstring& proposed, std::size_t caret) const {
        return AcceptEntryEdit(shown_, ToUtf16(proposed), caret, edit_.accepts_, edit_.maxLength_);
    }

    // Bit 29 of a key message's lParam: the Alt key was down.
    static constexpr LPARAM AltHeld = LPARAM{1} << 29;

    TEdit& edit_;
    win32::TBalloonTip balloon_;
    std::u16string shown_; // the text as it was before the change now under way
    bool restoring_ = false;
    bool replacing_ = false;
};

TEdit::TEdit(TComponent* owner)
    : TControl(owner,
               win32::Create<TNativeWidget>(
                   L"Edit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)),
      guard_(std::make_unique<EntryGuard>(*this)) {
    TNativeWidget& native = *Widget();
    // The most Windows allows, in place of its default of about 32 thousand.
    native.OnCreated = [&native] { SendMessageW(native.hwnd, EM_SETLIMITTEXT, 0, 0); };
    native.OnMessage = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        return guard_->Message(hwnd, message, wParam, lParam);
    };
    native.OnNotify = [this](HWND, UINT message, WPARAM wParam,
                             LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
            guard_->Changed(reinterpret_cast<HWND>(lParam));
        return std::nullopt;
    };
}

TEdit::~TEdit() = default;

void TEdit::ShowBalloonTip(const String& text) {
    if (HWND hwnd = win32::HwndOf(*this))
        guard_->Balloon().Show(hwnd, win32::Widen(text));
    // else on a page not shown yet: nothing to point at
}

// Windows counts in UTF-16 units: a character beyond them takes two.
int TEdit::SelStart() const {
    HWND hwnd = win32::HwndOf(*this);
    if (!hwnd)
        return 0;
    DWORD start = 0;
    SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    const std::wstring text = win32::WindowText(hwnd);
    int characters = 0;
    for (std::size_t i = 0; i < start && i < text.size(); ++i)
        if (text[i] < 0xDC00 || text[i] > 0xDFFF)
            ++characters;
    return characters;
}

void TEdit::ShowText(const String& text) {
    showing_.During([&] { SetWindowTextW(win32::HwndOf(*this), win32::Widen(text).c_str()); });
}

} // namespace platform
