#pragma once

class QDialog;
class QWidget;

namespace zelvar::ui {

// The program's dialogs and message boxes are modal to the main window rather
// than to the whole application. The tray icon is a window of its own: an
// application-modal box would swallow its clicks and its menu, which must stay
// usable while a box waits (to quit, or to deactivate during the confirmation).

// The main window, from its creation to its end.
void setMainWindow(QWidget* window);
// The window is going: it is the main window no longer, if it was.
void forgetMainWindow(const QWidget* window);

// What a box opened now is modal to: the dialog or box waiting on top, else
// the main window, shown or hidden; none before the main window is made.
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

// Shows the windows that wait modally on the main window, from the one it
// opened to the one on top, in the normal state above it, and activates the
// top one. Called when the main window comes back from being minimized.
void bringWaitingWindowsForward();

}  // namespace zelvar::ui
