// Test main in the page: one application object for the whole run, with the
// program's start-up defaults. The controller (tests/web/run-test.mjs) gives
// the command line and waits for the exit status, which leaves through
// exit(): main's own return is lost once the run has waited for input.

#include "TestMain.h"

#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace driver::web {

namespace {
TRunArguments arguments;
} // namespace

const TRunArguments& RunArguments() {
    return arguments;
}

} // namespace driver::web

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--scale="))
            driver::web::arguments.scale = std::atof(argv[i] + 8);
    }
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.SetLanguage("ru");
    const int status = RUN_ALL_TESTS();
    std::fflush(stdout);
    std::exit(status);
}
