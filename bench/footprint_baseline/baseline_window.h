#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstddef>

namespace zelvar::bench {

// A window of Zelvar's size with a tray icon, doing the same periodic work:
// the tray picture changes every 800 ms, a label and the tooltip are
// rewritten every second, and a small strip repaints every 80 ms while shown.
class BaselineWindow : public QWidget {
    Q_OBJECT

public:
    BaselineWindow();

private:
    void nextPicture();
    void writeTimes();

    std::array<QIcon, 2> pictures_;
    std::size_t picture_ = 0;
    QSystemTrayIcon tray_;
    QLabel* time_;
    QTimer pictureTimer_;
    QTimer secondTimer_;
    QElapsedTimer running_;
};

}  // namespace zelvar::bench
