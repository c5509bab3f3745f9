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

// Tells whether the application has said that it quits (aboutToQuit, sent
// each time its loop ends), for as long as the watch lives. The application
// outlives every test: a connection of its own that wrote into a test's local
// flag would go on writing, at each later end of the loop, into whatever
// stack memory then lies where the flag was.
class QuitWatch {
public:
    QuitWatch() {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &context_, [this] { quit_ = true; });
    }

    bool quit() const { return quit_; }

private:
    QObject context_;
    bool quit_ = false;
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
