#include "qt/platform/x11_initial_state.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zelvar::platform {

namespace {

// WM_HINTS as the ICCCM (4.1.2.4) lays it out: nine 32-bit fields, the
// flags first and the initial state third.
constexpr std::size_t hintFields = 9;
constexpr std::size_t flagsField = 0;
constexpr std::size_t initialStateField = 2;
constexpr std::uint32_t stateHint = 1U << 1;
constexpr std::uint32_t normalState = 1;
constexpr std::uint32_t iconicState = 3;

}  // namespace

void setInitialState(QWindow& window, InitialState state) {
    // The offscreen platform answers for X11 too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || window.handle() == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());

    // The other hints (input, group leader) stay as Qt set them.
    std::array<std::uint32_t, hintFields> hints{};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS,
                                                XCB_ATOM_WM_HINTS, 0, hintFields),
                               nullptr),
        &std::free);
    if (reply != nullptr && reply->format == 32) {
        const auto fields = std::min<std::size_t>(
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4, hintFields);
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), fields * 4);
    }
    hints[flagsField] |= stateHint;
    hints[initialStateField] = state == InitialState::Iconic ? iconicState : normalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                        32, hintFields, hints.data());
    xcb_flush(connection);
}

}  // namespace zelvar::platform
