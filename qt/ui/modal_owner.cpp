#include "qt/ui/modal_owner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <vector>

#include "frontend/menu_entry_boxes.h"
#include "frontend/modal_owner.h"
#include "frontend/modal_showing.h"

namespace zelvar::ui {

namespace {

frontend::ModalOwner<QPointer<QWidget>>& owners() {
    static frontend::ModalOwner<QPointer<QWidget>> owner;
    return owner;
}

}  // namespace

void setMainWindow(QWidget* window) {
    owners().setMainWindow(window);
}

void forgetMainWindow(const QWidget* window) {
    owners().forgetMainWindow(window);
}

QWidget* modalOwner() {
    return owners().owner(QApplication::activeModalWidget());
}

namespace {

// Undoes a minimize of the dialog while the main window stays on the screen,
// for as long as it lives.
class RefuseMinimizeAlone : public QObject {
public:
    explicit RefuseMinimizeAlone(QDialog& dialog) : dialog_(dialog) {
        dialog_.installEventFilter(this);
    }
    ~RefuseMinimizeAlone() override { dialog_.removeEventFilter(this); }
    RefuseMinimizeAlone(const RefuseMinimizeAlone&) = delete;
    RefuseMinimizeAlone& operator=(const RefuseMinimizeAlone&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::WindowStateChange &&
            dialog_.isMinimized()) {
            // A window manager that minimizes the main window with it does so
            // first; looking once the event loop has seen that tells the two
            // apart.
            QMetaObject::invokeMethod(this, &RefuseMinimizeAlone::undoIfAlone,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    void undoIfAlone() {
        const QWidget* main = owners().mainWindow();
        const bool mainOnScreen = main != nullptr && main->isVisible() && !main->isMinimized();
        if (mainOnScreen && dialog_.isVisible() && dialog_.isMinimized()) {
            dialog_.showNormal();
            dialog_.raise();
            dialog_.activateWindow();
        }
    }

    QDialog& dialog_;
};

}  // namespace

int execModal(QDialog& dialog) {
    // Modal to its window alone: Qt blocks the parent, the parent's parents
    // and their other dialogs, and leaves the tray icon's window alone.
    dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal
                                                              : Qt::ApplicationModal);
    const RefuseMinimizeAlone refuse(dialog);
    const frontend::OutsideMenuEntries nested;
    return dialog.exec();
}

namespace {

// The windows that wait modally on the main window, the first one first.
std::vector<QWidget*> waitingFirstToTop() {
    QWidget* main = owners().mainWindow();
    std::vector<QWidget*> waiting;
    for (QWidget* window = QApplication::activeModalWidget(); window != nullptr && window != main;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        waiting.insert(waiting.begin(), window);
    }
    return waiting;
}

bool bringBack(QWidget* window) {
    if (!window->isVisible()) {
        return false;
    }
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->raise();
    return true;
}

// Only the top one is activated: on Wayland the second start's token
// serves one activation.
void activate(QWidget* window) {
    window->activateWindow();
}

}  // namespace

void bringWaitingWindowsForward() {
    frontend::BringWaitingWindowsForward<QWidget*>(waitingFirstToTop(), &bringBack, &activate);
}

void bringToFront(QWidget& main) {
    frontend::BringToFront<QWidget*>(
        &main, waitingFirstToTop(), [](QWidget* window) { window->raise(); }, &bringBack,
        &activate);
}

}  // namespace zelvar::ui
