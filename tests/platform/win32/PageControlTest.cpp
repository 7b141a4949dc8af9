// TPageControl on Win32: TabIndex follows any message to the tabs, and the
// sheets fill the area the tab control gives its pages.

#include "../ShownForm.h"

#include "platform/Edit.h"
#include "platform/PageControl.h"
#include "platform/TabSheet.h"
#include "platform/win32/NativeWidget.h"

#include <commctrl.h>

#include <vector>

using namespace platform;

namespace {

HWND Hwnd(const TControl* control) {
    return win32::WindowOf(control);
}

class Win32PageControl : public ShownForm {
protected:
    void SetUp() override {
        pages = Place<TPageControl>(0, 0, 425, 225);
        for (const char* caption : {"Семисегментный индикатор", "ЖК (HD44780) индикатор"}) {
            auto* sheet = new TTabSheet(form.get());
            sheet->SetPageControl(pages);
            sheet->SetCaption(caption);
            sheets.push_back(sheet);
        }
        auto* sheet = new TTabSheet(form.get());
        sheet->SetPageControl(pages);
        sheet->SetCaption(" Справка  ");
        sheets.push_back(sheet);
        ShowActive();
    }

    TPageControl* pages = nullptr;
    std::vector<TTabSheet*> sheets;
};

} // namespace

// The selection is remembered between questions; a message that reaches the
// tabs, from anyone, is seen by the next question.
TEST_F(Win32PageControl, TabIndexFollowsMessagesToTheTabsFromElsewhere) {
    EXPECT_EQ(pages->TabIndex(), 0);
    TabCtrl_SetCurSel(Hwnd(pages), 2);
    EXPECT_EQ(pages->TabIndex(), 2);
    TabCtrl_SetCurSel(Hwnd(pages), 1);
    EXPECT_EQ(pages->TabIndex(), 1);
}

// A sheet fills the area below the tabs, and what is placed on it sits at its
// place on the sheet.
TEST_F(Win32PageControl, SheetFillsTheAreaBelowTheTabs) {
    RECT area;
    GetClientRect(Hwnd(pages), &area);
    TabCtrl_AdjustRect(Hwnd(pages), FALSE, &area);
    for (TTabSheet* sheet : sheets) {
        RECT place;
        GetWindowRect(Hwnd(sheet), &place);
        MapWindowPoints(nullptr, Hwnd(pages), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_TRUE(EqualRect(&place, &area));
    }
    RECT tab;
    TabCtrl_GetItemRect(Hwnd(pages), 0, &tab);
    EXPECT_GE(area.top, tab.bottom);
    auto* edit = Place(new TEdit(form.get()), sheets[0], 7, 9, 50, 21);
    RECT editPlace;
    GetWindowRect(Hwnd(edit), &editPlace);
    POINT sheetOrigin{0, 0};
    ClientToScreen(Hwnd(sheets[0]), &sheetOrigin);
    EXPECT_EQ(editPlace.left - sheetOrigin.x, 7);
    EXPECT_EQ(editPlace.top - sheetOrigin.y, 9);
}
