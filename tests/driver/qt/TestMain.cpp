// Test main for everything that needs widgets.

#include "WindowTests.h"

int main(int argc, char** argv) {
    return qttest::RunWindowTests(argc, argv);
}
