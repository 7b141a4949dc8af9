// The window as it opens: its components, their places, texts and choices.

#include "QtFormFixture.h"
#include "platform/qt/NativeWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QMenu>

#include <string_view>
#include <utility>

using platform::qt::WidgetOf;

TEST(WindowComponents, AreCreatedInTheDocumentedOrderWithTheirClasses) {
    TForm1 form(nullptr);
    const std::vector<std::pair<std::string_view, platform::TComponent*>> expected{
        {"TPageControl", form.PageControl1},
        {"TTabSheet", form.TabSheet1},
        {"TImage", form.Image1},
        {"TLabel", form.Label1},
        {"TRadioGroup", form.RadioGroup1},
        {"TComboBox", form.ComboBox1},
        {"TComboBox", form.ComboBox2},
        {"TComboBox", form.ComboBox3},
        {"TComboBox", form.ComboBox4},
        {"TComboBox", form.ComboBox5},
        {"TComboBox", form.ComboBox6},
        {"TComboBox", form.ComboBox7},
        {"TComboBox", form.ComboBox8},
        {"TLabeledEdit", form.LabeledEdit1},
        {"TLabeledEdit", form.LabeledEdit2},
        {"TTabSheet", form.TabSheet2},
        {"TLabel", form.Label2},
        {"TImage", form.Image2},
        {"TLabel", form.Label3},
        {"TLabel", form.Label4},
        {"TMemo", form.Memo1},
        {"TComboBox", form.ComboBox9},
        {"TEdit", form.Edit1},
        {"TLabeledEdit", form.LabeledEdit3},
        {"TTabSheet", form.TabSheet3},
        {"TRichEdit", form.RichEdit1},
        {"TXPManifest", form.XPManifest1},
        {"TTimer", form.Timer1},
    };
    ASSERT_EQ(form.ComponentCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.Components(static_cast<int>(i)), expected[i].second);
        EXPECT_TRUE(form.Components(static_cast<int>(i))->ClassNameIs(expected[i].first));
    }
    // The labelled edits' captions belong to their edits, not to the form.
    EXPECT_EQ(form.LabeledEdit1->EditLabel().Owner(), form.LabeledEdit1);
}

TEST(WindowComponents, ImageOneStartsWithoutPictureAndImageTwoWithTheGlyphs) {
    TForm1 form(nullptr);
    EXPECT_FALSE(form.Image1->HasPicture());
    ASSERT_TRUE(form.Image2->HasPicture());
    const core::TGlyphPicture glyphs = core::TExtraGlyphTable::GlyphPicture();
    for (int y = 0; y < core::TGlyphPicture::Height; ++y)
        for (int x = 0; x < core::TGlyphPicture::Width; ++x)
            ASSERT_EQ(form.Image2->Canvas().Pixel(x, y), glyphs.Pixel(x, y)) << x << "," << y;
}

struct PlaceRow {
    const char* name;
    platform::TControl* (*control)(const TForm1&);
    int left, top, width, height;
};

// clang-format off
#define CONTROL(member) #member, [](const TForm1& form) -> platform::TControl* { return form.member; }
// clang-format on
const PlaceRow Places[] = {
    {CONTROL(PageControl1), 0, 0, 425, 225},   {CONTROL(Image1), 0, 0, 129, 193},
    {CONTROL(Label1), 132, 0, 272, 31},        {CONTROL(RadioGroup1), 144, 88, 141, 97},
    {CONTROL(ComboBox1), 132, 40, 32, 21},     {CONTROL(ComboBox2), 342, 40, 32, 21},
    {CONTROL(ComboBox3), 237, 40, 32, 21},     {CONTROL(ComboBox4), 307, 40, 32, 21},
    {CONTROL(ComboBox5), 167, 40, 32, 21},     {CONTROL(ComboBox6), 272, 40, 32, 21},
    {CONTROL(ComboBox7), 202, 40, 32, 21},     {CONTROL(ComboBox8), 377, 40, 33, 21},
    {CONTROL(LabeledEdit1), 321, 104, 64, 21}, {CONTROL(LabeledEdit2), 321, 160, 63, 21},
    {CONTROL(Label2), 208, 8, 60, 13},         {CONTROL(Image2), 294, 38, 115, 126},
    {CONTROL(Label3), 299, 8, 103, 13},        {CONTROL(Label4), 324, 20, 54, 13},
    {CONTROL(Memo1), 4, 60, 277, 129},         {CONTROL(ComboBox9), 200, 24, 81, 21},
    {CONTROL(Edit1), 329, 168, 44, 21},        {CONTROL(LabeledEdit3), 4, 24, 181, 21},
    {CONTROL(RichEdit1), 55, 10, 302, 176},
};
#undef CONTROL

