#include "platform/Form.h"

#include "platform/web/NativeWidget.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace platform {

namespace {

// The forms shown whose first activation is on its way, by their elements' numbers.
std::unordered_map<int, TForm*>& AwaitingActivation() {
    static std::unordered_map<int, TForm*> forms;
    return forms;
}

} // namespace

bool IsTabStop(const TNativeWidget* native) {
    return native && znk_is_tab_stop(native->id) != 0;
}

void FocusAsTab(TNativeWidget* native) {
    znk_focus(native->id, 1);
}

// A window is a frame of the page, the size of its client area; the page
// places it, so the designed place on the screen means nothing here.
// Events of the frame itself (a size, the close button, a press on it) come
// in beside its keys. Tab and
// Shift+Tab walk the form's own Tab sequence, as on the other backends,
// rather than the document's order; F1 to F12 reach the form wherever the
// focus is in it.
TForm::TForm(TComponent* owner) : TControl(owner, web::Create("form")) {
    znk_watch_activation(web::IdOf(*this));
    web::Listen(*Widget(), "keydown", [this](const web::TEvent& event) {
        switch (event.type) {
        case web::TEventType::Resized:
            // An auto-sized window's size is held by the page; any other
            // takes the size and lays its controls out for it.
            if (autoSize_) {
                FitClientToControls();
            } else {
                SetBounds(Left(), Top(), event.a, event.b);
                Resized();
            }
            return true;
        case web::TEventType::CloseAsked:
            Close();
            return true;
        case web::TEventType::FrameUsed:
            // Coming back to the frame, the focus goes back where it was if
            // that still takes it, else where the user sees it.
            if (!znk_focus_usable(web::IdOf(*this))) {
                const std::vector<TNativeWidget*> stops = TabStops();
                const auto last = std::find_if(stops.begin(), stops.end(), [this](auto* stop) {
                    return znk_held_focus_last(web::IdOf(*this), stop->id) != 0;
                });
                if (TNativeWidget* back = last != stops.end() ? *last : FallbackStop())
                    znk_focus(back->id, 0);
            }
            return true;
        default:
            break;
        }
        const String key = web::TextOf(event);
        if (key == "Tab" && (event.a & ~web::modifiers::Shift) == 0) {
            const std::vector<TNativeWidget*> stops = TabStops();
            if (stops.empty())
                return true;
            const auto count = static_cast<std::ptrdiff_t>(stops.size());
            const std::ptrdiff_t at =
                std::find_if(stops.begin(), stops.end(),
                             [](const TNativeWidget* stop) { return znk_has_focus(stop->id); }) -
                stops.begin();
            const std::ptrdiff_t step = (event.a & web::modifiers::Shift) ? -1 : 1;
            const std::ptrdiff_t next =
                at == count ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
            FocusAsTab(stops[static_cast<std::size_t>(next)]);
            return true;
        }
        if (key.size() < 2 || key[0] != 'F' || (event.a & ~web::modifiers::Shift) != 0)
            return false;
        int number = 0;
        for (std::size_t i = 1; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9')
                return false;
            number = number * 10 + (key[i] - '0');
        }
        if (number < 1 || number > 12 || !functionKeys_[static_cast<std::size_t>(number - 1)])
            return false;
        FunctionKey(number);
        return true;
    });
}

void TForm::BoundsChanged() {
    if (autoSize_)
        return;
    if (znk_is_dialog(web::IdOf(*this)))
        znk_dialog_size(web::IdOf(*this), Width(), Height(), minClientWidth_, minClientHeight_, 0);
    else
        znk_set_bounds(web::IdOf(*this), 0, 0, Width(), Height());
}

void TForm::ShowText(const String& text) {
    znk_set_title(web::IdOf(*this), text.c_str());
}

int TForm::ClientWidth() const {
    int width = 0, height = 0;
    if (autoSize_)
        FittingClientSize(width, height);
    else
        width = Width();
    return width;
}

int TForm::ClientHeight() const {
    int width = 0, height = 0;
    if (autoSize_)
        FittingClientSize(width, height);
    else
        height = Height();
    return height;
}

void TForm::FitClientToControls() {
    int width = 0, height = 0;
    FittingClientSize(width, height);
    if (znk_is_dialog(web::IdOf(*this)))
        znk_dialog_size(web::IdOf(*this), width, height, width, height, 1);
    else
        znk_set_bounds(web::IdOf(*this), 0, 0, width, height);
}

void TForm::Show() {
    // A window beside the main one is a dialog over the page, with a title
    // bar and edges of its own; the main one is a frame in the page's row.
    if (hideOnClose_ && !znk_is_dialog(web::IdOf(*this))) {
        znk_make_dialog(web::IdOf(*this));
        znk_set_title(web::IdOf(*this), Caption().c_str());
        BoundsChanged();
    }
    if (autoSize_)
        FitClientToControls();
    Resized();
    FlushControls();
    znk_set_hidden(web::IdOf(*this), 0);
    znk_raise_frame(web::IdOf(*this));
    znk_place_dialog(web::IdOf(*this));
    znk_align_frame(web::IdOf(*this));
    // The page is active as soon as it shows: activation follows once the
    // code showing it hands back control, before the browser draws the page,
    // so that what the activation draws is in the window's first frame; if
    // the form is still there then. Its element goes with it, and no
    // element's number is given twice.
    if (!activated_) {
        AwaitingActivation()[web::IdOf(*this)] = this;
        znk_soon(
            [](void* id) {
                const int element = static_cast<int>(reinterpret_cast<std::intptr_t>(id));
                const auto found = AwaitingActivation().find(element);
                if (found == AwaitingActivation().end())
                    return;
                TForm* form = found->second;
                AwaitingActivation().erase(found);
                if (znk_exists(element))
                    form->Activated();
            },
            reinterpret_cast<void*>(static_cast<std::intptr_t>(web::IdOf(*this))));
    }
}

void TForm::Close() {
    Hide();
}

void TForm::Hide() {
    znk_hide_frame(web::IdOf(*this));
}

bool TForm::Visible() const {
    return znk_hidden(web::IdOf(*this)) == 0;
}

// The form's own keys see every function key.
void TForm::WatchFunctionKey(int) {}

bool TForm::ControlHasFocus() const {
    return znk_has_focus(web::IdOf(*this)) != 0;
}

} // namespace platform
