#pragma once

#include <QObject>
#include <functional>
#include <string_view>

#include "form/events.h"
#include "form/window.h"
#include "qt/ui/form_widgets.h"

class QDialog;

namespace zelvar::ui {

// What the window's controller does with an event of one of its controls.
using EventHandling = std::function<void(std::string_view control, form::Event event)>;

// Connects the widgets' signals to handle, as the form wires their events
// (form/events.h): a button's or a link's click, a radio button that becomes
// selected (by the user or by the program), the pointer over a link, a
// timer's tick. The window's own events and those of its components without
// a widget come by other ways. context is the receiver of the connections.
void ConnectEvents(const form::Window& form, const FormWidgets& widgets, QObject& context,
                   const EventHandling& handle);

// Ends the dialog's modal wait with the modal result of a button of the form
// that has one, once the button's own handler has run: made after
// ConnectEvents.
void EndWaitWithModalResults(const form::Window& form, const FormWidgets& widgets, QDialog& dialog);

// Starts every timer of the form: they tick from the window's creation on,
// once their events are connected.
void StartTimers(const form::Window& form, const FormWidgets& widgets);

}  // namespace zelvar::ui
