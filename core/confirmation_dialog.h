#pragma once

#include <string>

namespace zelvar::core {

// The ten-second confirmation shown before the shutdown when the user asked
// for it. Its answer is the caption of its hidden label: "true" when the user
// pressed the cancel button, "false" in every other case.
class ConfirmationDialog {
public:
    virtual ~ConfirmationDialog() = default;
    // Shows the dialog modally and returns when it has closed.
    virtual void ShowModal() = 0;
    virtual std::string cancelCaption() const = 0;
};

}  // namespace zelvar::core
