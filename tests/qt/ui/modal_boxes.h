#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace zelvar::testing {

// What a message box showed.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // What the box was modal to: its parent window, or the whole application.
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
};

// Closes every message box that opens while it lives, from inside the box's
// own event loop, and keeps what each one showed. A test may act while a box
// is open (as the tray does) through whileOpen, which runs once per box
// before it is closed.
class ModalBoxes {
public:
    ModalBoxes() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
        timer_.start();
    }

    const std::vector<SeenBox>& seen() const { return seen_; }
    std::function<void(const SeenBox&)> whileOpen;

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || handling_) {
            return;
        }
        SeenBox seen{box->windowTitle(),  box->text(),          box->textFormat(), box->icon(), {},
                     box->parentWidget(), box->windowModality()};
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
        }
        seen_.push_back(seen);
        if (whileOpen) {
            handling_ = true;
            whileOpen(seen);
            handling_ = false;
        }
        box->done(0);
    }

    QTimer timer_;
    std::vector<SeenBox> seen_;
    bool handling_ = false;
};

}  // namespace zelvar::testing
