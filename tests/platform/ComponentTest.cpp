// Ownership: the owner's list of components by creation position, the
// class-name test, and destruction of a whole form with its native widgets.

#include "driver/Driver.h"

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LabeledEdit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/RichEdit.h"
#include "platform/TabSheet.h"
#include "platform/Timer.h"
#include "platform/XPManifest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Writes its name to a shared log when it is destroyed.
class Probe : public TComponent {
public:
    Probe(TComponent* owner, std::string name, std::vector<std::string>& log)
        : TComponent(owner), name_(std::move(name)), log_(log) {}
    ~Probe() override { log_.push_back(name_); }
    std::string_view ClassName() const override { return "TProbe"; }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

} // namespace

TEST(Component, ComponentsAreListedByCreationPositionAndNullOutside) {
    TForm form(nullptr);
    auto* pages = new TPageControl(&form);
    auto* sheet = new TTabSheet(&form);
    auto* combo = new TComboBox(&form);
    auto* edit = new TLabeledEdit(&form);
    auto* timer = new TTimer(&form);

    // The labelled edit's caption belongs to the edit, not to the form.
    ASSERT_EQ(form.ComponentCount(), 5);
    const std::vector<TComponent*> expected{pages, sheet, combo, edit, timer};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.Components(i), expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(form.Components(i)->Owner(), &form);
    }
    EXPECT_EQ(form.Components(-1), nullptr);
    EXPECT_EQ(form.Components(5), nullptr);
    EXPECT_EQ(edit->ComponentCount(), 1);
    EXPECT_EQ(TForm(nullptr).Components(0), nullptr);
}

TEST(Component, ClassNameIsTellsEachKindApart) {
    TForm form(nullptr);
    struct Case {
        TComponent* component;
        const char* name;
    };
    const Case cases[] = {
        {new TPageControl(&form), "TPageControl"},
        {new TTabSheet(&form), "TTabSheet"},
        {new TImage(&form), "TImage"},
        {new TLabel(&form), "TLabel"},
        {new TRadioGroup(&form), "TRadioGroup"},
        {new TComboBox(&form), "TComboBox"},
        {new TLabeledEdit(&form), "TLabeledEdit"},
        {new TEdit(&form), "TEdit"},
        {new TMemo(&form), "TMemo"},
        {new TRichEdit(&form), "TRichEdit"},
        {new TXPManifest(&form), "TXPManifest"},
        {new TTimer(&form), "TTimer"},
        {&form, "TForm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.component->ClassNameIs(c.name));
        // An exact test: neither a base class's name nor another case matches.
        EXPECT_FALSE(c.component->ClassNameIs("TControl"));
        EXPECT_FALSE(c.component->ClassNameIs(std::string(c.name) + "1"));
        EXPECT_FALSE(c.component->ClassNameIs(std::string(c.name).substr(1)));
    }
    EXPECT_FALSE(cases[5].component->ClassNameIs("tcombobox"));
}

// Each destructor logs as it starts; the owner's part then destroys what it owns.
TEST(Component, OwnerDestroysOwnedComponentsDepthFirstInReverseCreationOrder) {
    std::vector<std::string> log;
    {
        Probe root(nullptr, "root", log);
        auto* first = new Probe(&root, "first", log);
        new Probe(first, "first.a", log);
        new Probe(first, "first.b", log);
        new Probe(&root, "second", log);
    }
    const std::vector<std::string> expected{"root", "second", "first", "first.b", "first.a"};
    EXPECT_EQ(log, expected);
}

TEST(Component, DeletingAComponentTakesItOutOfItsOwnersList) {
    std::vector<std::string> log;
    Probe root(nullptr, "root", log);
    new Probe(&root, "a", log);
    auto* b = new Probe(&root, "b", log);
    auto* c = new Probe(&root, "c", log);
    delete b;
    ASSERT_EQ(root.ComponentCount(), 2);
    EXPECT_EQ(root.Components(1), c);
    EXPECT_EQ(root.Components(2), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

// A shown window with containers, children created before their containers,
// a labelled edit and a timer: every native widget goes, each exactly once.
TEST(Component, ShownFormWithNestedControlsIsDestroyedCleanly) {
    std::vector<std::function<bool()>> widgets; // each says whether its widget still exists
    std::vector<std::string> log;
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
        new Probe(&form, "last", log);
        form.Show();
        for (TControl* control : std::vector<TControl*>{
                 &form, early, pages, sheet, labeled, &labeled->EditLabel(), image, combo, group}) {
            widgets.push_back(driver::NativeWidgetWatch(control));
            ASSERT_TRUE(widgets.back()());
        }
    }
    EXPECT_EQ(log, std::vector<std::string>{"last"});
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(widgets[i]());
    }
}

TEST(Component, ControlOutlivingItsParentControlLosesOnlyItsWidget) {
    TForm form(nullptr);
    auto* pages = new TPageControl(&form);
    auto* sheet = new TTabSheet(&form);
    sheet->SetPageControl(pages);
    auto* edit = new TEdit(&form);
    edit->SetParent(sheet);
    const auto editWidget = driver::NativeWidgetWatch(edit);
    delete pages; // takes the sheet's and the edit's widgets with its own
    EXPECT_FALSE(driver::HasNativeWidget(sheet));
    EXPECT_FALSE(driver::HasNativeWidget(edit));
    EXPECT_FALSE(editWidget());
    EXPECT_EQ(sheet->Parent(), nullptr);
    // The text model still works without a widget, and flushing skips it.
    edit->SetText("kept");
    FlushControls();
    EXPECT_EQ(edit->Text(), "kept");
    EXPECT_EQ(form.ComponentCount(), 2);
}
