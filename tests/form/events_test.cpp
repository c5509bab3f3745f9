// The form's wiring of events to handlers: every event it wires comes from
// a control the window has, or from the window itself or its tray icon, and
// no event calls two handlers.
#include "form/events.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "form/about_box_form.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/otazka_form.h"
#include "form/tray_icon_form.h"

namespace zelvar::form {
namespace {

// An event is identified by its control and event name together, so "web" may wire both Click and
// MouseMove. The set starts afresh for each window, because names such as "Button1" recur from one
// window to the next.
TEST(Events, EveryWiredEventComesFromTheWindowOrOneOfItsControlsOnce) {
    for (const Window* window : {&Form1(), &AboutBox(), &Otazka()}) {
        SCOPED_TRACE(window->name);
        std::set<std::pair<std::string_view, Event>> wired;
        for (const EventHandler& handler : EventHandlersOf(*window)) {
            SCOPED_TRACE(handler.handler);
            // Form events carry the window's own name as their control, which is why the window
            // itself counts as a source. The tray icon is accepted for the main window alone; that
            // window is recognised by address, so Form1() has to return the same object on each
            // call.
            const bool source = IsWindowItself(*window, handler.control) ||
                                FindControl(*window, handler.control) != nullptr ||
                                (window == &Form1() && handler.control == TrayIcon1().name);
            EXPECT_TRUE(source) << handler.control;
            EXPECT_TRUE(wired.emplace(handler.control, handler.event).second) << "wired twice";
            // Compares addresses, not contents: the lookup must return the very entry of the
            // window's table. Of two entries for one event, at least one would fail here as well.
            EXPECT_EQ(HandlerOf(*window, handler.control, handler.event), &handler);
        }
    }
}

TEST(Events, TheMainWindowsHandlersAreThoseOfItsControls) {
    const struct {
        const char* control;
        Event event;
        const char* handler;
    } cases[] = {
        {"Button1", Event::Click, "Button1Click"},
        {"Button2", Event::Click, "Button2Click"},
        {"Button3", Event::Click, "Button3Click"},
        {"Vyp1", Event::Select, "Vyp1Click"},
        {"Vyp2", Event::Select, "Vyp2Click"},
        {"Timer", Event::Timer, "TimerTimer"},
        {"web", Event::Click, "webClick"},
        {"web", Event::MouseMove, "webMouseMove"},
        {"SpeedButton1", Event::Click, "SpeedButton1Click"},
        {"TrayIcon1", Event::DblClick, "TrayIcon1DblClick"},
        {"Form1", Event::Create, "FormCreate"},
        {"Form1", Event::Show, "FormShow"},
        {"Form1", Event::Close, "FormClose"},
        {"Form1", Event::MouseMove, "FormMouseMove"},
    };
    for (const auto& c : cases) {
        const EventHandler* found = HandlerOf(Form1(), c.control, c.event);
        // Ends the test on a missing entry, before the next line reads through the pointer.
        ASSERT_NE(found, nullptr) << c.handler;
        EXPECT_EQ(found->handler, c.handler);
    }
    // The rows above are distinct and each was found, so with no event wired twice equal counts
    // mean the table holds nothing else. A handler added to the main window therefore needs a row
    // here.
    EXPECT_EQ(EventHandlersOf(Form1()).size(), std::size(cases));
    // The options and the labels have no handler.
    EXPECT_EQ(HandlerOf(Form1(), "Zvuk", Event::Click), nullptr);
    EXPECT_EQ(HandlerOf(Form1(), "Label12", Event::MouseMove), nullptr);
    // The lookup matches the event as well as the control: Vyp1 is wired for Select, so asking for
    // its Click finds nothing.
    EXPECT_EQ(HandlerOf(Form1(), "Vyp1", Event::Click), nullptr);
}

TEST(Events, TheDialogsHandlersAreThoseOfTheirControls) {
    // The main window also wires a Click of "Button1", so the window passed in decides whose entry
    // is found.
    EXPECT_EQ(HandlerOf(Otazka(), "Button1", Event::Click)->handler, "Button1Click");
    EXPECT_EQ(HandlerOf(Otazka(), "Timer1", Event::Timer)->handler, "Timer1Timer");
    EXPECT_EQ(HandlerOf(Otazka(), "Otazka", Event::Show)->handler, "FormShow");
    EXPECT_EQ(HandlerOf(Otazka(), "Otazka", Event::Create)->handler, "FormCreate");
    EXPECT_EQ(HandlerOf(AboutBox(), "Label4", Event::Click)->handler, "Label4Click");
    EXPECT_EQ(HandlerOf(AboutBox(), "Label4", Event::MouseMove)->handler, "Label4MouseMove");
    EXPECT_EQ(HandlerOf(AboutBox(), "AboutBox", Event::MouseMove)->handler, "FormMouseMove");
    EXPECT_EQ(HandlerOf(AboutBox(), "Button1", Event::Click), nullptr)
        << "its modal result ends the wait";
}

}  // namespace
}  // namespace zelvar::form
