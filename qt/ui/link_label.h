#pragma once

#include <QColor>
#include <QLabel>

#include "form/color.h"
#include "form/window.h"
#include "frontend/link_model.h"

namespace zelvar::ui {

// A label that is a link (form::IsLink): its text in the font and colour
// that frontend::LinkModel gives it (underlined, blue until its window says
// otherwise), with the hand pointer and its tooltip. It tells when the
// pointer moves over it and when it is clicked, the left button pressed and
// released on it; its window's controller turns it black under the pointer
// and blue again over the bare surface, and opens the address.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const form::Window& form, const form::Control& control, QWidget* parent);

    QColor colour() const;
    // A write of the colour it has already changes nothing.
    void setColour(form::TColor colour);

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showColour();

    frontend::LinkModel model_;
};

}  // namespace zelvar::ui
