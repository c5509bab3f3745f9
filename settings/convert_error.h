#pragma once

#include <stdexcept>
#include <string>

namespace zelvar::settings {

// A text that is not a number where a number is stored.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zelvar::settings
