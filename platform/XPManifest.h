#pragma once
// Asks for the desktop's native look for every control. Qt already draws each
// control in the style of the running desktop (on Windows, its themed style),
// so there is nothing to switch on; the component still takes its place among
// the form's components, where the form's layout expects it.

#include "platform/Component.h"

namespace platform {

class TXPManifest : public TComponent {
public:
    explicit TXPManifest(TComponent* owner) : TComponent(owner) {}
    std::string_view ClassName() const override { return "TXPManifest"; }
};

} // namespace platform
