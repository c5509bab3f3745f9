#pragma once

class QDialog;
class QWidget;

namespace zelvar::ui {

// The owner of the program's dialogs and boxes (frontend::ModalOwner), with
// Qt's top modal widget. An application-modal box would swallow the clicks
// and the menu of the tray icon, a window of its own.
void setMainWindow(QWidget* window);
void forgetMainWindow(const QWidget* window);
QWidget* modalOwner();

// Shows the dialog modally to its parent, or to the whole application when it
// has none, and returns its result once the wait has ended.
//
// A window that waits so is never lost out of sight while the main window is
// usable: the window manager may offer to minimize it although it asks for no
// minimize button, and some minimize it alone, so a minimize that leaves the
// main window on the screen is undone at once. Others minimize the main
// window with it, which sends the program into the tray; it then comes back
// with the main window (see bringWaitingWindowsForward).
int execModal(QDialog& dialog);

// frontend::BringWaitingWindowsForward for the windows that wait modally on
// the main window, when it comes back from being minimized.
void bringWaitingWindowsForward();

// frontend::BringToFront for the main window and the windows that wait on
// it: a second start of the program.
void bringToFront(QWidget& main);

}  // namespace zelvar::ui
