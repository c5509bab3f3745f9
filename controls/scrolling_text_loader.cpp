#include "controls/scrolling_text_loader.h"

#include <memory>

namespace zelvar::controls {

namespace {

// Writes a stored value through its property; an absent one is not written.
template <typename T, typename Setter>
void WriteStored(TScrollingText& control, const std::optional<T>& value, Setter setter) {
    if (value) {
        (control.*setter)(*value);
    }
}

}  // namespace

TScrollingText* LoadScrollingText(QWidget* parent, const ScrollingTextValues& values) {
    // Held until loaded, so that a write that throws leaves no half-made control.
    auto control = std::make_unique<TScrollingText>(parent);
    control->BeginLoading();
    control->setObjectName(values.Name);
    control->setGeometry(values.Bounds);
    WriteStored(*control, values.Text, &TScrollingText::setText);
    WriteStored(*control, values.Speed, &TScrollingText::setSpeed);
    WriteStored(*control, values.BackgroundColor, &TScrollingText::setBackgroundColor);
    WriteStored(*control, values.EdgeFadeWidth, &TScrollingText::setEdgeFadeWidth);
    WriteStored(*control, values.Layout, &TScrollingText::setLayout);
    WriteStored(*control, values.TextDirection, &TScrollingText::setTextDirection);
    WriteStored(*control, values.PixelJump, &TScrollingText::setPixelJump);
    control->Loaded();
    return control.release();
}

}  // namespace zelvar::controls
