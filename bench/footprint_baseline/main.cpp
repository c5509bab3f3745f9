// The footprint baseline: started plainly it shows its window; with --tray it
// starts with only its tray icon, as Zelvar does when set to start in the tray.
#include "bench/footprint_baseline/baseline_window.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    zelvar::bench::BaselineWindow window;
    if (!QApplication::arguments().contains(QStringLiteral("--tray"))) {
        window.show();
    }
    return QApplication::exec();
}
