#pragma once

#include <stdexcept>

namespace zelvar::controls {

// A value outside the range an operation accepts.
class ERangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture the control needs could not be created.
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zelvar::controls
