#pragma once
// Ownership with a positional list of owned components, and a class-name test.

#include "platform/Types.h"

#include <string_view>
#include <vector>

namespace platform {

class TObject {
public:
    virtual ~TObject() = default;
    virtual std::string_view ClassName() const = 0;
    bool ClassNameIs(std::string_view name) const { return ClassName() == name; }
};

// An owner destroys the components it owns, in the reverse order of their
// creation, so a control goes before the container it was placed on. Its
// position in the owner's Components list is its creation order.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    // nullptr outside 0 .. ComponentCount() - 1.
    TComponent* Components(int index) const;

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

} // namespace platform
