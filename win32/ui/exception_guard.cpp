#include "win32/ui/exception_guard.h"

#include "win32/platform/exception_box.h"
#include "win32/ui/modal_owner.h"

namespace zelvar::win32::ui {

namespace {

void show(const char* message) noexcept {
    try {
        platform::ShowExceptionBox(message, reinterpret_cast<core::WindowHandle>(modalOwner()));
    } catch (...) {
        // Not even the box could be had (no memory for its text): the handler
        // that failed has ended all the same, and the program goes on.
    }
}

}  // namespace

void HandleException(const std::exception& error) noexcept {
    show(error.what());
}

void HandleUnknownException() noexcept {
    show("Unknown error");
}

}  // namespace zelvar::win32::ui
