#pragma once

#include <QWidget>

#include "frontend/minimize_to_tray.h"
#include "qt/platform/tray.h"
#include "qt/ui/minimize_to_tray.h"

namespace zelvar::testing {

// A window that goes into the tray as the main window does: the shared
// policy over the Qt carrier, with the policy's operations at hand. The
// window and the tray must outlive it.
class CarriedToTray {
public:
    using MinimizeReports = frontend::TrayPlacement::MinimizeReports;

    CarriedToTray(QWidget& window, platform::Tray& tray,
                  MinimizeReports reports = ui::MinimizeToTray::ReportsOfThisDisplay())
        : policy_(reports), carrier_(new ui::MinimizeToTray(window, tray, policy_)) {}
    // The carrier goes first: it reports to the policy.
    ~CarriedToTray() { delete carrier_; }
    CarriedToTray(const CarriedToTray&) = delete;
    CarriedToTray& operator=(const CarriedToTray&) = delete;

    void startMinimized() { policy_.startMinimized(); }
    void showAtStart() { policy_.showAtStart(); }
    bool isMinimized() const { return policy_.isMinimized(); }
    void restore() { policy_.restore(); }

private:
    frontend::MinimizeToTray policy_;
    // A child of the window, which must outlive this.
    ui::MinimizeToTray* carrier_;
};

}  // namespace zelvar::testing
