#include "qt/ui/fonts.h"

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

QFont fromForm(const form::Font& font) {
    QFont result = liberationSans(form::PixelHeight(font), font.bold);
    result.setUnderline(font.underline);
    return result;
}

}  // namespace zelvar::ui::fonts
