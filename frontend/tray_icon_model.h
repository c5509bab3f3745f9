#pragma once

#include <string>
#include <string_view>

#include "form/tray_icon_form.h"

namespace zelvar::frontend {

// What the tray icon hands on to the main window: the entries of its menu
// and the double click, which the window hands to its controller. A handler
// may destroy the icon that calls it.
class TrayIconEvents {
public:
    virtual ~TrayIconEvents() = default;
    // An entry of the menu chosen, by its name (form/tray_icon_form.h).
    virtual void MenuChosen(std::string_view item) = 0;
    // The double click on the icon, or what a tray host has instead of one.
    virtual void OnDblClick() = 0;
};

// What a toolkit does for the tray icon: it puts the icon into its tray,
// shows a picture of ImageList1 and a tooltip, builds the menu's items and
// runs the cycle timer. When and with what is the model's.
class TrayIconHooks {
public:
    virtual ~TrayIconHooks() = default;

    // The menu, top to bottom: an entry with the command that hands it on
    // (TrayIconModel::Chosen), or a separator line.
    virtual void AddMenuEntry(const form::MenuItem& item, unsigned command) = 0;
    virtual void AddMenuSeparator(const form::MenuItem& item) = 0;
    // Puts the icon into the tray with the picture and the tooltip.
    virtual void ShowIcon(int picture, std::string_view hint) = 0;
    virtual void ShowPicture(int picture) = 0;
    virtual void ShowHint(std::string_view hint) = 0;
    // The periodic timer that calls TrayIconModel::CycleTimerTimer. Without
    // a timer to give, the icon stands still on its first picture.
    virtual void StartCycleTimer(int period) = 0;
};

// TrayIcon1, the same in both editions: its menu built from the form, the
// icon entering the tray with the first picture and the form's hint, the
// blinking between the pictures of ImageList1 at the form's period for the
// whole run, the hint, and what a menu's command or the double click hands
// on. The icon leaves the tray with the toolkit's object.
class TrayIconModel {
public:
    // Keeps both, which must outlive it; asks nothing of them yet.
    TrayIconModel(TrayIconHooks& hooks, TrayIconEvents& events) : hooks_(hooks), events_(events) {}
    TrayIconModel(const TrayIconModel&) = delete;
    TrayIconModel& operator=(const TrayIconModel&) = delete;

    // The end of the toolkit's construction: the menu, the icon in the tray
    // and the cycle timer.
    void Created();

    // The tooltip text, UTF-8. A new text reaches the tray at once; the
    // same text again asks nothing of it, since the schedule hands the hint
    // on every second, mostly unchanged.
    const std::string& Hint() const { return hint_; }
    void setHint(std::string_view text);

    int IconIndex() const { return iconIndex_; }
    // One step of the animation: the next picture, after the last the first.
    void CycleTimerTimer();

    // The command of a menu entry: its place in the menu, counted from 1, so
    // that 0 is none (as a Win32 menu answers it). Throws std::out_of_range
    // for a name the menu lacks.
    static unsigned CommandOf(std::string_view item);
    // A command of the menu: the entry's name goes on to the window; a
    // command of no entry or of a separator, nothing.
    void Chosen(unsigned command);
    void DoubleClicked() { events_.OnDblClick(); }

private:
    TrayIconHooks& hooks_;
    TrayIconEvents& events_;
    std::string hint_{form::TrayIcon1().hint};
    int iconIndex_ = 0;
};

}  // namespace zelvar::frontend
