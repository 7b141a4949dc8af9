/*
 * A control that shows its text as a caption, which its backend widget displays through ShowText.
 */
#pragma once
// A static caption.

#include "platform/Control.h"

namespace platform {

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    std::string_view ClassName() const override { return "TLabel"; }

protected:
    void ShowText(const String& text) override;
};

} // namespace platform
