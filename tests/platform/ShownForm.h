#pragma once
// A window of its own for a test: controls are placed on it, then it is shown
// and made active, so the controls get input as they do in the program.

#include "driver/Driver.h"

#include "platform/Form.h"

#include <gtest/gtest.h>

#include <memory>

class ShownForm : public ::testing::Test {
protected:
    ShownForm() { form->SetBounds(100, 100, 480, 360); }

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

    void ShowActive() { ASSERT_TRUE(driver::ShowActive(*form)); }

    std::unique_ptr<platform::TForm> form = std::make_unique<platform::TForm>(nullptr);
};
