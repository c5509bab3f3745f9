#pragma once

#include <string>

namespace zelvar::platform {

// Tells the user something that needs no answer, such as what the program
// reads past in the settings file: it stops nothing and waits for no one.
class Notices {
public:
    virtual ~Notices() = default;
    virtual void notify(const std::string& text) = 0;
};

}  // namespace zelvar::platform
