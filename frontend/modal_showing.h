#pragma once

#include <span>
#include <stdexcept>

namespace zelvar::frontend {

// The rules of a modal showing that both editions keep, over the toolkit's
// dialog: each edition only tells what its window is and waits in its loop.

// A dialog that waits modally already (the About box asked for again from
// the tray menu during its wait) cannot be shown modally a second time: the
// request throws, and the application's box reports it while the dialog stays
// open. Otherwise waits, and answers the wait's result with the dialog hidden:
// the program's end ends every wait, also one whose dialog is still shown.
//
// visible() answers whether the dialog is on the screen, wait() shows it and
// waits in the toolkit's modal loop, hide() hides it.
template <typename Visible, typename Wait, typename Hide>
auto ShowModal(Visible visible, Wait wait, Hide hide) -> decltype(wait()) {
    if (visible()) {
        throw std::runtime_error("Cannot make a visible window modal");
    }
    auto result = wait();
    if (visible()) {
        hide();
    }
    return result;
}

// The windows that wait modally on the main window come back above it, when
// it comes back from the tray or the taskbar or is activated: from the one
// that waited first to the one on top, each in the normal state above the
// one before, and the top one is activated once it is on the screen.
//
// bringBack(window) puts it back in the normal state above the others and
// answers whether it is on the screen; activate(window) activates it.
template <typename Window, typename BringBack, typename Activate>
void BringWaitingWindowsForward(std::span<const Window> firstToTop, BringBack bringBack,
                                Activate activate) {
    bool topOnScreen = false;
    for (const Window& window : firstToTop) {
        topOnScreen = bringBack(window);
    }
    if (topOnScreen) {
        activate(firstToTop.back());
    }
}

// A second start of the program while the main window is shown: the main
// window comes to the front. While nothing waits on it, it is activated
// itself; while windows wait modally on it (it takes no input then), they
// come forward above it as after a restore and the top one is activated.
//
// raise(window) puts the main window in front of other programs' windows;
// bringBack and activate are those of BringWaitingWindowsForward.
template <typename Window, typename Raise, typename BringBack, typename Activate>
void BringToFront(const Window& main, std::span<const Window> waitingFirstToTop, Raise raise,
                  BringBack bringBack, Activate activate) {
    raise(main);
    if (waitingFirstToTop.empty()) {
        activate(main);
        return;
    }
    BringWaitingWindowsForward(waitingFirstToTop, bringBack, activate);
}

}  // namespace zelvar::frontend
