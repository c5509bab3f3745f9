#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/form_view.h"
#include "form/main_window_form.h"
#include "form/window.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// The main window's controls as plain state, made from its form: each
// control as the layout gives it (the design's selection and values, the
// captions, every control enabled, every timer on), the tray's tooltip
// "Zelvar" and the window at its design position. Every change is written
// to the log: "check Zvuk 1", "spin hodina 25" (the value as given),
// "enable Label12 0", "OKolko 0h 0m 1s" (a text), "Timer off", "hint
// 0h 0m 1s", "Left 100".
//
// As the real windows do, it refuses what the form does not have: a name
// the form lacks throws std::out_of_range, a call that does not fit the
// control's kind (a value of a label) std::logic_error. A spin edit clamps
// into its range. Radio buttons do not clear each other: whoever selects
// one sets its group.
class RecordingFormView : public virtual core::FormView {
public:
    explicit RecordingFormView(EventLog& log, const form::Window& form = form::Form1());

    bool checked(std::string_view control) const override;
    void setChecked(std::string_view control, bool checked) override;
    int value(std::string_view control) const override;
    void setValue(std::string_view control, int value) override;
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string& text) override;
    void setEnabled(std::string_view control, bool enabled) override;
    bool timerEnabled(std::string_view timer) const override;
    void setTimerEnabled(std::string_view timer, bool enabled) override;
    void setTrayHint(const std::string& text) override;
    int Left() const override { return left; }
    int Top() const override { return top; }
    void setLeft(int value) override;
    void setTop(int value) override;
    core::WindowHandle Handle() const override { return handle; }

    // The control's own enabled state.
    bool enabled(std::string_view control) const;

    // Selects one radio button of the mode and clears the other, unlogged,
    // as a test sets the window up.
    void selectTimeOfDay();
    void selectUptime();
    // Sets a control without a log entry, as a test sets the window up.
    void putChecked(std::string_view control, bool checked);
    void putValue(std::string_view control, int value);
    void putText(std::string_view control, const std::string& text);

    struct State {
        bool checked = false;
        bool enabled = true;
        int value = 0;
        std::string text;
        bool timerOn = false;
    };

    const form::Window& form;
    std::string hint = "Zelvar";
    // The position of the window in its normal state.
    int left = 0;
    int top = 0;
    core::WindowHandle handle = 0x1234;
    // Runs after each logged change, as a window's event loop would let a
    // test act between two calls.
    std::function<void(const std::string& event)> afterChange;

private:
    State& state(std::string_view control, form::Kind kind);
    const State& state(std::string_view control, form::Kind kind) const;
    void add(std::string event);
    // A control of the form of one of the kinds, else std::logic_error.
    const form::Control& control(std::string_view name,
                                 std::initializer_list<form::Kind> kinds) const;

    EventLog& log_;
    std::map<std::string, State, std::less<>> states_;
};

}  // namespace zelvar::fakes
