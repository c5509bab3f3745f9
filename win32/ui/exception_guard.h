#pragma once

#include <exception>
#include <utility>

namespace zelvar::win32::ui {

// The application's default exception handler: shows the error's message in
// a box captioned "Zelvar" with the stop icon and OK (a full stop added by the
// usual rule), modal to the main window, and returns once the user has closed
// it. The program goes on.
void HandleException(const std::exception& error) noexcept;
// The same for an error of no known kind.
void HandleUnknownException() noexcept;

// Runs a handler so that an error it raises ends the handler and goes to the
// default exception handler right there. Every entry from Windows into the
// program (a window procedure, a timer, a command) runs its handlers so: an
// exception must never unwind through the system's frames that called it.
template <typename Handler>
void Guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        HandleUnknownException();
    }
}

}  // namespace zelvar::win32::ui
