#include "ui/modal_owner.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace zelvar::ui {

namespace {

// One main window per run; tests make one after the other.
QPointer<QWidget>& mainWindow() {
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

void setMainWindow(QWidget* window) {
    mainWindow() = window;
}

void forgetMainWindow(const QWidget* window) {
    if (mainWindow() == window) {
        mainWindow() = nullptr;
    }
}

QWidget* modalOwner() {
    if (QWidget* waiting = QApplication::activeModalWidget()) {
        return waiting;
    }
    return mainWindow();
}

int execModal(QDialog& dialog) {
    // Modal to its window alone: Qt blocks the parent, the parent's parents
    // and their other dialogs, and leaves the tray icon's window alone.
    dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal
                                                              : Qt::ApplicationModal);
    return dialog.exec();
}

}  // namespace zelvar::ui
