#include "controls/scrolling_text_loader.h"

namespace zelvar::controls {

TScrollingText* LoadScrollingText(QWidget* parent, const ScrollingTextValues& values) {
    auto* control = new TScrollingText(parent);
    control->BeginLoading();
    control->setObjectName(values.Name);
    control->setGeometry(values.Bounds);
    if (values.Text) {
        control->setText(*values.Text);
    }
    if (values.Speed) {
        control->setSpeed(*values.Speed);
    }
    if (values.BackgroundColor) {
        control->setBackgroundColor(*values.BackgroundColor);
    }
    if (values.EdgeFadeWidth) {
        control->setEdgeFadeWidth(*values.EdgeFadeWidth);
    }
    if (values.Layout) {
        control->setLayout(*values.Layout);
    }
    if (values.TextDirection) {
        control->setTextDirection(*values.TextDirection);
    }
    if (values.PixelJump) {
        control->setPixelJump(*values.PixelJump);
    }
    control->Loaded();
    return control;
}

}  // namespace zelvar::controls
