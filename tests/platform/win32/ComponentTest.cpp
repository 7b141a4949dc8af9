// Destruction of a whole form with its windows, and a control that outlives
// the window of its parent control.

#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/LabeledEdit.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/TabSheet.h"
#include "platform/Timer.h"
#include "platform/win32/NativeWidget.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using win32::HwndOf;

// A shown window with containers, children created before their containers,
// a labelled edit and a timer: every window goes, each exactly once.
TEST(Component, ShownFormWithNestedControlsIsDestroyedCleanly) {
    std::vector<HWND> windows;
    {
        TForm form(nullptr);
        // Created before the page control that will hold it, so it is destroyed after it.
        auto* early = new TEdit(&form);
        auto* pages = new TPageControl(&form);
        pages->SetParent(&form);
        pages->SetBounds(0, 0, 200, 150);
        auto* sheet = new TTabSheet(&form);
        sheet->SetPageControl(pages);
        early->SetParent(sheet);
        early->SetBounds(5, 5, 60, 21);
        auto* labeled = new TLabeledEdit(&form);
        labeled->SetParent(sheet);
        labeled->SetBounds(5, 60, 60, 21);
        labeled->EditLabel().SetCaption("caption");
        labeled->SetLabelSize(50, 13);
        auto* image = new TImage(&form);
        image->SetParent(sheet);
        image->SetBounds(80, 5, 20, 20);
        image->Canvas().Rectangle(0, 0, 5, 5);
        auto* combo = new TComboBox(&form);
        combo->SetParent(sheet);
        combo->SetBounds(80, 40, 40, 21);
        combo->Items().Add("1");
        combo->SetItemIndex(0);
        auto* group = new TRadioGroup(&form);
        group->SetParent(sheet);
        group->SetBounds(80, 70, 100, 60);
        group->Items().Add("x");
        new TTimer(&form);
        form.Show();
        for (TControl* control : std::vector<TControl*>{
                 &form, early, pages, sheet, labeled, &labeled->EditLabel(), image, combo, group}) {
            ASSERT_TRUE(IsWindow(HwndOf(control)));
            windows.push_back(HwndOf(control));
        }
    }
    for (std::size_t i = 0; i < windows.size(); ++i)
        EXPECT_FALSE(IsWindow(windows[i])) << i;
}

TEST(Component, ControlOutlivingItsParentControlLosesOnlyItsWindow) {
    TForm form(nullptr);
    auto* pages = new TPageControl(&form);
    auto* sheet = new TTabSheet(&form);
    sheet->SetPageControl(pages);
    auto* edit = new TEdit(&form);
    edit->SetParent(sheet);
    HWND editWindow = HwndOf(edit);
    delete pages; // takes the sheet's and the edit's windows with its own
    EXPECT_EQ(HwndOf(sheet), nullptr);
    EXPECT_EQ(HwndOf(edit), nullptr);
    EXPECT_FALSE(IsWindow(editWindow));
    EXPECT_EQ(sheet->Parent(), nullptr);
    // The text model still works without a window, and flushing skips it.
    edit->SetText("kept");
    FlushControls();
    EXPECT_EQ(edit->Text(), "kept");
    EXPECT_EQ(form.ComponentCount(), 2);
}
