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
int execModal(QDialog& dialog);

}  // namespace zelvar::ui
