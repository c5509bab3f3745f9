#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

namespace zelvar::ui {

// A label that is a link: its text underlined, in blue until its window says
// otherwise, with the hand pointer and a tooltip. It tells when the pointer
// moves over it and when it is clicked, the left button pressed and released
// on it; its window turns it black under the pointer and blue again over its
// bare surface, and opens the address.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, QFont font, const QString& toolTip, QWidget* parent);

    QColor colour() const;
    // A write of the colour it has already changes nothing.
    void setColour(const QColor& colour);

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zelvar::ui
