// Test main for everything that needs windows: one application object for the
// whole process, with the same start-up as the program. The executable carries
// the program's manifest, so the tests meet version 6 of the common controls.

#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.SetLanguage("ru");
    return RUN_ALL_TESTS();
}
