#include "win32/ui/modal_owner.h"

namespace zelvar::win32::ui {

namespace {

// One main window per run; tests make one after the other.
HWND& theMainWindow() {
    static HWND window = nullptr;
    return window;
}

}  // namespace

void setMainWindow(HWND window) {
    theMainWindow() = window;
}

void forgetMainWindow(HWND window) {
    if (theMainWindow() == window) {
        theMainWindow() = nullptr;
    }
}

HWND mainWindow() {
    return theMainWindow();
}

HWND modalOwner() {
    HWND main = theMainWindow();
    if (main == nullptr || !IsWindow(main)) {
        return nullptr;
    }
    // The window the user last worked in among the main window and what it
    // owns: a modal dialog or box while one waits, since it disables the rest.
    HWND popup = GetLastActivePopup(main);
    if (popup != nullptr && popup != main && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
        return popup;
    }
    return main;
}

}  // namespace zelvar::win32::ui
