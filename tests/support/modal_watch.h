#pragma once

#include <functional>
#include <utility>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace zelvar::testing {

// Acts once on a modal dialog from inside its own nested event loop, as a
// user would while the dialog waits: on every turn of whatever event loop
// runs, it looks for an active modal widget of type T that has become the
// active window (so that it has the keyboard focus), and hands the first one
// it finds to the action. A watch that is destroyed stops looking, so it can
// never reach a dialog of a later test.
template <class T>
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(T&)> action) : action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isActiveWindow()) {
                timer_.stop();
                ++seen_;
                action_(*dialog);
            }
        });
        timer_.start();
    }

    int timesSeen() const { return seen_; }

private:
    std::function<void(T&)> action_;
    QTimer timer_;
    int seen_ = 0;
};

// Runs `body` inside the application's own event loop, as the program's
// handlers run, and returns once it has finished. Only there does the
// application's quit reach the windows.
inline void runInApplicationLoop(const std::function<void()>& body) {
    QTimer::singleShot(0, qApp, [&body] {
        body();
        QCoreApplication::quit();
    });
    QApplication::exec();
}

}  // namespace zelvar::testing
