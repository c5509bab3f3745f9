#include "win32/ui/tray_icon.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "form/tray_icon_form.h"
#include "win32/platform/utf16.h"

namespace zelvar::win32::ui {

namespace {

constexpr wchar_t kWindowClass[] = L"ZelvarTrayIcon";
constexpr UINT kIconId = 1;

UINT taskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

POINT anchorOf(WPARAM wParam) {
    // NOTIFYICON_VERSION_4 puts the pointer's screen position into wParam.
    return {static_cast<short>(LOWORD(wParam)), static_cast<short>(HIWORD(wParam))};
}

}  // namespace

std::wstring TrayTip(std::string_view text) {
    std::wstring tip = platform::ToUtf16(text);
    if (tip.size() > TTrayIcon::kTipLength) {
        std::size_t length = TTrayIcon::kTipLength;
        if (IS_HIGH_SURROGATE(tip[length - 1])) {
            --length;
        }
        tip.resize(length);
    }
    return tip;
}

TTrayIcon::TTrayIcon(HWND owner, TrayIconEvents& events, const TrayImageList& images)
    : TrayIconModel(static_cast<frontend::TrayIconHooks&>(*this), events),
      owner_(owner),
      images_(images) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The window is never shown: the cursor is only the class's default.
    RegisterWindowClass(kWindowClass, &ObjectWindowProcedure<TTrayIcon>, IDC_ARROW);
    menu_ = CreatePopupMenu();
    if (!menu_) {
        throw std::runtime_error("the tray icon's menu cannot be made");
    }
    // A hidden top-level window rather than a message-only one: only
    // top-level windows hear the "TaskbarCreated" broadcast.
    window_ = CreateWindowExW(0, kWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              instance, this);
    if (!window_) {
        DestroyMenu(menu_);
        throw std::runtime_error("the tray icon's window cannot be made");
    }
    // Also from an Explorer that runs with fewer rights than the program.
    ChangeWindowMessageFilterEx(window_, taskbarCreatedMessage(), MSGFLT_ALLOW, nullptr);
    try {
        Created();
    } catch (...) {
        // No destructor runs for an icon that was not made: it leaves the
        // tray here, not as a dead icon under the pointer.
        release();
        throw;
    }
}

TTrayIcon::~TTrayIcon() {
    release();
}

void TTrayIcon::release() {
    // Messages that come while the window goes find no object any more.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    KillTimer(window_, kCycleTimer);
    NOTIFYICONDATAW data = iconData(0);
    Shell_NotifyIconW(NIM_DELETE, &data);
    DestroyWindow(window_);
    DestroyMenu(menu_);
}

void TTrayIcon::AddMenuEntry(const form::MenuItem& item, unsigned command) {
    AppendMenuW(menu_, MF_STRING, command, platform::ToUtf16(item.caption).c_str());
}

void TTrayIcon::AddMenuSeparator(const form::MenuItem& /*item*/) {
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
}

void TTrayIcon::ShowIcon(int /*picture*/, std::string_view hint) {
    tip_ = TrayTip(hint);
    addIcon();
}

void TTrayIcon::ShowPicture(int /*picture*/) {
    modifyIcon(NIF_ICON);
}

void TTrayIcon::ShowHint(std::string_view hint) {
    tip_ = TrayTip(hint);
    modifyIcon(NIF_TIP | NIF_SHOWTIP);
}

void TTrayIcon::StartCycleTimer(int period) {
    // A system without a timer to give leaves the icon standing still on
    // its first picture. It is not worth a box: the icon, its menu and the
    // schedule go on working, and a start that arms the schedule with nobody
    // at the machine must still power off at its time.
    SetTimer(window_, kCycleTimer, static_cast<UINT>(period), nullptr);
}

NOTIFYICONDATAW TTrayIcon::iconData(UINT flags) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window_;
    data.uID = kIconId;
    data.uFlags = flags;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = images_[static_cast<std::size_t>(IconIndex())];
    const std::size_t length = std::min(tip_.size(), std::size(data.szTip) - 1);
    std::copy_n(tip_.data(), length, data.szTip);
    return data;
}

void TTrayIcon::addIcon() {
    NOTIFYICONDATAW data = iconData(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP);
    // An icon that is still there (a broadcast without a new Explorer)
    // refuses to be added twice; it is shown all the same.
    shown_ = Shell_NotifyIconW(NIM_ADD, &data) || Shell_NotifyIconW(NIM_MODIFY, &data);
    if (shown_) {
        data.uVersion = NOTIFYICON_VERSION_4;
        Shell_NotifyIconW(NIM_SETVERSION, &data);
    }
}

void TTrayIcon::modifyIcon(UINT flags) {
    NOTIFYICONDATAW data = iconData(flags);
    Shell_NotifyIconW(NIM_MODIFY, &data);
}

LRESULT TTrayIcon::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kCallbackMessage) {
        iconMessage(LOWORD(lParam), anchorOf(wParam));
        return 0;
    }
    if (message == kCommandMessage) {
        runCommand(static_cast<UINT>(wParam));
        return 0;
    }
    if (message == WM_TIMER && wParam == kCycleTimer) {
        CycleTimerTimer();
        return 0;
    }
    if (message == WM_CLOSE) {
        // Lives as long as the icon; a closer of every window of the program
        // (taskkill) closes the main window, which ends the icon.
        return 0;
    }
    if (message == taskbarCreatedMessage()) {
        // A new Explorer with an empty tray.
        addIcon();
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TTrayIcon::iconMessage(UINT event, POINT anchor) {
    switch (event) {
        case WM_RBUTTONDOWN:
            // The menu opens on the press, as a context menu does.
            afterRightRelease_ = false;
            openMenu(anchor);
            break;
        case WM_RBUTTONUP:
            afterRightRelease_ = true;
            break;
        case WM_CONTEXTMENU:
            // From the keyboard; after a release the press has opened it already.
            if (!afterRightRelease_) {
                openMenu(anchor);
            }
            afterRightRelease_ = false;
            break;
        case WM_LBUTTONDBLCLK:
            PostMessageW(window_, kCommandMessage, kDblClick, 0);
            break;
        default:
            // A single click (NIN_SELECT), the middle button and movement do nothing.
            break;
    }
}

void TTrayIcon::openMenu(POINT anchor) {
    if (menuOpen_) {
        return;
    }
    menuOpen_ = true;
    // A menu closes on a click elsewhere only while its window is in the
    // foreground; the WM_NULL lets the menu go when it is closed by a click
    // outside.
    SetForegroundWindow(owner_);
    const UINT command = static_cast<UINT>(TrackPopupMenuEx(menu_, TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                                            anchor.x, anchor.y, owner_, nullptr));
    PostMessageW(owner_, WM_NULL, 0, 0);
    menuOpen_ = false;
    if (command != 0) {
        // The command runs from a message of its own, after the menu.
        PostMessageW(window_, kCommandMessage, command, 0);
    }
}

void TTrayIcon::runCommand(UINT command) {
    if (command == kDblClick) {
        DoubleClicked();
    } else {
        Chosen(command);
    }
}

}  // namespace zelvar::win32::ui
