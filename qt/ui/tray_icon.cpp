/*
 * Joins the icon's model to Qt in both directions. Model hooks act on the tray and the menu; timer
 * ticks, tray activation and triggered menu actions go back into the model. The model's events
 * leave as Qt signals.
 */
#include "qt/ui/tray_icon.h"

#include <QAction>
#include <QWidget>

#include "form/tray_icon_form.h"
#include "qt/ui/form_widgets.h"

namespace zelvar::ui {

TTrayIcon::TTrayIcon(platform::Tray& tray, QWidget* owner)
    : QObject(owner),
      TrayIconModel(static_cast<frontend::TrayIconHooks&>(*this),
                    static_cast<frontend::TrayIconEvents&>(*this)),
      tray_(tray),
      images_(makeTrayImages()),
      menu_(new QMenu(owner)),
      cycleTimer_(new QTimer(this)) {
    setObjectName(TextOf(form::TrayIcon1().name));
    menu_->setObjectName(TextOf(form::TrayIcon1().menuName));
    cycleTimer_->setObjectName(QStringLiteral("CycleTimer"));
    connect(cycleTimer_, &QTimer::timeout, this, [this] { CycleTimerTimer(); });
    connect(&tray_, &platform::Tray::activated, this, [this] { DoubleClicked(); });
    // Comes last: the model base is constructed before the menu, pictures and timer its hooks use.
    Created();
}

TTrayIcon::~TTrayIcon() {
    tray_.hide();
    // The menu is the owner's child, not this object's, so it is deleted here, after the tray has
    // been told to drop it.
    tray_.setContextMenu(nullptr);
    delete menu_;
}

void TTrayIcon::AddMenuEntry(const form::MenuItem& item, unsigned command) {
    QAction* action = menu_->addAction(TextOf(item.caption));
    action->setObjectName(TextOf(item.name));
    // Captured by value, so each action keeps its own command number after this call returns.
    connect(action, &QAction::triggered, this, [this, command] { Chosen(command); });
}

void TTrayIcon::AddMenuSeparator(const form::MenuItem& item) {
    menu_->addSeparator()->setObjectName(TextOf(item.name));
}

void TTrayIcon::ShowIcon(int picture, std::string_view hint) {
    // The index is unchecked: picture must be 0 or 1.
    tray_.setIcon(images_[static_cast<std::size_t>(picture)]);
    tray_.setToolTip(TextOf(hint));
    tray_.setContextMenu(menu_);
    tray_.show();
}

void TTrayIcon::ShowPicture(int picture) {
    tray_.setIcon(images_[static_cast<std::size_t>(picture)]);
}

void TTrayIcon::ShowHint(std::string_view hint) {
    tray_.setToolTip(TextOf(hint));
}

void TTrayIcon::MenuChosen(std::string_view item) {
    emit entryChosen(TextOf(item));
}

}  // namespace zelvar::ui
