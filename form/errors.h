#pragma once

#include <stdexcept>

namespace zelvar::form {

// A value outside the range an operation accepts.
class ERangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture could not be created.
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zelvar::form
