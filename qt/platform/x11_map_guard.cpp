/*
 * Watches the X11 events that Qt receives and repeats the map request of a window that was shown
 * but not yet seen mapped or managed. Showing the window sets unconfirmed_, and a MapNotify or a
 * new WM_STATE clears it. If a window manager announces itself in between, managerArrived starts
 * the timer, and mapAgain sends one request per tick until the window is confirmed, hidden or the
 * tries run out.
 */
#include "qt/platform/x11_map_guard.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelvar::platform {

namespace {

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    // The 0 after the connection has the server create an atom that does not exist yet, so the
    // numbers are valid even before a window manager has used the names. xcb replies are allocated
    // with malloc, hence free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Atoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t manager = XCB_ATOM_NONE;
    xcb_atom_t wmSelection = XCB_ATOM_NONE;
    xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;
};

const Atoms& atoms(xcb_connection_t* connection) {
    // Looked up once per process, as atoms keep their numbers as long as the X server runs.
    static const Atoms known{atomNamed(connection, "WM_STATE"), atomNamed(connection, "MANAGER"),
                             atomNamed(connection, "WM_S0"),
                             atomNamed(connection, "_NET_SUPPORTING_WM_CHECK")};
    return known;
}

}  // namespace

X11MapGuard::X11MapGuard(QWindow& window) : QObject(&window), window_(&window) {
    again_.setInterval(kInterval);
    connect(&again_, &QTimer::timeout, this, &X11MapGuard::mapAgain);
    // Without an X11 connection no filter is installed and no signal watched, so the timer never
    // starts.
    if (qtConnection() == nullptr) {
        return;
    }
    // Asked for now because each lookup waits for the server's answer, which the event filter
    // should not do.
    atoms(qtConnection());
    connect(&window, &QWindow::visibleChanged, this, &X11MapGuard::visibilityChanged);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11MapGuard::~X11MapGuard() {
    // The window that owns this may be destroyed after the application object.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void X11MapGuard::visibilityChanged(bool visible) {
    // Every show begins a new wait, and a hide ends the current one.
    unconfirmed_ = visible;
    again_.stop();
}

void X11MapGuard::managerArrived() {
    // One window manager can give both signs; the second must not reset the count or delay the
    // next tick.
    if (!again_.isActive()) {
        mapsAskedAgain_ = 0;
        again_.start();
    }
}

bool X11MapGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // winId() would create a native window where none exists, so the handle is tested first.
    if (!unconfirmed_ || window_ == nullptr || window_->handle() == nullptr ||
        eventType != "xcb_generic_event_t") {
        return false;
    }
    xcb_connection_t* const connection = qtConnection();
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto ours = static_cast<xcb_window_t>(window_->winId());
    const Atoms& known = atoms(connection);
    // The top bit marks events sent by another client with SendEvent, as MANAGER messages are;
    // without the mask they would match no case.
    switch (event->response_type & 0x7F) {
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == ours) {
                unconfirmed_ = false;
                again_.stop();
            }
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == ours) {
                // Managed, if only minimized (a start on the taskbar).
                if (change->atom == known.wmState && change->state == XCB_PROPERTY_NEW_VALUE) {
                    unconfirmed_ = false;
                    again_.stop();
                }
            } else if (change->atom == known.supportingWmCheck) {
                managerArrived();
            }
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // In a MANAGER message the first value is a timestamp and the second the selection
            // that was taken.
            if (client->type == known.manager && client->format == 32 &&
                client->data.data32[1] == known.wmSelection) {
                managerArrived();
            }
            break;
        }
        default:
            break;
    }
    // The event is only observed; true would keep it from Qt.
    return false;
}

void X11MapGuard::mapAgain() {
    // The count comes last, so it rises only when a request will follow: 30 requests in about 9
    // seconds, and the 31st tick stops the timer.
    if (!unconfirmed_ || window_ == nullptr || !window_->isVisible() ||
        ++mapsAskedAgain_ > kMostTimes) {
        again_.stop();
        return;
    }
    xcb_connection_t* const connection = qtConnection();
    // Sent past Qt, which already counts the window as visible and would not map it again. The
    // flush is needed because xcb only buffers the request.
    xcb_map_window(connection, static_cast<xcb_window_t>(window_->winId()));
    xcb_flush(connection);
}

}  // namespace zelvar::platform
