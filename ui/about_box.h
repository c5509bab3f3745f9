#pragma once

#include <QLabel>
#include <QPushButton>

#include "core/shell.h"
#include "ui/fixed_dialog.h"

namespace zelvar::ui {

class LinkLabel;

// The About box: name and version, the systems it is made for, the maker line
// and the maker's mail link. It lives for the whole run and is hidden between
// showings; the link's hover colour carries over from one showing to the next.
class TAboutBox : public FixedDialog {
    Q_OBJECT
public:
    // The shell opens the mail link; it must outlive the box.
    explicit TAboutBox(core::Shell& shell, QWidget* parent = nullptr);

    // Shows the box modally at its place on the screen and returns the modal
    // result once it is closed, by "&OK" or by the close box. The program's
    // timers keep running meanwhile.
    int ShowModal();

    // The mail link: opens "mailto:" and the address; on failure the error box.
    void Label4Click();
    // The pointer on the link turns it black ...
    void Label4MouseMove();
    // ... and only the bare box under the pointer turns it blue again.
    void FormMouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    core::Shell& shell_;
    QPushButton* Button1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Image1;
    QLabel* Label3;
    LinkLabel* Label4;
    QLabel* Label5;
};

}  // namespace zelvar::ui
