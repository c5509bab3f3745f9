#pragma once

#include <QString>

namespace zelvar::platform {

// The user's configuration folder by the XDG Base Directory rules:
// $XDG_CONFIG_HOME when it is an absolute path (a relative or empty one is
// ignored, as the rules say), else .config in the home folder. The home
// folder is $HOME, or without it the one of the user's entry in the password
// database, as a program started from a service or by `env -i` has no HOME.
//
// Not QStandardPaths: Qt 6.4 takes a relative XDG_CONFIG_HOME as it is, so
// that the folder depends on the working folder, and without HOME it uses the
// root folder.
QString configHome();

}  // namespace zelvar::platform
