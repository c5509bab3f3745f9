#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "form/window.h"

namespace zelvar::form {

// What happens to a window or to one of its controls, as its toolkit tells
// the front end.
enum class Event : std::uint8_t {
    // The window has been made (OnCreate).
    Create,
    // The program shows the window (OnShow); not the window system's own
    // showing when a minimized window comes back.
    Show,
    // The window is being closed (OnClose).
    Close,
    // A button or a link clicked, by the mouse or the keyboard (OnClick).
    Click,
    // A radio button goes from not selected to selected, whoever selected it
    // (its OnClick); the one that is selected already, clicked again, gives
    // nothing.
    Select,
    // The pointer moves over the control; for the window itself, over its
    // bare surface, where no control lies (OnMouseMove).
    MouseMove,
    // A timer's period has passed (OnTimer).
    Timer,
    // A double click (the tray icon's OnDblClick).
    DblClick,
};

// Which handler an event of a control calls: the form's wiring, which both
// editions' front ends read, so that neither picks a handler by itself.
struct EventHandler {
    // A control of the window, the window itself, or one of its components
    // without a window area (the tray icon TrayIcon1).
    std::string_view control;
    Event event;
    // The handler's name in the window's class (`Button1Click`).
    std::string_view handler;
};

// The wiring of one of the three windows, in the order the class declares
// its handlers.
std::span<const EventHandler> EventHandlersOf(const Window& window);

// The handler that the event of the control calls, or nullptr when none does.
const EventHandler* HandlerOf(const Window& window, std::string_view control, Event event);

}  // namespace zelvar::form
