// TLabeledEdit: the caption sits above the edit, left-aligned, 3 pixels clear of it.

#include "Win32ShownForm.h"

#include "platform/LabeledEdit.h"

using namespace platform;

namespace {
// Maps the window's screen rectangle into its parent's client coordinates, its two corners passed
// as two points.
RECT PlaceInParent(HWND hwnd) {
    RECT place;
    GetWindowRect(hwnd, &place);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
    return place;
}
} // namespace

TEST_F(Win32ShownForm, LabeledEditCaptionSitsAboveAndFollowsTheEdit) {
    auto* edit = Place<TLabeledEdit>(321, 104, 64, 21);
    edit->EditLabel().SetCaption("Общ. катод");
    edit->SetLabelSize(69, 13);
    ShowActive();
    HWND label = Hwnd(&edit->EditLabel());
    // The caption's window is a sibling of the edit on the form.
    EXPECT_EQ(GetParent(label), window());
    // Top is 104 - 13 - 3 = 88: the caption's height plus the gap above the edit.
    RECT expected{321, 88, 321 + 69, 88 + 13};
    RECT place = PlaceInParent(label);
    EXPECT_TRUE(EqualRect(&place, &expected));
    EXPECT_EQ(wintest::Utf8TextOf(label), "Общ. катод");

    edit->SetBounds(10, 50, 64, 21);
    // The caption follows the moved edit: 50 - 13 - 3 = 34.
    expected = {10, 34, 10 + 69, 34 + 13};
    place = PlaceInParent(label);
    EXPECT_TRUE(EqualRect(&place, &expected));
}
