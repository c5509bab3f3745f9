#pragma once

namespace zelvar::core {

// The main window as the running Zelvar shows it to a second start of the
// same session.
class SecondStartWindow {
public:
    virtual ~SecondStartWindow() = default;
    // Whether the program is minimized: hidden in the tray, minimized on the
    // taskbar, or not shown yet after a start in the tray.
    virtual bool startsMinimized() const = 0;
    // The restore of the tray menu's "Obnoviť".
    virtual void Obnovi1Click() = 0;
    // Brings the shown window to the front and activates it, or the dialog
    // that waits on it.
    virtual void bringToFront() = 0;
};

// A second start handed over: the window comes back from the tray or the
// taskbar as "Obnoviť" brings it back, and a window that is shown comes to
// the front, which "Obnoviť" leaves alone. Nothing else changes.
void AnswerSecondStart(SecondStartWindow& window);

}  // namespace zelvar::core
