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

// A component is destroyed by its owner, after every component it owns, in the
// reverse order of creation, so children always go before their containers.
// Its position in the owner's Components list is its creation order.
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
