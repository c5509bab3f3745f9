#include "frontend/labels_when_shown.h"

#include <algorithm>
#include <utility>

#include "form/lookup.h"

namespace zelvar::frontend {

void LabelsWhenShown::setOnScreen(bool onScreen) {
    onScreen_ = onScreen;
    if (!onScreen_) {
        return;
    }
    for (const auto& [control, text] : std::exchange(waiting_, {})) {
        window_.setText(control, text);
    }
}

std::string LabelsWhenShown::text(std::string_view control) const {
    if (const auto found = waitingFor(control); found != waiting_.end()) {
        return found->second;
    }
    return window_.text(control);
}

void LabelsWhenShown::setText(std::string_view control, const std::string& text) {
    // The form's control, by a name that lives as long as the form; a name
    // it lacks throws as the window's would.
    const form::Control& named = form::ControlNamed(form_, control);
    if (onScreen_ || named.kind != form::Kind::Label) {
        window_.setText(control, text);
        return;
    }
    const auto found = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const auto& entry) { return entry.first == named.name; });
    if (found != waiting_.end()) {
        found->second = text;
    } else {
        waiting_.emplace_back(named.name, text);
    }
}

LabelsWhenShown::Waiting::const_iterator LabelsWhenShown::waitingFor(
    std::string_view control) const {
    return std::find_if(waiting_.begin(), waiting_.end(),
                        [control](const auto& entry) { return entry.first == control; });
}

}  // namespace zelvar::frontend
