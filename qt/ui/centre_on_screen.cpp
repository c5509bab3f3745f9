#include "qt/ui/centre_on_screen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "form/screen_centre.h"

namespace zelvar::ui {

namespace {

// Asked of the window system's window, not of the widget: the widget takes
// the frame in only when the window system reports a move or a resize, and a
// window manager that frames a window where it stands reports neither. A
// window reported once before its frame came (shown before the window manager
// ran, or before a busy one got to it) would never learn of it.
QMargins frameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

bool isFramed(const QWidget& window) {
    return !frameMargins(window).isNull();
}

// The window's own frame when it has had one, else that of another window of
// the program, else none.
QMargins expectedFrame(const QWidget& window) {
    if (isFramed(window)) {
        return frameMargins(window);
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->windowType() != Qt::Popup &&
            other->windowType() != Qt::ToolTip && isFramed(*other)) {
            return frameMargins(*other);
        }
    }
    return {};
}

void placeCentred(QWidget& window, const QMargins& frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QSize outer = window.size().grownBy(frame);
    const QRect area = screen->geometry();
    const form::Point corner = form::CentredOn({area.x(), area.y(), area.width(), area.height()},
                                               {outer.width(), outer.height()});
    // The client area's place: Qt takes a position of the frame only once the
    // frame is known.
    window.setGeometry(QRect(QPoint(corner.x, corner.y), outer).marginsRemoved(frame));
}

// Waits, while the window is shown, for the window manager's frame, and
// centres the window again if that differs from the frame it was centred for.
// One per window, made at its first centring.
class CentreWhenFramed : public QObject {
public:
    static constexpr const char* kName = "CentreWhenFramed";

    explicit CentreWhenFramed(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QString::fromLatin1(kName));
        window_.installEventFilter(this);
    }

    void await(const QMargins& assumed) {
        assumed_ = assumed;
        waiting_ = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!waiting_ || watched != &window_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::WindowActivate:
                if (isFramed(window_)) {
                    waiting_ = false;
                    if (frameMargins(window_) != assumed_) {
                        placeCentred(window_, frameMargins(window_));
                    }
                }
                break;
            case QEvent::Hide:
                waiting_ = false;
                break;
            default:
                break;
        }
        return false;
    }

private:
    QWidget& window_;
    QMargins assumed_;
    bool waiting_ = false;
};

}  // namespace

void centreOnScreen(QWidget& window) {
    const QMargins frame = expectedFrame(window);
    placeCentred(window, frame);
    if (isFramed(window)) {
        return;
    }
    auto* watch = static_cast<CentreWhenFramed*>(window.findChild<QObject*>(
        QString::fromLatin1(CentreWhenFramed::kName), Qt::FindDirectChildrenOnly));
    if (watch == nullptr) {
        watch = new CentreWhenFramed(window);
    }
    watch->await(frame);
}

}  // namespace zelvar::ui
