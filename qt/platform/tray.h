#pragma once

#include <QObject>

class QIcon;
class QMenu;
class QString;

namespace zelvar::platform {

// The notification-area icon as the program uses it. The windows talk to this
// rather than to QSystemTrayIcon so that they can be tested where no tray
// exists (the offscreen platform) and so that they learn when a tray host
// comes or goes, which QSystemTrayIcon never tells.
class Tray : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    // The menu opens on the right button over the icon. The menu stays owned
    // by the caller.
    virtual void setContextMenu(QMenu* menu) = 0;

    // Whether the program wants the icon in the tray; it stays wanted while no
    // tray host is there and enters the tray as soon as one appears.
    virtual void show() = 0;
    virtual void hide() = 0;

    // Whether a tray host is there to take the icon.
    virtual bool isAvailable() const = 0;
    // Whether the icon is wanted and a tray host shows it: only then can a
    // window rely on the icon to be found again.
    virtual bool isIconShown() const = 0;
    // Whether a host has been given the icon and has not shown it yet: a
    // start in the tray waits for it rather than flash on the taskbar. It
    // ends, in availabilityChanged, with the icon shown or never shown.
    virtual bool isIconAwaited() const { return false; }

    // A message beside the icon that goes away by itself: it waits for no one.
    virtual void showMessage(const QString& title, const QString& text) = 0;

signals:
    // A tray host came or went, or began or ceased to show the icon.
    void availabilityChanged(bool available);
    // The user asks for the program from its icon: a double click with the
    // left button on an XEmbed tray, the host's activation (a click) on a
    // StatusNotifier tray. A single click on an XEmbed tray, the middle
    // button, scrolling and mouse movement give nothing.
    void activated();
};

}  // namespace zelvar::platform
