#include "form/lookup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zelvar::form {

namespace {

[[noreturn]] void noSuchControl(const Window& window, std::string_view name) {
    throw std::out_of_range(std::string(window.name) + " has no control " + std::string(name));
}

void AddTabOrder(const Window& window, std::string_view parent,
                 std::vector<const Control*>& order) {
    std::vector<const Control*> children;
    for (const Control* child : ChildrenOf(window, parent)) {
        if (child->tabOrder != kNoTab) {
            children.push_back(child);
        }
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    for (const Control* child : children) {
        if (IsContainer(child->kind)) {
            AddTabOrder(window, child->name, order);
        } else if (TakesFocus(child->kind)) {
            order.push_back(child);
        }
    }
}

}  // namespace

const Control* FindControl(const Window& window, std::string_view name) {
    const auto found =
        std::find_if(window.controls.begin(), window.controls.end(),
                     [name](const Control& control) { return control.name == name; });
    return found == window.controls.end() ? nullptr : &*found;
}

const Control& ControlNamed(const Window& window, std::string_view name) {
    const Control* control = FindControl(window, name);
    if (control == nullptr) {
        noSuchControl(window, name);
    }
    return *control;
}

std::size_t IndexOf(const Window& window, std::string_view name) {
    return static_cast<std::size_t>(&ControlNamed(window, name) - window.controls.data());
}

int ControlId(const Window& window, std::string_view name) {
    return kFirstControlId + static_cast<int>(IndexOf(window, name));
}

const Control* ControlOfId(const Window& window, int id) {
    const int index = id - kFirstControlId;
    if (index < 0 || static_cast<std::size_t>(index) >= window.controls.size()) {
        return nullptr;
    }
    return &window.controls[static_cast<std::size_t>(index)];
}

bool IsWindowItself(const Window& window, std::string_view name) {
    return name == window.name;
}

std::vector<const Control*> ChildrenOf(const Window& window, std::string_view parent) {
    std::vector<const Control*> children;
    for (const Control& control : window.controls) {
        if (control.parent == parent) {
            children.push_back(&control);
        }
    }
    return children;
}

std::vector<const Control*> TabOrder(const Window& window) {
    std::vector<const Control*> order;
    AddTabOrder(window, window.name, order);
    return order;
}

Bounds BoundsInWindow(const Window& window, const Control& control) {
    Bounds bounds = control.bounds;
    for (std::string_view parent = control.parent; !IsWindowItself(window, parent);) {
        const Control& frame = ControlNamed(window, parent);
        bounds.left += frame.bounds.left;
        bounds.top += frame.bounds.top;
        parent = frame.parent;
    }
    return bounds;
}

const Font& FontOf(const Window& window, const Control& control) {
    return control.font ? *control.font : window.font;
}

const Control* LabelInFrontOf(const Window& window, const Control& control) {
    const Control* nearest = nullptr;
    for (const Control* label : ChildrenOf(window, control.parent)) {
        const bool onTheRows =
            label->bounds.top >= control.bounds.top && label->bounds.top < control.bounds.bottom();
        const bool inFront = label->bounds.left < control.bounds.left;
        if (label->kind == Kind::Label && onTheRows && inFront &&
            (nearest == nullptr || label->bounds.left > nearest->bounds.left)) {
            nearest = label;
        }
    }
    return nearest;
}

}  // namespace zelvar::form
