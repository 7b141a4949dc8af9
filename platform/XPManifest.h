#pragma once
// Asks for the desktop's native look for every control. On Windows the
// executable's manifest requests version 6 of the common controls; elsewhere
// Qt already takes the style of the running desktop, so there is nothing to
// switch on. The component still takes its place among the form's components.

#include "platform/Component.h"

namespace platform {

class TXPManifest : public TComponent {
public:
    explicit TXPManifest(TComponent* owner) : TComponent(owner) {}
    std::string_view ClassName() const override { return "TXPManifest"; }
};

} // namespace platform
