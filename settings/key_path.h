#pragma once

#include <string>
#include <string_view>

namespace zelvar::settings {

// How the registry accessor's OpenKey reads its path, the same for the
// Windows registry and the settings file that stands in for it.

// Whether the path starts at the root rather than at the open key: a path
// that begins with a backslash does, and so does every path while no key
// is open.
bool StartsAtRoot(std::string_view path, bool keyOpen);

// The keys the path names below the key it starts at, joined by single
// backslashes: the backslashes at its ends and the empty names between
// doubled ones name no key. "" for a path that names none, which opens the
// key it starts at.
std::string SubKeyPath(std::string_view path);

}  // namespace zelvar::settings
