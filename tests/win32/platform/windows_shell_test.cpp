// The shell in the test run's Wine session. The browser and the mail
// program are url_catcher.exe, registered for http, https and mailto while a
// test runs, so that no test ever opens a real one (Wine's own, winebrowser,
// is switched off in the session besides).
#include "win32/platform/windows_shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/open_address.h"
#include "tests/fakes/exit_command_launch.h"
#include "tests/fakes/recording_platform.h"
#include "tests/fakes/recording_power_off.h"
#include "win32/platform/utf16.h"
#include "win32/platform/windows_directory.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {
namespace {

using fakes::RecordingPowerOff;

// A Unix path as Wine shows it to its programs: drive Z: is the root.
std::wstring windowsPath(const std::string& unixPath) {
    // For example, /tmp/a.txt becomes Z:\tmp\a.txt.
    std::wstring path = L"Z:" + ToUtf16(unixPath);
    for (wchar_t& character : path) {
        character = character == L'/' ? L'\\' : character;
    }
    return path;
}

const wchar_t* const kSchemes[] = {L"http", L"https", L"mailto"};
const wchar_t* const kEventName = L"Local\\ZelvarUrlCatcher";

// The program a scheme opens in, as HKEY_CLASSES_ROOT holds it.
std::wstring commandKey(const wchar_t* scheme) {
    return std::wstring(scheme) + L"\\shell\\open\\command";
}

std::wstring readCommand(const wchar_t* scheme) {
    // The buffer starts zeroed, so a scheme without a command reads as an empty string.
    wchar_t command[1024] = {};
    DWORD size = sizeof(command);
    RegGetValueW(HKEY_CLASSES_ROOT, commandKey(scheme).c_str(), nullptr, RRF_RT_REG_SZ, nullptr,
                 command, &size);
    return command;
}

void writeCommand(const wchar_t* scheme, const std::wstring& command) {
    // The size counts bytes and includes the closing NUL, as REG_SZ data should.
    const auto size = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, commandKey(scheme).c_str(), nullptr, REG_SZ,
                              command.c_str(), size),
              ERROR_SUCCESS);
}

// Puts the catcher in place of the programs for the three schemes while a test runs and restores
// the old commands afterwards. The catcher reports back through the log file and the named event.
class WindowsShellTest : public ::testing::Test {
protected:
    WindowsShellTest() {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        // The catcher appends to the log, so a file left from an earlier run would add its lines
        // to this one's.
        DeleteFileW(kLog.c_str());
        // Auto-reset: each successful wait uses up one signal, so caught() stands for one address
        // at a time.
        event_ = CreateEventW(nullptr, FALSE, FALSE, kEventName);
        // The shell puts the address in place of %1, which makes it the catcher's third argument
        // after the log file and the event name.
        const std::wstring command = L"\"" + windowsPath(ZELVAR_URL_CATCHER) + L"\" \"" + kLog +
                                     L"\" " + kEventName + L" \"%1\"";
        for (const wchar_t* scheme : kSchemes) {
            // Read before it is overwritten, and kept in the order of kSchemes, by which the
            // destructor puts the commands back.
            saved_.push_back(readCommand(scheme));
            writeCommand(scheme, command);
        }
    }
    ~WindowsShellTest() override {
        for (std::size_t i = 0; i < std::size(kSchemes); ++i) {
            writeCommand(kSchemes[i], saved_[i]);
        }
        CloseHandle(event_);
        DeleteFileW(kLog.c_str());
        CoUninitialize();
    }

    // Waits until the catcher has run for one more address.
    bool caught() { return WaitForSingleObject(event_, 30000) == WAIT_OBJECT_0; }

