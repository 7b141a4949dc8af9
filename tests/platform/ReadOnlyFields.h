#pragma once
// A read-only TEdit and TMemo, shown and active, for the checks that the user
// selects, copies and sees the caret there but changes nothing; the program's
// text still shows. The checks every backend shares and those of one backend's
// own (its messages, its drag and drop) use the same fields.

#include "ShownForm.h"

#include "platform/Edit.h"
#include "platform/Memo.h"

class ReadOnly : public ShownForm {
protected:
    static constexpr const char* EditText = "0x3F";
    static constexpr const char* MemoText = "0xE0(Д)  0x61(а)  ";

    void SetUp() override {
        edit = Place<platform::TEdit>(0, 0, 120, 21);
        memo = Place<platform::TMemo>(0, 30, 200, 100);
        // A limit and a filter that a paste here would be cut down by: the
        // entry's guard must not make the cut-down paste itself.
        edit->SetMaxLength(8);
        edit->SetCharFilter([](char32_t c) { return c != U'€'; });
        edit->SetText(EditText);
        memo->SetText(MemoText);
        edit->SetReadOnly(true);
        memo->SetReadOnly(true);
        ShowActive();
        platform::FlushControls();
    }

    void ExpectUnchanged() const {
        EXPECT_EQ(driver::ShownText(edit), EditText);
        EXPECT_EQ(edit->Text(), EditText);
        EXPECT_EQ(driver::ShownText(memo), MemoText);
        EXPECT_EQ(memo->Text(), MemoText);
    }

    platform::TEdit* edit = nullptr;
    platform::TMemo* memo = nullptr;
};
