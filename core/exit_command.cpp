#include "core/exit_command.h"

#include <array>
#include <cstring>
#include <string>

#include "core/texts.h"

namespace zelvar::core {

bool IsExitCommand(const ShellRequest& request, SystemDirectory& directory) {
    if (request.operation != texts::kShellOpen || request.parameters != texts::kExitParameters) {
        return false;
    }
    std::array<char, 256> buffer{};
    const std::uint32_t length = directory.GetWindowsDirectoryA(buffer.data(), 255);
    // 0 is a failure; more than fits is the size a larger buffer would need.
    if (length == 0 || length > 255) {
        return false;
    }
    const std::string exitProgram =
        std::string(buffer.data(), strnlen(buffer.data(), buffer.size())) + texts::kExitProgram;
    return request.file == exitProgram;
}

}  // namespace zelvar::core
