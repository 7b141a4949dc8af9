// TPageControl: sheets become pages in the order they are attached, and
// TabIndex is the shown page, whether chosen by a click or by the program.

#include "ShownForm.h"

#include "platform/PageControl.h"
#include "platform/TabSheet.h"
#include "platform/qt/NativeWidget.h"

#include <QTabBar>
#include <QTabWidget>

using platform::qt::WidgetOf;

using namespace platform;

TEST_F(ShownForm, PageControlTabIndexFollowsClicksOnTheTabs) {
    auto* pages = Place<TPageControl>(0, 0, 300, 200);
    const char* captions[] = {"Семисегментный индикатор", "ЖК (HD44780) индикатор", " Справка  "};
    for (const char* caption : captions) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetPageControl(pages);
        sheet->SetCaption(caption);
    }
    ShowActive();
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(pages));
    ASSERT_EQ(tabs->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(captions[i]));
    EXPECT_EQ(pages->TabIndex(), 0);

    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(pages->TabIndex(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(pages->TabIndex(), 1);
    pages->SetTabIndex(0);
    EXPECT_EQ(pages->TabIndex(), 0);
    EXPECT_EQ(tabs->currentWidget(), WidgetOf(static_cast<TControl*>(form->Components(1))));
}
