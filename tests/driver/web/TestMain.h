#pragma once
// What the web test binary was started with beyond GoogleTest's own flags.

namespace driver::web {

struct TRunArguments {
    // The device pixel ratio the controller gave the page (--scale=S).
    double scale = 1;
};
const TRunArguments& RunArguments();

} // namespace driver::web
