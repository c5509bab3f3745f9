#pragma once

#include <QPalette>
#include <QRgb>

#include "form/color.h"
#include "form/text_layout.h"

namespace zelvar::controls {

// The control's colours and settings are the form's, the same in both
// editions.
using form::clBlack;
using form::clBlue;
using form::clBtnFace;
using form::clGreen;
using form::clLime;
using form::clRed;
using form::clSilver;
using form::clWhite;
using form::clWindowText;
using form::SystemColor;
using form::TColor;
using form::TTextDirection;
using form::TTextLayout;

// The system colours as a Qt palette has them, from its active group, so
// that a disabled control keeps its colours.
class PaletteColors : public form::SystemColors {
public:
    explicit PaletteColors(const QPalette& palette) : palette_(palette) {}
    TColor colour(SystemColor color) const override;

private:
    const QPalette& palette_;
};

// The colour's RGB now, opaque, system colours looked up in palette.
QRgb Resolve(TColor color, const QPalette& palette);

}  // namespace zelvar::controls
