#pragma once

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

#include "qt/platform/tray.h"

namespace zelvar::fakes {

// A tray whose host comes and goes, and shows the icon or keeps it awaited,
// as the test says, and that keeps what the
// program gave it: the icon now shown, how often it changed, the tooltip, the
// menu and the messages shown beside the icon (title, text).
class FakeTray : public platform::Tray {
public:
    explicit FakeTray(bool hostPresent = true) : available_(hostPresent) {}

    void setIcon(const QIcon& shown) override {
        icon = shown;
        ++iconChanges;
    }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setContextMenu(QMenu* given) override { menu = given; }
    void show() override { wanted = true; }
    void hide() override { wanted = false; }
    bool isAvailable() const override { return available_; }
    bool isIconShown() const override { return wanted && available_ && !awaited_; }
    bool isIconAwaited() const override { return wanted && available_ && awaited_; }
    void showMessage(const QString& title, const QString& text) override {
        messages.emplace_back(title, text);
    }

    // A tray host starts or goes away.
    void setAvailable(bool available) {
        available_ = available;
        emit availabilityChanged(available);
    }
    // A host that has the icon shows it (false), or is yet to (true).
    void setAwaited(bool awaited) {
        awaited_ = awaited;
        emit availabilityChanged(available_);
    }
    // The user double-clicks the icon, or a StatusNotifier host activates it.
    void activate() { emit activated(); }

    QIcon icon;
    int iconChanges = 0;
    QString toolTip;
    QPointer<QMenu> menu;
    bool wanted = false;
    std::vector<std::pair<QString, QString>> messages;

private:
    bool available_;
    bool awaited_ = false;
};

}  // namespace zelvar::fakes
