#include "form/stacking.h"

#include <string_view>

#include "form/lookup.h"

namespace zelvar::form {

namespace {

void Stack(const Window& window, std::string_view parent, std::vector<const Control*>& order) {
    for (const Control* child : ChildrenOf(window, parent)) {
        if (!IsVisual(child->kind)) {
            continue;
        }
        order.push_back(child);
        if (IsContainer(child->kind)) {
            Stack(window, child->name, order);
        }
    }
}

}  // namespace

std::vector<const Control*> StackingOrder(const Window& window) {
    std::vector<const Control*> order;
    Stack(window, window.name, order);
    return order;
}

}  // namespace zelvar::form
