#pragma once
// Multi-line text built line by line, which stays as readable when disabled.

#include "platform/Memo.h"
#include "platform/Strings.h"

namespace platform {

class TRichEdit : public TMemo {
public:
    explicit TRichEdit(TComponent* owner);
    std::string_view ClassName() const override { return "TRichEdit"; }

    // Each line added becomes one line of the text.
    TStrings& Lines() { return lines_; }

private:
    TStrings lines_;
};

} // namespace platform
