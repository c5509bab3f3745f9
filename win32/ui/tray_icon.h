#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "frontend/tray_icon_model.h"
#include "win32/ui/icon_presence.h"
#include "win32/ui/tray_images.h"
#include "win32/ui/window_class.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// What the tray icon hands on to the main window, the model's: each call
// comes from a message of its own on the GUI thread, dispatched by whatever
// message loop runs (a modal one too), after the menu has closed. Only the
// double click of the left button is handed on; a single click, the middle
// button and mouse movement give nothing.
using frontend::TrayIconEvents;

// The main window's icon in the notification area, TrayIcon1: it enters the
// tray when this is made and leaves it when this is destroyed, blinks
// between the two pictures of ImageList1 every 800 ms (picture 0 first) for
// its whole life, shows the hint as its tooltip and opens PopupMenu1 when
// the right button is pressed over it. What it shows and hands on, and
// when, is the tray icon's model (frontend/tray_icon_model.h), the same in
// both editions; this gives it Win32: Shell_NotifyIconW, the popup menu and
// SetTimer.
//
// It keeps a hidden top-level window of its own, which takes the icon's
// messages, its timer and the "TaskbarCreated" broadcast: when Explorer
// starts again the icon goes back into the new tray, since a program in the
// tray would otherwise be out of reach. The owner's own window procedure
// needs to do nothing for it.
//
// Wiring it into the main window:
//     TTrayIcon tray(mainWindow, events, loadTrayImages());  // while the window is made
//     tray.setHint("0h 12m 5s");                              // the schedule tick
// and MinimizeToTray (win32/ui/minimize_to_tray.h) for the minimize.
class TTrayIcon : public IconPresence,
                  private frontend::TrayIconHooks,
                  public frontend::TrayIconModel {
public:
    // The tray keeps this many characters of the tooltip.
    static constexpr std::size_t kTipLength = 63;

    // The commands of the menu's entries are the model's (CommandOf), as
    // TrackPopupMenu answers them; the double click takes the same way,
    // with a command of its own.
    static constexpr UINT kDblClick = 0x100;

    // owner: the main window, made already; it is brought to the foreground
    // when the menu opens, so that a click elsewhere closes the menu, and
    // may be hidden. Both it and events must outlive this. Throws
    // form::EOutOfResources when the system has no timer for the blinking.
    TTrayIcon(HWND owner, TrayIconEvents& events, const TrayImageList& images);
    ~TTrayIcon() override;
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // The tooltip (the model's Hint) reaches the tray as its first
    // kTipLength characters.

    // Whether the tray took the icon (a tray that could not take it gets it
    // again when Explorer announces a new taskbar).
    bool isIconShown() const override { return shown_; }

    // The menu, PopupMenu1, for tests and for nothing else.
    HMENU PopupMenu1() const { return menu_; }
    // The hidden window that the icon reports to, and its callback message:
    // for tests that play the tray's part.
    HWND window() const { return window_; }
    static constexpr UINT kCallbackMessage = WM_APP + 1;
    // Carries a command, the menu's or the double click's, to a message of
    // its own (wParam: the Command).
    static constexpr UINT kCommandMessage = WM_APP + 2;
    // The id of the hidden window's timer that steps the animation.
    static constexpr UINT_PTR kCycleTimer = 1;

private:
    template <typename Owner>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    // Nothing may touch this object after a message is handled: a handler
    // of the events may have destroyed it.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void iconMessage(UINT event, POINT anchor);
    void openMenu(POINT anchor);
    void runCommand(UINT command);

    // The hooks of the model.
    void AddMenuEntry(const form::MenuItem& item, unsigned command) override;
    void AddMenuSeparator(const form::MenuItem& item) override;
    void ShowIcon(int picture, std::string_view hint) override;
    void ShowPicture(int picture) override;
    void ShowHint(std::string_view hint) override;
    void StartCycleTimer(int period) override;

    // Takes the icon out of the tray and destroys what was made for it.
    void release();
    NOTIFYICONDATAW iconData(UINT flags) const;
    void addIcon();
    void modifyIcon(UINT flags);

    HWND owner_;
    TrayImageList images_;
    std::wstring tip_;
    bool shown_ = false;
    bool menuOpen_ = false;
    // The mouse's context menu comes right after a right button's release,
    // whose press has opened the menu already.
    bool afterRightRelease_ = false;
    HMENU menu_ = nullptr;
    HWND window_ = nullptr;
};

// What the tray is given of a tooltip text: its first kTipLength UTF-16
// characters, never half of a surrogate pair.
std::wstring TrayTip(std::string_view text);

}  // namespace zelvar::win32::ui
