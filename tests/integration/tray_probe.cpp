// A stand-in main window with the real tray icon, for the desktop test of the
// tray: it reports on stdout what reaches the program (the menu's items, the
// double click, the menu opening with its items) and ends on "Koniec".
//
//   zelvar_tray_probe [tray]     "tray": starts minimized, as a start in the tray
#include <cstdio>
#include <cstring>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include "qt/platform/system_tray.h"
#include "qt/ui/tray_icon.h"
#include "tests/qt/ui/carried_to_tray.h"

namespace {

void report(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    // Stdout into a pipe is buffered in blocks; without the flush a waiting reader would see the
    // lines late, perhaps only when the probe ends.
    std::fflush(stdout);
}

// Joins the items in menu order, with a dash for a separator: items A, separator, B give "A|-|B".
QString describe(const QMenu& menu) {
    QStringList items;
    for (const QAction* item : menu.actions()) {
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return items.join(QLatin1Char('|'));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool startInTray = argc > 1 && std::strcmp(argv[1], "tray") == 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zelvar tray probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    first->setObjectName(QStringLiteral("first"));
    second->setObjectName(QStringLiteral("second"));
    layout->addWidget(first);
    layout->addWidget(second);
    window.resize(240, 120);
    window.move(193, 107);
    second->setFocus();

    zelvar::platform::SystemTray tray;
    zelvar::ui::TTrayIcon trayIcon(tray, &window);
    zelvar::testing::CarriedToTray minimizeToTray(window, tray);

    using zelvar::ui::TTrayIcon;
    const auto reportAnd = [](const char* what, auto then) {
        return [what, then] {
            report(QString::fromLatin1(what));
            then();
        };
    };
    const auto restore = [&minimizeToTray] { minimizeToTray.restore(); };
    QObject::connect(&trayIcon, &TTrayIcon::doubleClicked, reportAnd("doubleClicked", restore));
    QObject::connect(&trayIcon, &TTrayIcon::entryChosen, [&restore](const QString& entry) {
        report(entry + QStringLiteral("Triggered"));
        if (entry == QLatin1String("Obnovi1")) {
            restore();
        } else if (entry == QLatin1String("Koniec1")) {
            QApplication::quit();
        }
    });
    QMenu* menu = trayIcon.PopupMenu1();
    QObject::connect(menu, &QMenu::aboutToShow,
                     [menu] { report(QStringLiteral("menu ") + describe(*menu)); });
    QObject::connect(menu, &QMenu::aboutToHide, [] { report(QStringLiteral("menu closed")); });
    QObject::connect(&tray, &zelvar::platform::Tray::availabilityChanged, [](bool available) {
        report(QStringLiteral("tray ") +
               (available ? QStringLiteral("appeared") : QStringLiteral("gone")));
    });
    QObject::connect(&app, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        if (now) {
            report(QStringLiteral("focus ") + now->objectName());
        }
    });

    if (startInTray) {
        minimizeToTray.startMinimized();
    }
    minimizeToTray.showAtStart();
    report(QStringLiteral("started, tray %1").arg(tray.isIconShown() ? "shown" : "missing"));
    return QApplication::exec();
}
