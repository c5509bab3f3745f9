#include "win32/ui/modal_owner.h"

#include "frontend/modal_owner.h"

namespace zelvar::win32::ui {

namespace {

frontend::ModalOwner<HWND>& owners() {
    static frontend::ModalOwner<HWND> owner;
    return owner;
}

}  // namespace

void setMainWindow(HWND window) {
    owners().setMainWindow(window);
}

void forgetMainWindow(HWND window) {
    owners().forgetMainWindow(window);
}

HWND modalOwner() {
    HWND main = owners().mainWindow();
    if (main == nullptr || !IsWindow(main)) {
        return nullptr;
    }
    // The window the user last worked in among the main window and what it
    // owns: a modal dialog or box while one waits, since it disables the rest.
    HWND popup = GetLastActivePopup(main);
    const bool waiting = popup != main && IsWindowVisible(popup) && IsWindowEnabled(popup);
    return owners().owner(waiting ? popup : nullptr);
}

}  // namespace zelvar::win32::ui
