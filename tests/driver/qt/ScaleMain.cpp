// Test main for the windows at a scale of the screen on Qt. The scale is the
// process's, fixed when the application object is made, so it is taken from
// the command line before that (--scale=S, one of driver::Backend().scales):
// run as one process, as a debugger or an IDE runs it, the binary tests the
// scale given, or 1.5, and never whatever scale the environment it was
// started from happens to set. (With a main of its own the driver's is not
// linked in.)

#include "driver/Driver.h"
#include "driver/qt/WindowTests.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const char* scale = "1.5";
    int kept = 1;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--scale=", 8) == 0)
            scale = argv[i] + 8;
        else
            argv[kept++] = argv[i];
    argc = kept;
    argv[argc] = nullptr;
    char* end = nullptr;
    const double asked = std::strtod(scale, &end);
    bool known = false;
    for (double tested : driver::Backend().scales)
        known = known || (*end == '\0' && std::abs(tested - asked) < 1e-9);
    if (!known) {
        std::fprintf(stderr, "%s: no scale %s; --scale= takes", argv[0], scale);
        for (double tested : driver::Backend().scales)
            std::fprintf(stderr, " %g", tested);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::printf("Scale of the screen: %s (--scale=S chooses another)\n", scale);
    setenv("QT_SCALE_FACTOR", scale, 1);
    // Each of these would change the scale given or round it.
    for (const char* other : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                              "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        unsetenv(other);
    return qttest::RunWindowTests(argc, argv);
}
