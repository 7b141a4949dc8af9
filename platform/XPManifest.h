#pragma once
// Asks for the desktop's native look for every control. Qt already draws each
// control in the style of the running desktop; the Win32 build asks Windows
// for version 6 of the common controls through the manifest among the
// program's resources, which must be there before the first window is made.
// So there is nothing to switch on here; the component still takes its place
// among the form's components, where the form's layout expects it.

#include "platform/Component.h"

namespace platform {

class TXPManifest : public TComponent {
public:
    explicit TXPManifest(TComponent* owner) : TComponent(owner) {}
    std::string_view ClassName() const override { return "TXPManifest"; }
};

} // namespace platform
