#pragma once

// The Windows API for the edition's sources. Include it last, in a block of
// its own: <windows.h> defines macros with the names of some of the program's
// own constants (MB_OK, SW_SHOWNORMAL, REG_SZ, HKEY_CURRENT_USER), which would
// rename those declarations in a header read after it. The two macros that
// would rename the program's own functions are removed; the sources call the
// W functions by their full names.
#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#undef MessageBox
#undef ShellExecute
