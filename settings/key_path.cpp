/*
 * Decides where a registry path starts and normalises the names below.
 */
#include "settings/key_path.h"

#include <algorithm>

namespace zelvar::settings {

bool StartsAtRoot(std::string_view path, bool keyOpen) {
    return path.starts_with('\\') || !keyOpen;
}

std::string SubKeyPath(std::string_view path) {
    std::string below;
    std::size_t start = 0;
    while (start < path.size()) {
        // Without the cut to size, npos + 1 would wrap to 0 and loop forever. "\a\\b" yields
        // "a\b".
        const std::size_t end = std::min(path.find('\\', start), path.size());
        if (end > start) {
            if (!below.empty()) {
                below += '\\';
            }
            below += path.substr(start, end - start);
        }
        start = end + 1;
    }
    return below;
}

}  // namespace zelvar::settings
