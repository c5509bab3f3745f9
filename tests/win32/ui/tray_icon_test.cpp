#include "win32/ui/tray_icon.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "form/tray_icon_form.h"
#include "tests/win32/support/dispatch.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

using platform::ToUtf8;

// Records what the icon hands on, in order.
class RecordingEvents : public TrayIconEvents {
public:
    std::vector<std::string> calls;
    void MenuChosen(std::string_view item) override { calls.emplace_back(item); }
    void OnDblClick() override { calls.push_back("OnDblClick"); }
};

using support::dispatchPending;

class TrayIconTest : public testing::Test {
protected:
    void SetUp() override {
        owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(owner_, nullptr);
        tray_ = std::make_unique<TTrayIcon>(owner_, events_, loadTrayImages());
    }
    void TearDown() override {
        tray_.reset();
        DestroyWindow(owner_);
    }

    // What the tray sends for a mouse event on the icon (NOTIFYICON_VERSION_4:
    // the event in the low word of lParam, the icon's id in the high word).
    void iconEvent(UINT event) {
        SendMessageW(tray_->window(), TTrayIcon::kCallbackMessage, MAKEWPARAM(10, 10),
                     MAKELPARAM(event, 1));
        dispatchPending();
    }

    // Whether the tray knows the icon: it refuses to change one it does not have.
    bool trayHasTheIcon(HWND window) {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof(data);
        data.hWnd = window;
        data.uID = 1;
        data.uFlags = NIF_TIP;
        return Shell_NotifyIconW(NIM_MODIFY, &data);
    }

    HWND owner_ = nullptr;
    RecordingEvents events_;
    std::unique_ptr<TTrayIcon> tray_;
};

TEST_F(TrayIconTest, EntersTheTrayWithThePictureOfTheCrossAndLeavesItWhenDestroyed) {
    EXPECT_TRUE(tray_->isIconShown());
    EXPECT_EQ(tray_->IconIndex(), 0);
    EXPECT_EQ(tray_->Hint(), "Zelvar");
    const HWND window = tray_->window();
    EXPECT_TRUE(trayHasTheIcon(window));
    tray_.reset();
    EXPECT_FALSE(trayHasTheIcon(window));
}

// Which picture comes next is the model's (tests/frontend); here the hidden
// window's timer reaches it and the tray takes the picture.
TEST_F(TrayIconTest, TheCycleTimerStepsThePictureTheTrayShows) {
    SendMessageW(tray_->window(), WM_TIMER, TTrayIcon::kCycleTimer, 0);
    EXPECT_EQ(tray_->IconIndex(), 1);
    EXPECT_TRUE(trayHasTheIcon(tray_->window()));
    SendMessageW(tray_->window(), WM_TIMER, TTrayIcon::kCycleTimer, 0);
    EXPECT_EQ(tray_->IconIndex(), 0);
}

TEST_F(TrayIconTest, TheMenuIsTheFormsEntriesInOrder) {
    const HMENU menu = tray_->PopupMenu1();
    const auto entries = form::TrayIcon1().menu;
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(entries.size()));
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        wchar_t caption[64] = {};
        item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_STATE;
        item.dwTypeData = caption;
        item.cch = 64;
        ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item));
        const std::string text = (item.fType & MFT_SEPARATOR) ? "-" : ToUtf8(caption);
        EXPECT_EQ(text, entries[static_cast<std::size_t>(position)].caption) << position;
        // Enabled, unchecked, and none is the default item.
        if (text != "-") {
            EXPECT_EQ(item.fState & (MFS_DISABLED | MFS_CHECKED | MFS_DEFAULT), 0u) << position;
        }
    }
}

TEST_F(TrayIconTest, EachCommandReachesItsHandlerFromAMessageOfItsOwn) {
    for (const char* entry : {"Obnovi1", "Oprograme1", "Aktivova1", "Deaktivova1", "Koniec1"}) {
        SCOPED_TRACE(entry);
        events_.calls.clear();
        // As the menu hands a chosen item on once it has closed: the command
        // TrackPopupMenu answers, the entry's place in the menu.
        const UINT command = TTrayIcon::CommandOf(entry);
        wchar_t caption[64] = {};
        ASSERT_GT(GetMenuStringW(tray_->PopupMenu1(), command, caption, 64, MF_BYCOMMAND), 0);
        PostMessageW(tray_->window(), TTrayIcon::kCommandMessage, command, 0);
        EXPECT_TRUE(events_.calls.empty());
        dispatchPending();
        EXPECT_EQ(events_.calls, std::vector<std::string>{entry});
    }
}

TEST_F(TrayIconTest, OnlyTheDoubleClickOfTheLeftButtonIsHandedOn) {
    for (const UINT event :
         {UINT{WM_LBUTTONDOWN}, UINT{WM_LBUTTONUP}, UINT{NIN_SELECT}, UINT{WM_MBUTTONDOWN},
          UINT{WM_MBUTTONUP}, UINT{WM_MOUSEMOVE}, UINT{WM_RBUTTONDBLCLK}, UINT{WM_MBUTTONDBLCLK}}) {
        iconEvent(event);
    }
    EXPECT_TRUE(events_.calls.empty());
    iconEvent(WM_LBUTTONDBLCLK);
    EXPECT_EQ(events_.calls, std::vector<std::string>{"OnDblClick"});
}

TEST_F(TrayIconTest, AHandlerMayDestroyTheIcon) {
    class Ending : public RecordingEvents {
    public:
        std::unique_ptr<TTrayIcon>* tray = nullptr;
        void MenuChosen(std::string_view) override { tray->reset(); }
    } ending;
    tray_ = std::make_unique<TTrayIcon>(owner_, ending, loadTrayImages());
    ending.tray = &tray_;
    const HWND window = tray_->window();
    PostMessageW(window, TTrayIcon::kCommandMessage, TTrayIcon::CommandOf("Koniec1"), 0);
    dispatchPending();
    EXPECT_EQ(tray_, nullptr);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(trayHasTheIcon(window));
}

TEST_F(TrayIconTest, ANewTaskbarGetsTheIconAgain) {
    // Explorer's restart as the program sees it: the icon is gone and the
    // new taskbar announces itself to every top-level window.
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = tray_->window();
    data.uID = 1;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
    ASSERT_FALSE(trayHasTheIcon(tray_->window()));
    SendMessageW(tray_->window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(trayHasTheIcon(tray_->window()));
    EXPECT_TRUE(tray_->isIconShown());
    // A second announcement while the icon is there keeps it.
    SendMessageW(tray_->window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(tray_->isIconShown());
    EXPECT_TRUE(trayHasTheIcon(tray_->window()));
}

TEST(TrayTip, KeepsTheFirstSixtyThreeCharactersAndNoHalfOfAPair) {
    struct Case {
        std::string text;
        std::wstring tip;
    };
    const std::string sixtyTwo(62, 'x');
    const std::vector<Case> cases{
        {"0h 12m 5s", L"0h 12m 5s"},
        {"Zostávajúci čas", L"Zostávajúci čas"},
        {std::string(63, 'a'), std::wstring(63, L'a')},
        {std::string(64, 'a') + "b", std::wstring(63, L'a')},
        {std::string(63, 'a') + "ť", std::wstring(63, L'a')},
        // A character outside the basic plane takes two UTF-16 units.
        {sixtyTwo + "\xF0\x9F\x98\x80", std::wstring(62, L'x')},
        {"", L""},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(TrayTip(row.text), row.tip) << row.text;
    }
}

}  // namespace
}  // namespace zelvar::win32::ui
