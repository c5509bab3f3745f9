#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class QWindow;

namespace zelvar::platform {

// Asks again for a shown window to be mapped when a window manager that
// started in the same moment as the program has lost the first request; on
// X11 only, and nothing elsewhere.
//
// A window manager that starts together with the program (an .xinitrc with
// `zelvar &` before the window manager, an autostart beside it) takes over
// the map requests of the screen while it is still setting itself up, and
// openbox drops the requests that reach it in those few milliseconds: the
// window stays unmapped, unmanaged and out of every list for good, whichever
// program made it. Qt maps a window once and never looks again. So when a
// window manager arrives (its WM_S0 selection, its check window) while a
// window that Qt has shown has been seen neither mapped nor managed, the map
// is asked for again, every kInterval until it is seen: asked while the
// window manager is still setting itself up, it would be lost too. A window
// manager that already holds the request takes the second as a no-op.
class X11MapGuard : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kInterval{300};
    // Long enough for a window manager under load; then it is left alone.
    static constexpr int kMostTimes = 30;

    // Watches the window; it must outlive this, or this goes with it.
    explicit X11MapGuard(QWindow& window);
    ~X11MapGuard() override;
    X11MapGuard(const X11MapGuard&) = delete;
    X11MapGuard& operator=(const X11MapGuard&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // How often the map was asked for again: for tests.

private:
    void visibilityChanged(bool visible);
    void managerArrived();
    void mapAgain();

    QPointer<QWindow> window_;
    // Shown by Qt, and since then neither mapped nor given a WM_STATE.
    bool unconfirmed_ = false;
    QTimer again_;
    int mapsAskedAgain_ = 0;
};

}  // namespace zelvar::platform
