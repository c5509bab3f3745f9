/*
 * Stands in for the system services the program calls: starting programs, beeping, showing
 * messages and finding the system directory. The shell, beeper and message box keep their
 * arguments in vectors and also write to an event log; given one log, they show the order of calls
 * across services. The directory fake logs nothing and counts its calls instead.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/beeper.h"
#include "core/message_box.h"
#include "core/shell.h"
#include "core/system_directory.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// The shell: records every request and answers a result set by the test.
class RecordingShell : public core::Shell {
public:
    explicit RecordingShell(EventLog& log) : log_(log) {}
    std::uintptr_t ShellExecute(const core::ShellRequest& request) override {
        requests.push_back(request);
        log_.add("shell " + request.file + " " + request.parameters);
        return result;
    }
    std::vector<core::ShellRequest> requests;
    std::uintptr_t result = 42;

private:
    EventLog& log_;
};

class RecordingBeeper : public core::Beeper {
public:
    explicit RecordingBeeper(EventLog& log) : log_(log) {}
    void MessageBeep(std::uint32_t type) override {
        types.push_back(type);
        log_.add("beep");
    }
    std::vector<std::uint32_t> types;

private:
    EventLog& log_;
};

// The message box: records the text; a test may act "while it is open".
class RecordingMessageBox : public core::MessageBox {
public:
    explicit RecordingMessageBox(EventLog& log) : log_(log) {}
    void ShowMessage(const std::string& text) override {
        // The text is recorded and logged before the callback runs, so whatever the callback
        // causes comes after the message in the log. ShowMessage returns only when the callback
        // has, like a modal box.
        messages.push_back(text);
        log_.add("message " + text);
        // Calling an empty std::function would throw, so a test that sets no callback is let
        // through here.
        if (whileOpen) {
            whileOpen();
        }
    }
    std::vector<std::string> messages;
    std::function<void()> whileOpen;

private:
    EventLog& log_;
};

class FakeSystemDirectory : public core::SystemDirectory {
public:
    std::uint32_t GetWindowsDirectoryA(char* buffer, std::uint32_t size) override {
        // Counted before the failure check, so failed calls count too; on failure the caller's
        // buffer is left untouched.
        ++calls;
        lastSize = size;
        if (fail) {
            return 0;
        }
        const std::size_t n = directory.size() < size ? directory.size() : size;
        directory.copy(buffer, n);
        buffer[n] = '\0';
        return static_cast<std::uint32_t>(n);
    }
    std::string directory = "C:\\SYSTEM";
    bool fail = false;
    int calls = 0;
    std::uint32_t lastSize = 0;
};

}  // namespace zelvar::fakes
