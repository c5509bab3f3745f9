#include "qt/ui/tray_icon.h"

#include <QAction>
#include <QWidget>

#include "form/tray_icon_form.h"
#include "qt/ui/form_widgets.h"

namespace zelvar::ui {

TTrayIcon::TTrayIcon(platform::Tray& tray, QWidget* owner)
    : QObject(owner),
      tray_(tray),
      images_(makeTrayImages()),
      hint_(TextOf(form::TrayIcon1().hint)),
      menu_(new QMenu(owner)),
      cycleTimer_(new QTimer(this)) {
    setObjectName(TextOf(form::TrayIcon1().name));
    buildMenu();

    tray_.setIcon(images_[0]);
    tray_.setToolTip(hint_);
    tray_.setContextMenu(menu_);
    connect(&tray_, &platform::Tray::activated, this, &TTrayIcon::doubleClicked);
    tray_.show();

    cycleTimer_->setObjectName(QStringLiteral("CycleTimer"));
    cycleTimer_->setInterval(form::TrayIcon1().cycleInterval);
    connect(cycleTimer_, &QTimer::timeout, this, &TTrayIcon::CycleTimerTimer);
    cycleTimer_->start();
}

TTrayIcon::~TTrayIcon() {
    tray_.hide();
    tray_.setContextMenu(nullptr);
    delete menu_;
}

void TTrayIcon::setHint(const QString& text) {
    hint_ = text;
    tray_.setToolTip(hint_);
}

void TTrayIcon::CycleTimerTimer() {
    iconIndex_ = (iconIndex_ + 1) % static_cast<int>(images_.size());
    tray_.setIcon(images_[static_cast<std::size_t>(iconIndex_)]);
}

void TTrayIcon::buildMenu() {
    menu_->setObjectName(TextOf(form::TrayIcon1().menuName));
    for (const form::MenuItem& item : form::TrayIcon1().menu) {
        QAction* action = form::IsSeparator(item) ? menu_->addSeparator()
                                                  : menu_->addAction(TextOf(item.caption));
        action->setObjectName(TextOf(item.name));
        if (!form::IsSeparator(item)) {
            connect(action, &QAction::triggered, this,
                    [this, name = action->objectName()] { emit entryChosen(name); });
        }
    }
}

}  // namespace zelvar::ui
