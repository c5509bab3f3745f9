#pragma once

#include <string>

namespace zelvar::core {

// A modal message box with the single button OK, captioned with the
// application title; returns once the user has closed it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace zelvar::core
