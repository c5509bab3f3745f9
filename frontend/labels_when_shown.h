#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/form_view.h"
#include "form/window.h"

namespace zelvar::frontend {

// A window's controls as its handlers see them, with the labels' texts
// written when somebody can see them: at once while the window is on the
// screen, and while it is out of sight (hidden in the tray, minimized on
// the taskbar, not shown yet) only the last text of each label, which
// reaches the window the moment it comes back. The schedule writes the
// uptime and the time left every second; a window out of sight would lay
// out and draw each of them for nobody, which is most of what the program
// costs in the tray.
//
// Everything else goes to the window at once, the tray's tooltip too; a
// label's text reads back as it was last written. The window is out of
// sight until it reports otherwise, as it is made hidden.
class LabelsWhenShown : public core::FormView {
public:
    // form: the window's form, which tells the labels; both must outlive
    // this.
    LabelsWhenShown(core::FormView& window, const form::Window& form)
        : window_(window), form_(form) {}

    // What the window reports of itself: on the screen (shown and not
    // minimized) or out of sight. Coming on the screen writes what waited.
    void setOnScreen(bool onScreen);
    bool onScreen() const { return onScreen_; }

    bool checked(std::string_view control) const override { return window_.checked(control); }
    void setChecked(std::string_view control, bool checked) override {
        window_.setChecked(control, checked);
    }
    int value(std::string_view control) const override { return window_.value(control); }
    void setValue(std::string_view control, int value) override {
        window_.setValue(control, value);
    }
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string& text) override;
    void setEnabled(std::string_view control, bool enabled) override {
        window_.setEnabled(control, enabled);
    }
    bool timerEnabled(std::string_view timer) const override { return window_.timerEnabled(timer); }
    void setTimerEnabled(std::string_view timer, bool enabled) override {
        window_.setTimerEnabled(timer, enabled);
    }
    void setTrayHint(const std::string& text) override { window_.setTrayHint(text); }
    int Left() const override { return window_.Left(); }
    int Top() const override { return window_.Top(); }
    void setLeft(int left) override { window_.setLeft(left); }
    void setTop(int top) override { window_.setTop(top); }
    core::WindowHandle Handle() const override { return window_.Handle(); }

private:
    using Waiting = std::vector<std::pair<std::string_view, std::string>>;
    Waiting::const_iterator waitingFor(std::string_view control) const;

    core::FormView& window_;
    const form::Window& form_;
    bool onScreen_ = false;
    // The labels' texts written out of sight, by the form's names, in the
    // order they were first written.
    Waiting waiting_;
};

}  // namespace zelvar::frontend
