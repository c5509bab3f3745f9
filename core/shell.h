#pragma once

#include <cstdint>
#include <string>

namespace zelvar::core {

// An opaque handle of a top-level window, handed to the shell as the owner of
// what it starts; 0 means none.
using WindowHandle = std::uintptr_t;

inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWDEFAULT = 10;

// Results of the shell below this value mean the request failed.
inline constexpr std::uintptr_t kFirstShellSuccess = 35;

struct ShellRequest {
    WindowHandle owner = 0;
    std::string operation;   // "open"
    std::string file;        // a program, or a web or mail address
    std::string parameters;  // empty for none
    std::string directory;   // empty for none
    int showCommand = SW_SHOWNORMAL;

    bool operator==(const ShellRequest&) const = default;
};

// The desktop shell: opens addresses and starts programs.
class Shell {
public:
    virtual ~Shell() = default;
    // Answers a number that counts as a failure below kFirstShellSuccess.
    virtual std::uintptr_t ShellExecute(const ShellRequest& request) = 0;
};

}  // namespace zelvar::core
