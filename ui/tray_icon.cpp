#include "ui/tray_icon.h"

#include <QAction>
#include <QWidget>

namespace zelvar::ui {

namespace {

// Names are plain Latin-1, while captions arrive as QString because they hold letters such as ť
// that Latin-1 lacks.
QAction* addItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

void addSeparator(QMenu& menu, const char* name) {
    menu.addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

TTrayIcon::TTrayIcon(platform::Tray& tray, QWidget* owner)
    : QObject(owner),
      tray_(tray),
      images_(makeTrayImages()),
      hint_(QStringLiteral("Zelvar")),
      menu_(new QMenu(owner)),
      cycleTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("TrayIcon1"));
    buildMenu();

    tray_.setIcon(images_[0]);
    tray_.setToolTip(hint_);
    tray_.setContextMenu(menu_);
    connect(&tray_, &platform::Tray::activated, this, &TTrayIcon::doubleClicked);
    tray_.show();

    cycleTimer_->setObjectName(QStringLiteral("CycleTimer"));
    cycleTimer_->setInterval(kCycleInterval);
    connect(cycleTimer_, &QTimer::timeout, this, &TTrayIcon::CycleTimerTimer);
    cycleTimer_->start();
}

TTrayIcon::~TTrayIcon() {
    tray_.hide();
    // The tray must let go of the menu before it is deleted, or it would keep a dangling pointer.
    // Deleting the menu also takes it off its owner's children, so the owner won't delete it
    // again.
    tray_.setContextMenu(nullptr);
    delete menu_;
}

void TTrayIcon::setHint(const QString& text) {
    hint_ = text;
    tray_.setToolTip(hint_);
}

void TTrayIcon::CycleTimerTimer() {
    // The index runs 0, 1, then (1 + 1) % 2 = 0, so it stays within the array.
    iconIndex_ = (iconIndex_ + 1) % static_cast<int>(images_.size());
    tray_.setIcon(images_[static_cast<std::size_t>(iconIndex_)]);
}

void TTrayIcon::buildMenu() {
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    connect(addItem(*menu_, "Obnovi1", QStringLiteral("Obnoviť")), &QAction::triggered, this,
            &TTrayIcon::Obnovi1Triggered);
    addSeparator(*menu_, "N3");
    connect(addItem(*menu_, "Oprograme1", QStringLiteral("O programe...")), &QAction::triggered,
            this, &TTrayIcon::Oprograme1Triggered);
    addSeparator(*menu_, "N2");
    connect(addItem(*menu_, "Aktivova1", QStringLiteral("Aktivovať")), &QAction::triggered, this,
            &TTrayIcon::Aktivova1Triggered);
    connect(addItem(*menu_, "Deaktivova1", QStringLiteral("Deaktivovať")), &QAction::triggered,
            this, &TTrayIcon::Deaktivova1Triggered);
    addSeparator(*menu_, "N1");
    connect(addItem(*menu_, "Koniec1", QStringLiteral("Koniec")), &QAction::triggered, this,
            &TTrayIcon::Koniec1Triggered);
}

}  // namespace zelvar::ui
