#include "form/events.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace zelvar::form {

namespace {

// TForm1's handlers; the tray icon and its menu's entries belong to the
// window too (form/tray_icon_form.h holds the entries' handlers).
constexpr std::array kForm1{
    EventHandler{"Button2", Event::Click, "Button2Click"},
    EventHandler{"Timer", Event::Timer, "TimerTimer"},
    EventHandler{"Form1", Event::Create, "FormCreate"},
    EventHandler{"Button1", Event::Click, "Button1Click"},
    EventHandler{"Button3", Event::Click, "Button3Click"},
    EventHandler{"Vyp1", Event::Select, "Vyp1Click"},
    EventHandler{"Vyp2", Event::Select, "Vyp2Click"},
    EventHandler{"Form1", Event::Close, "FormClose"},
    EventHandler{"Form1", Event::Show, "FormShow"},
    EventHandler{"TrayIcon1", Event::DblClick, "TrayIcon1DblClick"},
    EventHandler{"web", Event::Click, "webClick"},
    EventHandler{"web", Event::MouseMove, "webMouseMove"},
    EventHandler{"Form1", Event::MouseMove, "FormMouseMove"},
    EventHandler{"SpeedButton1", Event::Click, "SpeedButton1Click"},
};

constexpr std::array kAboutBox{
    EventHandler{"Label4", Event::Click, "Label4Click"},
    EventHandler{"Label4", Event::MouseMove, "Label4MouseMove"},
    EventHandler{"AboutBox", Event::MouseMove, "FormMouseMove"},
};

constexpr std::array kOtazka{
    EventHandler{"Otazka", Event::Create, "FormCreate"},
    EventHandler{"Otazka", Event::Show, "FormShow"},
    EventHandler{"Timer1", Event::Timer, "Timer1Timer"},
    EventHandler{"Button1", Event::Click, "Button1Click"},
};

}  // namespace

std::span<const EventHandler> EventHandlersOf(const Window& window) {
    if (window.name == "Form1") {
        return kForm1;
    }
    if (window.name == "AboutBox") {
        return kAboutBox;
    }
    if (window.name == "Otazka") {
        return kOtazka;
    }
    throw std::out_of_range("no window " + std::string(window.name));
}

const EventHandler* HandlerOf(const Window& window, std::string_view control, Event event) {
    const std::span<const EventHandler> handlers = EventHandlersOf(window);
    const auto found = std::find_if(handlers.begin(), handlers.end(), [&](const EventHandler& h) {
        return h.control == control && h.event == event;
    });
    return found == handlers.end() ? nullptr : &*found;
}

}  // namespace zelvar::form
