#pragma once
// The shown main window, driven with real input through SendInput.

#include "Input.h"
#include "Screen.h"

#include "core/Cp1251.h"
#include "core/ExtraGlyphTable.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"
#include "ui/Unit1.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Win32FormTest : public ::testing::Test {
public:
    void SetUp() override {
        // Every test starts where the program starts, whatever the tests before it left.
        ResetUnit1State();
        Form1 = new TForm1(nullptr);
        Form1->Show();
        // The digit is drawn on the first activation.
        ASSERT_TRUE(wintest::WaitFor([] { return Form1->Image1->HasPicture(); }));
        ASSERT_TRUE(wintest::WaitFor([] { return GetForegroundWindow() == Hwnd(Form1); }));
        // The tests tick the refresh themselves, where they mean to: real
        // input runs the message loop, which would let the timer tick between
        // any two keys.
        Form1->Timer1->SetEnabled(false);
    }

    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
    }

    static HWND Hwnd(const platform::TControl* control) { return platform::win32::HwndOf(control); }

    static void Tick() { Form1->Timer1->Tick(); }

    // A click at `p` in the control's pixels, where the handlers find the pointer too.
    static void ClickAt(const platform::TControl* control, POINT p) {
        wintest::Click(Hwnd(control), p);
    }

    static void ShowPage(int index) {
        HWND tabs = Hwnd(Form1->PageControl1);
        RECT tab;
        TabCtrl_GetItemRect(tabs, index, &tab);
        wintest::Click(tabs, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
        ASSERT_EQ(Form1->PageControl1->TabIndex(), index);
    }

    // The window that takes the typing: a combo box's field, or the control itself.
    static HWND Field(const platform::TControl* control) {
        HWND hwnd = Hwnd(control);
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        if (GetComboBoxInfo(hwnd, &info))
            return info.hwndItem;
        return hwnd;
    }

    // Typing into a field as a user does after moving into it with Tab: the whole text selected
    // first.
    static void TypeInto(const platform::TControl* control, const std::string& utf8) {
        SetFocus(Hwnd(control));
        SendMessageW(Field(control), EM_SETSEL, 0, -1);
        wintest::Type(utf8);
    }

    static std::string Shown(const platform::TControl* control) {
        return wintest::Utf8TextOf(Field(control));
    }

    static void ChooseNumberSystem(int item) {
        HWND group = Hwnd(Form1->RadioGroup1);
        std::vector<HWND> buttons;
        for (HWND child = GetWindow(group, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                buttons.push_back(child);
        RECT area;
        GetClientRect(buttons.at(static_cast<std::size_t>(item)), &area);
        wintest::Click(buttons.at(static_cast<std::size_t>(item)), {6, area.bottom / 2});
        ASSERT_EQ(Form1->RadioGroup1->ItemIndex(), item);
    }

    static wintest::Shown Picture(const platform::TControl* control) {
        return wintest::Grab(Hwnd(control));
    }
};
