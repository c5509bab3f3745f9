#pragma once

#include <functional>
#include <string>

#include "core/confirmation_dialog.h"
#include "core/settings_saver.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// The confirmation dialog: answers what the test chose, and can run code
// "while it is open", as the tray menu does inside the dialog's event loop.
class FakeConfirmationDialog : public core::ConfirmationDialog {
public:
    explicit FakeConfirmationDialog(EventLog& log) : log_(log) {}
    void ShowModal() override {
        ++shown;
        log_.add("dialog");
        caption = answer;
        if (whileOpen) {
            whileOpen();
        }
    }
    std::string cancelCaption() const override { return caption; }

    std::string answer = "false";  // the caption the dialog leaves behind
    std::function<void()> whileOpen;
    int shown = 0;

private:
    std::string caption = "false";
    EventLog& log_;
};

// The save: records the call, or throws what the test chose.
class FakeSettingsSaver : public core::SettingsSaver {
public:
    explicit FakeSettingsSaver(EventLog& log) : log_(log) {}
    void UlozNastavenia() override {
        log_.add("save");
        ++saves;
        if (failWith) {
            failWith();
        }
    }
    int saves = 0;
    std::function<void()> failWith;

private:
    EventLog& log_;
};

}  // namespace zelvar::fakes
