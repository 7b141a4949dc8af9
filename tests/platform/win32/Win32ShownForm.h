#pragma once
// A window of its own for a test: controls are placed on it, then it is shown
// and made active, so the controls get input as they do in the program.

#include "Input.h"

#include "platform/Form.h"
#include "platform/win32/NativeWidget.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>

class Win32ShownForm : public ::testing::Test {
protected:
    Win32ShownForm() { form->SetBounds(100, 100, 480, 360); }

    template <class Control>
    Control* Place(Control* control, platform::TControl* parent, int left, int top, int width,
                   int height) {
        control->SetParent(parent);
        control->SetBounds(left, top, width, height);
        return control;
    }
    template <class Control> Control* Place(int left, int top, int width, int height) {
        return Place(new Control(form.get()), form.get(), left, top, width, height);
    }

    void ShowActive() {
        form->Show();
        ASSERT_TRUE(wintest::WaitFor([this] { return GetForegroundWindow() == window(); }));
        wintest::Pump();
    }

    HWND window() const { return platform::win32::HwndOf(*form); }

    std::unique_ptr<platform::TForm> form = std::make_unique<platform::TForm>(nullptr);
};

// The window behind a control.
inline HWND Hwnd(const platform::TControl* control) {
    return platform::win32::HwndOf(control);
}

// Counts the messages of one kind that reach a window, as sent by anyone.
class MessageCount {
public:
    MessageCount(HWND window, UINT message) : window_(window), message_(message) {
        SetWindowSubclass(window_, &MessageCount::Proc, reinterpret_cast<UINT_PTR>(this),
                          reinterpret_cast<DWORD_PTR>(this));
    }
    ~MessageCount() {
        RemoveWindowSubclass(window_, &MessageCount::Proc, reinterpret_cast<UINT_PTR>(this));
    }
    MessageCount(const MessageCount&) = delete;
    MessageCount& operator=(const MessageCount&) = delete;
    int Count() const { return count_; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
        auto* self = reinterpret_cast<MessageCount*>(data);
        if (message == self->message_)
            ++self->count_;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }

    HWND window_;
    UINT message_;
    int count_ = 0;
};
