/*
 * Sends requests to DesktopShell and checks both its answer and what really happened. The exact
 * exit command must reach the power-off, a web or mail address must reach QDesktopServices, and
 * the other requests tried here must be refused with a result below core::kFirstShellSuccess. The
 * fixture puts a recorder at both exits, powerOff for the first and catcher for the second, so a
 * refused request must leave both untouched. Its URL handlers are global to the process, so they
 * are set and removed around every fixture test.
 */
#include "qt/platform/desktop_shell.h"

#include <string>
#include <vector>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include "qt/platform/linux_system_directory.h"
#include "tests/fakes/exit_command_launch.h"
#include "tests/fakes/recording_power_off.h"

namespace zelvar::platform {
namespace {

// Takes the place of the desktop's browser and mail program, so that no test
// ever starts one.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must stay a slot
    // called open that takes a QUrl; a rename still compiles and fails only when run.
    void open(const QUrl& url) { opened.push_back(url); }
};

// kExitFile is built from this, and objects of one file are initialised in the order they are
// defined, so this one must stay first.
const std::string kDirectory(kSystemDirectory);
const std::string kExitFile = kDirectory + "\\RUNDLL32.EXE";

core::ShellRequest exitCommand() {
    core::ShellRequest request;
    request.owner = 0x1234;
    request.operation = "open";
    request.file = kExitFile;
    request.parameters = "user.exe,exitwindows";
    request.directory = kDirectory;
    request.showCommand = core::SW_SHOWDEFAULT;
    return request;
}

core::ShellRequest openAddress(const std::string& address) {
    core::ShellRequest request;
    request.operation = "open";
    request.file = address;
    return request;
}

class DesktopShellTest : public testing::Test {
protected:
    DesktopShellTest() {
        // The shell has to refuse file and ftp, yet they are caught too: were one let through, it
        // would land in catcher and not start a program.
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        }
    }
    // The handlers point at catcher, and this body runs before the members are destroyed, so no
    // handler outlives its object.
    ~DesktopShellTest() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    UrlCatcher catcher;
    fakes::RecordingPowerOff powerOff;
    LinuxSystemDirectory directory;
    DesktopShell shell{powerOff, directory};
};

TEST_F(DesktopShellTest, TheScheduleExitCommandRequestsThePowerOffOnce) {
    fakes::launchExitCommand(shell, directory);

    EXPECT_EQ(powerOff.requests, 1);
    EXPECT_TRUE(catcher.opened.empty());
}

TEST_F(DesktopShellTest, AnsweredResultTellsWhetherThePowerOffWasSent) {
    EXPECT_GE(shell.ShellExecute(exitCommand()), core::kFirstShellSuccess);
    // Makes the fake answer that nothing was sent; the request still counts, so the total below is
    // two.
    powerOff.sent = false;
    EXPECT_LT(shell.ShellExecute(exitCommand()), core::kFirstShellSuccess);
    EXPECT_EQ(powerOff.requests, 2);
}

TEST_F(DesktopShellTest, TheWorkingDirectoryShowCommandAndOwnerDoNotMatter) {
    core::ShellRequest request = exitCommand();
    request.directory.clear();
    request.showCommand = core::SW_SHOWNORMAL;
    request.owner = 0;
    EXPECT_GE(shell.ShellExecute(request), core::kFirstShellSuccess);
    EXPECT_EQ(powerOff.requests, 1);
}

struct NearMiss {
    const char* what;
    core::ShellRequest request;
};

// Starts each near miss from a valid exit command, so a refusal is down to what the change
// touched. It takes a plain function pointer, so the lambdas cannot capture.
core::ShellRequest changed(void (*change)(core::ShellRequest&)) {
    core::ShellRequest request = exitCommand();
    change(request);
    return request;
}

