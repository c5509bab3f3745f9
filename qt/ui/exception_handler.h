#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace zelvar::ui {

// The text the default exception handler shows for an error's message: a full
// stop is added when the last character sorts after ".", so that "'7 ' is not a
// valid integer value" gains one and "Invalid data type for 'Minuta'" does not.
QString ExceptionMessageText(const QString& message);

// The application's default exception handler: shows the error's message in a
// modal box captioned with the application title, with the stop icon and an OK
// button, and returns once the user has closed it. The program goes on.
void HandleException(const std::exception& error);

// Wraps a handler for a Qt signal so that an error it raises ends the handler
// and goes to the default exception handler right there. Qt's widget classes
// are built without exception support: an error unwinding through a button's
// click code would skip its clean-up, so it must not leave the slot.
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (const std::exception& error) {
            HandleException(error);
        }
    };
}

}  // namespace zelvar::ui
