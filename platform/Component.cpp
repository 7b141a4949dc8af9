/*
 * Owners keep raw pointers to what they own. Construction appends to the owner's list, and
 * destruction deletes the owned components from the back.
 */
#include "platform/Component.h"

#include <algorithm>

namespace platform {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // With its owner cleared, the child's destructor does not erase itself from the list being
        // emptied here.
        last->owner_ = nullptr;
        delete last;
    }
    if (owner_)
        std::erase(owner_->components_, this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        return nullptr;
    return components_[static_cast<std::size_t>(index)];
}

} // namespace platform
