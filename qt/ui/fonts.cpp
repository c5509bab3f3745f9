#include "qt/ui/fonts.h"

#include "form/main_window_form.h"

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

QFont windowFont() {
    return fromForm(form::Form1().font);
}

}  // namespace zelvar::ui::fonts
