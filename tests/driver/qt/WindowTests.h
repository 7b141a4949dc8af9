#pragma once

namespace qttest {

// Runs the binary's tests as every window test binary does: one application
// object for the whole process, offscreen unless a display was asked for,
// with the same start-up defaults as the program.
int RunWindowTests(int argc, char** argv);

} // namespace qttest
