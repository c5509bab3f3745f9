#include "ui/fonts.h"

namespace zelvar::ui::fonts {

namespace {

QFont liberationSans(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont windowFont() { return liberationSans(11, false); }
QFont boldWindowFont() { return liberationSans(11, true); }
QFont arialFont() { return liberationSans(11, false); }
QFont countdownFont() { return liberationSans(12, true); }

}  // namespace zelvar::ui::fonts
