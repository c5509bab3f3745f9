#pragma once

class QWindow;

namespace zelvar::platform {

enum class InitialState { Normal, Iconic };

// Sets the initial state in the window's WM_HINTS, on X11; does nothing on
// other display servers or for a window without a native one.
//
// A window manager reads that state when a window is mapped from the
// withdrawn state, as a window hidden into the tray is. Qt sets it to iconic
// for a window shown minimized, and back to normal only after the map that
// leaves the minimized state: a window manager that reads the hints in
// between manages the window minimized again. A start in the tray meets this
// when no tray is there yet: the window waits minimized on the taskbar, a
// tray comes and takes it, and a restore from the icon could send it back to
// the taskbar. The other way round, a window restored once and hidden again
// keeps hints that say normal, and when the tray goes away it would come
// back on the screen rather than minimized on the taskbar. Called before
// the map, the window manager finds the hints as the program means them.
//
// Qt has no call for WM_HINTS, so this is plain xcb, on Qt's own connection
// so that the change reaches the X server before Qt's map.
void setInitialState(QWindow& window, InitialState state);

}  // namespace zelvar::platform