TEST(WindowComponents, SitWhereTheLayoutPutsThem) {
    TForm1 form(nullptr);
    for (const PlaceRow& row : Places) {
        SCOPED_TRACE(row.name);
        const QRect geometry = WidgetOf(row.control(form))->geometry();
        EXPECT_EQ(geometry, QRect(row.left, row.top, row.width, row.height));
    }
    // Captions of labelled edits: 3 pixels above the edit, left-aligned with it.
    EXPECT_EQ(WidgetOf(form.LabeledEdit1->EditLabel())->geometry(), QRect(321, 88, 69, 13));
    EXPECT_EQ(WidgetOf(form.LabeledEdit2->EditLabel())->geometry(), QRect(321, 144, 63, 13));
    EXPECT_EQ(WidgetOf(form.LabeledEdit3->EditLabel())->geometry(), QRect(4, 8, 133, 13));
}

TEST_F(QtFormTest, OpensAsDesignedOnTheFirstPageWithFocusOnTheTabs) {
    QWidget* window = WidgetOf(Form1);
    EXPECT_EQ(window->windowTitle(), "Знакомер");
    EXPECT_EQ(window->size(), QSize(425, 225));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(275, 166));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Form1->PageControl1->TabIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(),
              static_cast<QTabWidget*>(WidgetOf(Form1->PageControl1))->tabBar());
}

TEST_F(QtFormTest, ShowsTheInitialTextsAndChoices) {
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(Form1->PageControl1));
    EXPECT_EQ(tabs->tabText(0), "Семисегментный индикатор");
    EXPECT_EQ(tabs->tabText(1), "ЖК (HD44780) индикатор");
    EXPECT_EQ(tabs->tabText(2), " Справка  ");
    EXPECT_EQ(Q(Form1->Label1->Caption()), "a   b   c   d    e    f    g    .");
    EXPECT_EQ(WidgetOf(Form1->Label1)->font().family(), "Times New Roman");
    EXPECT_EQ(WidgetOf(Form1->Label1)->font().pixelSize(), 27);
    EXPECT_EQ(WidgetOf(Form1->Label1)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_TRUE(WidgetOf(Form1->Label2)->font().bold())
        << "controls on the pages inherit the bold font";

    const auto buttons = WidgetOf(Form1->RadioGroup1)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text(), "Двоичная");
    EXPECT_EQ(buttons[1]->text(), "Десятичная");
    EXPECT_EQ(buttons[2]->text(), "Шестнад-чная");
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 0);

    // The selector of each segment starts on its own bit: a 0, b 1, ... g 6, dp 7.
    const std::pair<platform::TComboBox*, int> selectors[] = {
        {Form1->ComboBox1, 0}, {Form1->ComboBox2, 6}, {Form1->ComboBox3, 3}, {Form1->ComboBox4, 5},
        {Form1->ComboBox5, 1}, {Form1->ComboBox6, 4}, {Form1->ComboBox7, 2}, {Form1->ComboBox8, 7},
    };
    for (const auto& [selector, initialBit] : selectors) {
        SCOPED_TRACE(initialBit);
        QComboBox* combo = Combo(selector);
        ASSERT_EQ(combo->count(), 8);
        for (int item = 0; item < 8; ++item)
            EXPECT_EQ(combo->itemText(item), QString::number(item));
        EXPECT_EQ(selector->ItemIndex(), initialBit);
        EXPECT_EQ(combo->currentText(), QString::number(initialBit));
        EXPECT_EQ(combo->toolTip(), "Номер порта");
    }
    QComboBox* lineLength = Combo(Form1->ComboBox9);
    const QStringList lineLengths{"8", "12", "16", "20", "24", "40"};
    ASSERT_EQ(lineLength->count(), lineLengths.size());
    for (int item = 0; item < lineLength->count(); ++item)
        EXPECT_EQ(lineLength->itemText(item), lineLengths[item]);
    EXPECT_EQ(lineLength->currentText(), "8");
    EXPECT_EQ(Form1->ComboBox9->ItemIndex(), 0);

    EXPECT_EQ(Q(Form1->LabeledEdit1->EditLabel().Caption()), "Общ. катод");
    EXPECT_EQ(Q(Form1->LabeledEdit2->EditLabel().Caption()), "Общ. анод");
    EXPECT_EQ(Q(Form1->LabeledEdit3->EditLabel().Caption()), "Набор символов ЖКИ");
    EXPECT_TRUE(LineEdit(Form1->LabeledEdit3)->text().isEmpty());
    EXPECT_TRUE(LineEdit(Form1->Edit1)->text().isEmpty());
    EXPECT_TRUE(Editor(Form1->Memo1)->toPlainText().isEmpty());
    EXPECT_EQ(Q(Form1->Label2->Caption()), "Символов");
    EXPECT_EQ(Q(Form1->Label3->Caption()), "Дополнительные");
    EXPECT_EQ(Q(Form1->Label4->Caption()), "символы");
    EXPECT_EQ(Form1->Timer1->Interval(), 100);
    EXPECT_TRUE(Form1->Timer1->Enabled());
}

