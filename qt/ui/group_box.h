#pragma once

#include <QGroupBox>
#include <QString>

namespace zelvar::ui {

// A frame with its caption in the top border: an etched line at half the
// font's height, interrupted by the caption near its left end. Qt's own
// styles differ here; the default one draws the caption above the frame,
// whose top line then runs into that of a frame inside it.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    TGroupBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zelvar::ui
