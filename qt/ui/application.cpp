#include "qt/ui/application.h"

#include <exception>

#include "qt/ui/application_title.h"
#include "qt/ui/exception_handler.h"

namespace zelvar::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the application name: a display name would be appended to every
    // window title that does not already end with it.
    setApplicationName(QString::fromUtf8(kApplicationTitle));
    // Closing the main window ends the program, and nothing else does: the
    // dialogs may be the last windows shown while the main window is in the
    // tray, and closing them must not end it.
    setQuitOnLastWindowClosed(false);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (event->type() == QEvent::Close) {
            event->ignore();
        }
        HandleException(error);
        return false;
    }
}

}  // namespace zelvar::ui