// Drawn in faces with the metrics of the ones the layout names, so that every
// caption fits the place made for it (fonts-liberation is installed with the program).
TEST_F(QtFormTest, FontsResolveToMetricCompatibleFaces) {
    EXPECT_EQ(QFontInfo(WidgetOf(Form1->Label1)->font()).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(WidgetOf(Form1->Label2)->font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(WidgetOf(Form1)->font()).family(), "Liberation Sans");
}

TEST_F(QtFormTest, HelpPageHoldsTwelveLinesThatCannotBeEdited) {
    const QStringList lines = Editor(Form1->RichEdit1)->toPlainText().split('\n');
    const QStringList expected{
        "                Семисегментный индикатор.",
        "1) Задайте номер порта для каждого сегмента.",
        "2) Установите систему исчисления.",
        "3) Кликая на сегменты задайте нужный символ.",
        "",
        "                   ЖК (HD44780) индикатор.",
        "1) Выберите количество символов в строке.",
        "2) В окне \"Набор символов ЖКИ\" введите необ-",
        "ходимые слова или буквы.",
        "3) Если нужно кликните на дополнительный сим-",
        "вол. Внизу в окне появится его код.",
        "",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(WidgetOf(Form1->RichEdit1)->isEnabled());
    ShowPage(2);
    QTest::keyClicks(WidgetOf(Form1->RichEdit1), "x");
    EXPECT_EQ(Editor(Form1->RichEdit1)->toPlainText().split('\n'), expected);
}

TEST_F(QtFormTest, TabWalksTheControlsOfEachPageInTabOrder) {
    const auto buttons = WidgetOf(Form1->RadioGroup1)->findChildren<QRadioButton*>();
    const std::vector<QWidget*> firstPage{
        buttons[0],
        WidgetOf(Form1->ComboBox1),
        WidgetOf(Form1->ComboBox2),
        WidgetOf(Form1->ComboBox3),
        WidgetOf(Form1->ComboBox4),
        WidgetOf(Form1->ComboBox5),
        WidgetOf(Form1->ComboBox6),
        WidgetOf(Form1->ComboBox7),
        WidgetOf(Form1->ComboBox8),
        WidgetOf(Form1->LabeledEdit1),
        WidgetOf(Form1->LabeledEdit2),
    };
    for (QWidget* expected : firstPage) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected)
            << "expected a " << expected->metaObject()->className() << " at " << expected->x()
            << ", got a " << QApplication::focusWidget()->metaObject()->className() << " at "
            << QApplication::focusWidget()->x();
    }

    ShowPage(1);
    static_cast<QTabWidget*>(WidgetOf(Form1->PageControl1))->tabBar()->setFocus(Qt::TabFocusReason);
    for (QWidget* expected : {WidgetOf(Form1->Memo1), WidgetOf(Form1->ComboBox9),
                              WidgetOf(Form1->Edit1), WidgetOf(Form1->LabeledEdit3)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->metaObject()->className();
    }
}

TEST_F(QtFormTest, RefusesAnotherSize) {
    QWidget* window = WidgetOf(Form1);
    window->resize(600, 400);
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->size() == QSize(425, 225); }, 2000));
}

namespace {

// The texts of a field's context menu, opened as a right-click opens it,
// without their shortcuts and separators.
QStringList ContextMenuOf(QWidget* field) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                           field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {"(no menu)"};
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    menu->close();
    return texts;
}

} // namespace

// The fields' menus speak the window's language, in Qt's own Russian words.
TEST_F(QtFormTest, ContextMenusOfTheFieldsAreInRussian) {
    const QStringList editable{"&Отменить действие", "&Повторить действие", "&Вырезать",
                               "&Копировать",        "В&ставить",           "Удалить",
                               "Выделить всё"};
    const QStringList readOnly{"&Копировать", "Выделить всё"};
    EXPECT_EQ(ContextMenuOf(WidgetOf(Form1->LabeledEdit1)), readOnly);
    EXPECT_EQ(ContextMenuOf(Combo(Form1->ComboBox1)->lineEdit()), editable);
    ShowPage(1);
    EXPECT_EQ(ContextMenuOf(WidgetOf(Form1->LabeledEdit3)), editable);
    EXPECT_EQ(ContextMenuOf(Editor(Form1->Memo1)->viewport()), readOnly);
    EXPECT_EQ(ContextMenuOf(WidgetOf(Form1->Edit1)), readOnly);
}
