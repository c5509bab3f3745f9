#include "qt/ui/modal_owner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <vector>

#include "frontend/menu_entry_boxes.h"
#include "frontend/modal_owner.h"
#include "frontend/modal_showing.h"
#include "frontend/waiting_dialog_minimize.h"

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

bool mainWindowOnScreen() {
    const QWidget* main = owners().mainWindow();
    return main != nullptr && main->isVisible() && !main->isMinimized();
}

// Keeps the dialog in sight for as long as it lives: a minimize of it is
// undone at once unless the main window went from the screen with it
// (frontend/waiting_dialog_minimize.h).
class KeepInSight : public QObject {
public:
    explicit KeepInSight(QDialog& dialog)
        : dialog_(dialog), main_(owners().mainWindow()), minimize_(mainWindowOnScreen()) {
        dialog_.installEventFilter(this);
        if (main_ != nullptr) {
            main_->installEventFilter(this);
        }
    }
    ~KeepInSight() override {
        dialog_.removeEventFilter(this);
        if (main_ != nullptr) {
            main_->removeEventFilter(this);
        }
    }
    KeepInSight(const KeepInSight&) = delete;
    KeepInSight& operator=(const KeepInSight&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool stateOrShow =
            event->type() == QEvent::WindowStateChange || event->type() == QEvent::Show;
        if (watched == main_ && stateOrShow) {
            minimize_.noteMainWindow(mainWindowOnScreen());
        } else if (watched == &dialog_ && event->type() == QEvent::WindowStateChange &&
                   dialog_.isMinimized() && !settling_) {
            minimize_.noteMainWindow(mainWindowOnScreen());
            settling_ = true;
            // A window manager that minimizes the main window with it may do
            // so after; looking once the event loop has seen that tells the
            // two apart.
            QMetaObject::invokeMethod(this, &KeepInSight::settled, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void settled() {
        settling_ = false;
        if (minimize_.comesBackAtOnce(mainWindowOnScreen()) && dialog_.isVisible() &&
            dialog_.isMinimized()) {
            dialog_.showNormal();
            dialog_.raise();
            dialog_.activateWindow();
        }
    }

    QDialog& dialog_;
    QPointer<QWidget> main_;
    frontend::WaitingDialogMinimize minimize_;
    // One look per minimize, however often the toolkit tells of it.
    bool settling_ = false;
};

}  // namespace

int execModal(QDialog& dialog) {
    // Modal to its window alone: Qt blocks the parent, the parent's parents
    // and their other dialogs, and leaves the tray icon's window alone.
    dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal
                                                              : Qt::ApplicationModal);
    const KeepInSight keepInSight(dialog);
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
