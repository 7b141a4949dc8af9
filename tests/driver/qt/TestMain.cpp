// Test main for everything that needs widgets: one application object for the
// whole process, offscreen unless a display was asked for, with the same
// start-up defaults as the program.

#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.SetLanguage("ru");
    return RUN_ALL_TESTS();
}
