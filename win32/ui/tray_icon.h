#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "win32/ui/icon_presence.h"
#include "win32/ui/tray_images.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// What the tray icon hands on to the main window: the entries of its menu
// and the double click, which the window hands to its controller.
//
// Each call comes from a message of its own on the GUI thread, dispatched by
// whatever message loop runs (a modal one too), after the menu has closed.
// A handler may destroy the TTrayIcon that calls it.
class TrayIconEvents {
public:
    virtual ~TrayIconEvents() = default;
    // An entry of the menu chosen, by its name (form/tray_icon_form.h).
    virtual void MenuChosen(std::string_view item) = 0;
    // A double click with the left button. A single click, the middle
    // button and mouse movement give nothing.
    virtual void OnDblClick() = 0;
};

// The main window's icon in the notification area, TrayIcon1: it enters the
// tray when this is made and leaves it when this is destroyed, blinks
// between the two pictures of ImageList1 every 800 ms (picture 0 first) for
// its whole life, shows the hint as its tooltip and opens PopupMenu1 when
// the right button is pressed over it. Its first tooltip, its period and
// its menu are the form's (form/tray_icon_form.h).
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
class TTrayIcon : public IconPresence {
public:
    // The tray keeps this many characters of the tooltip.
    static constexpr std::size_t kTipLength = 63;

    // The command of a menu's entry, as TrackPopupMenu answers it: its
    // place in the menu, counted from 1.
    static UINT CommandOf(std::string_view item);
    // The double click takes the same way, with a command of its own.
    static constexpr UINT kDblClick = 0x100;

    // owner: the main window, made already; it is brought to the foreground
    // when the menu opens, so that a click elsewhere closes the menu, and
    // may be hidden. Both it and events must outlive this.
    TTrayIcon(HWND owner, TrayIconEvents& events, const TrayImageList& images);
    ~TTrayIcon() override;
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // The tooltip text, UTF-8; the tray takes the new text at once, its
    // first kTipLength characters.
    const std::string& Hint() const { return hint_; }
    void setHint(std::string_view text);

    int IconIndex() const { return iconIndex_; }
    // One step of the animation: the next picture, after the last the
    // first. The cycle timer calls it.
    void CycleTimerTimer();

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

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void iconMessage(UINT event, POINT anchor);
    void openMenu(POINT anchor);
    void runCommand(UINT command);

    NOTIFYICONDATAW iconData(UINT flags) const;
    void addIcon();
    void modifyIcon(UINT flags);

    HWND owner_;
    TrayIconEvents& events_;
    TrayImageList images_;
    std::string hint_;
    std::wstring tip_;
    int iconIndex_ = 0;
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
