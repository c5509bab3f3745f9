#pragma once

#include <QString>

#include <string>

#include "qt/platform/notices.h"
#include "qt/platform/tray.h"

namespace zelvar::platform {

// Each notice as one line on stderr and, the first time in a run that the
// icon is in a tray, also as a message of the tray icon, which goes away by
// itself. A box would wait for someone to close it, and nobody may be at the
// machine when an armed start is to power it off.
class TrayNotices : public Notices {
public:
    // The tray's message carries the title; the tray must outlive this.
    TrayNotices(Tray& tray, QString title);

    void notify(const std::string& text) override;

private:
    Tray& tray_;
    QString title_;
    bool shownInTray_ = false;
};

}  // namespace zelvar::platform