TEST_F(DesktopShellTest, AnythingButTheExactExitCommandStartsNothing) {
    const std::vector<NearMiss> cases{
        {"file in lower case",
         changed([](core::ShellRequest& r) { r.file = kDirectory + "\\rundll32.exe"; })},
        {"another directory",
         changed([](core::ShellRequest& r) { r.file = "C:\\WINDOWS\\RUNDLL32.EXE"; })},
        // What the schedule builds when the directory could not be read.
        {"no directory", changed([](core::ShellRequest& r) { r.file = "\\RUNDLL32.EXE"; })},
        {"forward slash",
         changed([](core::ShellRequest& r) { r.file = kDirectory + "/RUNDLL32.EXE"; })},
        {"trailing blank", changed([](core::ShellRequest& r) { r.file += " "; })},
        {"no parameters", changed([](core::ShellRequest& r) { r.parameters.clear(); })},
        {"other entry",
         changed([](core::ShellRequest& r) { r.parameters = "user.exe,exitwindowsexec"; })},
        {"blank in parameters",
         changed([](core::ShellRequest& r) { r.parameters = "user.exe, exitwindows"; })},
        {"parameters in upper case",
         changed([](core::ShellRequest& r) { r.parameters = "USER.EXE,EXITWINDOWS"; })},
        {"operation in upper case", changed([](core::ShellRequest& r) { r.operation = "Open"; })},
        {"other operation", changed([](core::ShellRequest& r) { r.operation = "runas"; })},
        {"no operation", changed([](core::ShellRequest& r) { r.operation.clear(); })},
        {"a program", openAddress("/bin/sh")},
        {"a program with parameters", changed([](core::ShellRequest& r) {
             r.file = "/usr/bin/systemctl";
             r.parameters = "poweroff";
         })},
        {"a file address", openAddress("file:///etc/passwd")},
        {"a plain file", openAddress("/etc/passwd")},
        {"another scheme", openAddress("ftp://ftp.example.sk/")},
        {"web address without host", openAddress("http://")},
        {"web address without scheme", openAddress("www.example.sk")},
        {"script", openAddress("javascript:alert(1)")},
        {"mail address without recipient", openAddress("mailto:")},
        {"web address with parameters", changed([](core::ShellRequest& r) {
             r.file = "http://www.example.sk/";
             r.parameters = "-x";
         })},
        {"web address for another operation", changed([](core::ShellRequest& r) {
             r.file = "http://www.example.sk/";
             // Clears what exitCommand filled in, so that leftover parameters cannot be the reason
             // for the refusal.
             r.parameters.clear();
             r.operation = "print";
         })},
        {"nothing", openAddress("")},
    };
    for (const NearMiss& c : cases) {
        EXPECT_LT(shell.ShellExecute(c.request), core::kFirstShellSuccess) << c.what;
    }
    // Checked once for all cases, as neither recorder is reset in between: a single slip in any
    // case shows here.
    EXPECT_EQ(powerOff.requests, 0);
    EXPECT_TRUE(catcher.opened.empty());
}

TEST_F(DesktopShellTest, WebAndMailAddressesGoToTheDesktop) {
    const std::vector<std::string> addresses{
        "http://www.example.sk/",
        "https://www.example.sk/zelvar/index.html?jazyk=sk#stiahnut",
        "mailto:autor@example.sk",
        "http://www.príklad.sk/",
    };
    for (const std::string& address : addresses) {
        catcher.opened.clear();
        EXPECT_GE(shell.ShellExecute(openAddress(address)), core::kFirstShellSuccess) << address;
        ASSERT_EQ(catcher.opened.size(), 1U) << address;
        // Both sides are QUrl, so the non-ASCII host is treated the same way on each, and the
        // query and fragment must arrive whole.
        EXPECT_EQ(catcher.opened.front(), QUrl(QString::fromStdString(address))) << address;
    }
    EXPECT_EQ(powerOff.requests, 0);
}

TEST_F(DesktopShellTest, AnAddressTheDesktopRefusesIsAFailure) {
    // A handler without the named slot makes QDesktopServices answer false,
    // as it does when the desktop has no program for the address.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "missingSlot");
    EXPECT_LT(shell.ShellExecute(openAddress("http://www.example.sk/")), core::kFirstShellSuccess);
    // The new handler replaced the fixture's one for http, so nothing reaches open; the destructor
    // removes it as well.
    EXPECT_TRUE(catcher.opened.empty());
}

}  // namespace
}  // namespace zelvar::platform

#include "desktop_shell_test.moc"
