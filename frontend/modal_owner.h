#pragma once

namespace zelvar::frontend {

// What the program's dialogs and boxes are modal to, in both editions: the
// main window (or the dialog or box that waits on top of it) rather than
// nothing or the whole application, so that the main window takes no input
// while one waits and the tray icon, a window of its own, stays usable.
//
// Window is the toolkit's handle of a window; a default one is none. One main
// window per run, though tests make one after the other.
template <typename Window>
class ModalOwner {
public:
    // The main window, from its creation to its end.
    void setMainWindow(Window window) { main_ = window; }
    // The window is going: it is the main window no longer, if it was.
    template <typename Other>
    void forgetMainWindow(const Other& window) {
        if (main_ == window) {
            main_ = Window{};
        }
    }
    const Window& mainWindow() const { return main_; }

    // What a box opened now is modal to: waitingOnTop, the toolkit's top
    // modal window, while one waits, else the main window, shown or hidden;
    // none before the main window is made.
    template <typename Waiting>
    Waiting owner(Waiting waitingOnTop) const {
        if (waitingOnTop) {
            return waitingOnTop;
        }
        return main_;
    }

private:
    Window main_{};
};

}  // namespace zelvar::frontend
