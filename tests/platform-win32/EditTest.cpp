// TEdit: typing and pasting reach the model; copying gives the text exactly.

#include "ShownForm.h"

#include "platform/Edit.h"

using namespace platform;

namespace {

class Edit : public ShownForm {
protected:
    void SetUp() override {
        edit = Place<TEdit>(0, 0, 200, 21);
        ShowActive();
        wintest::Click(Hwnd(edit), {5, 5});
    }

    TEdit* edit = nullptr;
};

} // namespace

TEST_F(Edit, TypedAndPastedTextReachesTheModel) {
    wintest::Type("Да");
    wintest::SetClipboardText(L"ж€№");
    wintest::Key('V', {VK_CONTROL});
    EXPECT_EQ(edit->Text(), "Даж€№");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(edit)), "Даж€№");
}

TEST_F(Edit, CopyGivesTheSelectedCharacters) {
    edit->SetText(" 0xC8\u00A0");
    FlushControls();
    wintest::Key('A', {VK_CONTROL});
    wintest::SetClipboardText(L"before");
    wintest::Key('C', {VK_CONTROL});
    EXPECT_EQ(wintest::ClipboardText(), L" 0xC8\u00A0");
}
