#pragma once

// The numbers of the program's resources, shared by zelvar.rc and the code
// that loads them. Macros, since the resource compiler reads only those.

// The first icon of a program is the one Explorer shows for its file.
#define ZELVAR_ICON_APPLICATION 1
// The tray's two pictures, shown in this order.
#define ZELVAR_ICON_TRAY_CROSS 101
#define ZELVAR_ICON_TRAY_EXCLAMATION 102
