/*
 * Adds the closing full stop, comparing the last byte unsigned so UTF-8 bytes exceed ASCII.
 */
#include "core/exception_message.h"

namespace zelvar::core {

std::string ExceptionMessageText(std::string_view message) {
    std::string shown(message);
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') {
        shown += '.';
    }
    return shown;
}

}  // namespace zelvar::core
