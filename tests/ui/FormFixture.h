#pragma once
// The program's main window, shown, driven with real input.

#include "driver/Driver.h"

#include "core/Cp1251.h"
#include "core/ExtraGlyphTable.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FormTest : public ::testing::Test {
public:
    void SetUp() override {
        // Every test starts where the program starts, whatever the tests before it left.
        ResetUnit1State();
        Form1 = new TForm1(nullptr);
        ASSERT_TRUE(driver::ShowActive(*Form1));
        // The digit is drawn on the first activation.
        ASSERT_TRUE(driver::WaitFor([] { return Form1->Image1->HasPicture(); }));
        // The tests tick the refresh themselves, where they mean to: waiting
        // for input to arrive runs the event loop, which would let the timer
        // tick between any two keys on one backend and not on another.
        Form1->Timer1->SetEnabled(false);
    }

    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
    }

    static void Tick() { Form1->Timer1->Tick(); }

    static void ShowPage(int index) {
        driver::ClickTab(Form1->PageControl1, index);
        ASSERT_EQ(Form1->PageControl1->TabIndex(), index);
    }

    // Typing into a field as a user does after moving into it with Tab: the
    // whole text selected first.
    static void TypeInto(const platform::TControl* control, const std::string& utf8) {
        driver::FocusAsTab(control);
        driver::Type(utf8);
    }

    static void ChooseNumberSystem(int item) {
        driver::ClickButton(Form1->RadioGroup1, item);
        ASSERT_EQ(Form1->RadioGroup1->ItemIndex(), item);
    }
};
