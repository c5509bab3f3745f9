#include "ui/fonts.h"

namespace zelvar::ui::fonts {

namespace {

QFont liberationSans(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Liberation Sans runs 2 to 5 pixels wider than the boxes the layout
    // gives its longer texts; a quarter pixel less between letters makes
    // every text fit without a narrower, harder to read face.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.25);
    return font;
}

}  // namespace

QFont windowFont() {
    return liberationSans(11, false);
}
QFont boldWindowFont() {
    return liberationSans(11, true);
}
QFont countdownFont() {
    return liberationSans(12, true);
}

}  // namespace zelvar::ui::fonts