    // One line for each address, in the order in which the catchers wrote them.
    std::vector<std::string> opened() const {
        std::ifstream log{std::filesystem::path(kLog)};
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    static core::ShellRequest openRequest(const std::string& file) {
        core::ShellRequest request;
        request.operation = "open";
        request.file = file;
        return request;
    }

    // Lets the schedule's launch run against a recording shell and returns the request it made, so
    // that the tests use the real command and not a copy that could drift from it.
    core::ShellRequest exitCommand() {
        fakes::EventLog log;
        fakes::RecordingShell recorder(log);
        fakes::launchExitCommand(recorder, directory);
        return recorder.requests.at(0);
    }

    // Members are set up before the constructor's body runs, which already needs this path for the
    // file and the commands.
    const std::wstring kLog = windowsPath(ZELVAR_TEST_FOLDER "/opened-addresses.txt");
    RecordingPowerOff powerOff;
    WindowsDirectory directory;
    // Built from the power-off and the directory, which must therefore be declared above it.
    WindowsShell shell{powerOff, directory};

private:
    HANDLE event_ = nullptr;
    std::vector<std::wstring> saved_;
};

TEST_F(WindowsShellTest, TheScheduleExitCommandRequestsThePowerOff) {
    const core::ShellRequest command = exitCommand();
    // Leaves out the drive letter and compares the rest exactly, case included.
    EXPECT_EQ(command.file.substr(1), ":\\windows\\RUNDLL32.EXE");
    EXPECT_GE(shell.ShellExecute(command), core::kFirstShellSuccess);
    EXPECT_EQ(powerOff.requests, 1);

    // Makes the fake refuse: the request is still made and counted, but the shell must now answer
    // with a failure.
    powerOff.sent = false;
    EXPECT_LT(shell.ShellExecute(command), core::kFirstShellSuccess);
    EXPECT_EQ(powerOff.requests, 2);
}

TEST_F(WindowsShellTest, WebAndMailAddressesOpenInTheirProgramsAndCountAsOpened) {
    const std::vector<std::string> addresses{
        "http://www.example.sk/",
        "https://www.example.sk/zelvar/index.html?jazyk=sk#stiahnut",
        "mailto:autor@example.sk",
        "http://www.príklad.sk/",
    };
    for (const std::string& address : addresses) {
        // Wine answers 33 for a success, which the program's rule would count
        // as a failure: the shell answers its own success.
        EXPECT_TRUE(core::OpenAddress(shell, address)) << address;
        // Waiting for each catcher before the next address is opened keeps the log in the order of
        // the list, which the comparison below relies on.
        EXPECT_TRUE(caught()) << address;
    }
    EXPECT_EQ(opened(), addresses);
    EXPECT_EQ(powerOff.requests, 0);
}

TEST_F(WindowsShellTest, AnAddressWithoutAProgramIsAFailure) {
    // Takes away the command which the fixture has just registered. The destructor's write creates
    // the missing keys again.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, L"mailto\\shell"), ERROR_SUCCESS);
    EXPECT_FALSE(core::OpenAddress(shell, "mailto:autor@example.sk"));
}

struct Refused {
    const char* what;
    core::ShellRequest request;
};

// Works on its own copy, so the request passed in stays as it was and can serve for several cases.
// The lambdas capture nothing, which lets them pass as plain function pointers.
core::ShellRequest changed(core::ShellRequest request, void (*change)(core::ShellRequest&)) {
    change(request);
    return request;
}

TEST_F(WindowsShellTest, AnythingElseStartsNothing) {
    // Most cases below start from a request that is accepted and change a single field, so that a
    // refusal can be traced to that field.
    const core::ShellRequest command = exitCommand();
    const core::ShellRequest web = openRequest("http://www.example.sk/");
    const std::vector<Refused> cases{
        {"exit command in lower case",
         changed(command, [](core::ShellRequest& r) { r.file = "C:\\windows\\rundll32.exe"; })},
        {"exit command elsewhere",
         changed(command, [](core::ShellRequest& r) { r.file = "D:\\WINDOWS\\RUNDLL32.EXE"; })},
        {"exit command for another entry",
         changed(command,
                 [](core::ShellRequest& r) { r.parameters = "shell32.dll,Control_RunDLL"; })},
        {"exit command for another operation",
         changed(command, [](core::ShellRequest& r) { r.operation = "runas"; })},
        {"a program", openRequest("C:\\windows\\system32\\cmd.exe")},
        {"a program with parameters", changed(openRequest("C:\\windows\\system32\\shutdown.exe"),
                                              [](core::ShellRequest& r) { r.parameters = "/s"; })},
        {"a file", openRequest("C:\\windows\\win.ini")},
        {"a file address", openRequest("file:///C:/windows/win.ini")},
        {"another scheme", openRequest("ftp://ftp.example.sk/")},
        {"script", openRequest("javascript:alert(1)")},
        {"web address without host", openRequest("http://")},
        {"web address without scheme", openRequest("www.example.sk")},
        {"mail address without recipient", openRequest("mailto:")},
        // Quotes and blanks would end the address in the program's command
        // line and hand the rest to it as arguments.
        {"quote in a web address", openRequest("http://www.example.sk/\" --new-window")},
        {"blank in a web address", openRequest("http://www.example.sk/ a")},
        {"web address with parameters",
         changed(web, [](core::ShellRequest& r) { r.parameters = "-x"; })},
        {"web address for another operation",
         changed(web, [](core::ShellRequest& r) { r.operation = "print"; })},
        {"nothing", openRequest("")},
    };
    for (const Refused& c : cases) {
        // Any answer below kFirstShellSuccess counts as a failure; the exact number is left open.
        EXPECT_LT(shell.ShellExecute(c.request), core::kFirstShellSuccess) << c.what;
    }
    // One address after them all: once it has arrived, it is all there is.
    EXPECT_GE(shell.ShellExecute(web), core::kFirstShellSuccess);
    EXPECT_TRUE(caught());
    // An address let through above would have left a line of its own in the log.
    EXPECT_EQ(opened(), std::vector<std::string>{web.file});
    // None of the altered exit commands may have reached the power-off either.
    EXPECT_EQ(powerOff.requests, 0);
}

}  // namespace
}  // namespace zelvar::win32::platform
