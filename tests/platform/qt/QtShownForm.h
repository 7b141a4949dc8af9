#pragma once
// A window of its own for a test: controls are placed on it, then it is shown
// and made active, so the widgets get input as they do in the program.

#include "platform/Form.h"
#include "platform/qt/NativeWidget.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class QtShownForm : public ::testing::Test {
protected:
    template <class Control>
    Control* Place(Control* control, platform::TControl* parent, int left, int top, int width,
                   int height) {
        control->SetParent(parent);
        control->SetBounds(left, top, width, height);
        return control;
    }
    template <class Control> Control* Place(int left, int top, int width, int height) {
        return Place(new Control(form.get()), form.get(), left, top, width, height);
    }

    void ShowActive() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform::qt::WidgetOf(*form)));
    }

    std::unique_ptr<platform::TForm> form = std::make_unique<platform::TForm>(nullptr);
};
