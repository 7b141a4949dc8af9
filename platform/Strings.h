#pragma once
// An ordered list of lines, as a combo box's items or a rich edit's lines.

#include "platform/Types.h"

#include <functional>
#include <vector>

namespace platform {

class TStrings {
public:
    void Add(const String& line) {
        lines_.push_back(line);
        if (changed_)
            changed_();
    }
    int Count() const { return static_cast<int>(lines_.size()); }
    const String& operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    // The lines joined with line breaks, as one text.
    String Text() const {
        String text;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i > 0)
                text += '\n';
            text += lines_[i];
        }
        return text;
    }

    // The owning control's way to learn of additions.
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    std::vector<String> lines_;
    std::function<void()> changed_;
};

} // namespace platform
