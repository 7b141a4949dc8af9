// Kept apart from TestMain.cpp so that a binary with a main of its own can
// call it without linking the driver's main in.

#include "WindowTests.h"

#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qttest {

int RunWindowTests(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.SetLanguage("ru");
    return RUN_ALL_TESTS();
}

} // namespace qttest
