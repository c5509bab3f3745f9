#pragma once

#include <QPushButton>
#include <QString>

namespace zelvar::ui {

// A push button of the program's windows: a click, and the keys that
// frontend::ActionOf gives a button (Space, and Enter or keypad Enter while
// it has the focus) press it, and it is never a default button. Qt lets a QPushButton take Enter
// only as a default or auto-default button, and an auto-default button of a
// dialog becomes that dialog's default, which Enter would press wherever the
// focus is.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zelvar::ui
