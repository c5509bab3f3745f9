#pragma once

#include <string>
#include <string_view>

#include "core/shell.h"

namespace zelvar::core {

// The main window as the program's logic sees it: its controls addressed by
// the names its form gives them (form/main_window_form.h: `hodina`, `Zvuk`,
// `OKolko`, `Timer`), its tray icon's tooltip, its position and its handle.
// The controls are the schedule's variables: the mode, the targets and the
// options live nowhere else. Each edition's window carries the calls out on
// its real controls and decides nothing: a radio button set here runs no
// handler, a label set here only shows the text. A name the form lacks
// throws std::out_of_range.
class FormView {
public:
    virtual ~FormView() = default;

    // A check box ticked, a radio button selected. The other radio buttons
    // of a group may follow as the toolkit's do; whoever selects one sets
    // every button of its group.
    virtual bool checked(std::string_view control) const = 0;
    virtual void setChecked(std::string_view control, bool checked) = 0;

    // A spin edit's value. Setting clamps it into the range; reading gives
    // the text as a number, or the minimum if it is not one.
    virtual int value(std::string_view control) const = 0;
    virtual void setValue(std::string_view control, int value) = 0;

    // A label's caption, the status text's text, UTF-8. A label takes the
    // size of its text.
    virtual std::string text(std::string_view control) const = 0;
    virtual void setText(std::string_view control, const std::string& text) = 0;

    // The control's own enabled state.
    virtual void setEnabled(std::string_view control, bool enabled) = 0;

    // A timer of the form. Switching it on restarts its period.
    virtual bool timerEnabled(std::string_view timer) const = 0;
    virtual void setTimerEnabled(std::string_view timer, bool enabled) = 0;

    // The tooltip of the window's tray icon, TrayIcon1; the tray takes the
    // new text at once.
    virtual void setTrayHint(const std::string& text) = 0;

    // The window's position in its normal state, also while it is minimized
    // or hidden in the tray: where it comes back to.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;

    // The window's handle, the owner of the shutdown command.
    virtual WindowHandle Handle() const = 0;
};

}  // namespace zelvar::core
