/*
 * Turns a form's description of one scrolling text into a live control in two steps. ValuesOf
 * converts the stored data to Qt types, and LoadScrollingText creates the control and writes those
 * values between BeginLoading and Loaded. Name and bounds are set in every case, while the
 * optional values pass through WriteStored.
 */
#include "controls/scrolling_text_loader.h"

#include <memory>

namespace zelvar::controls {

namespace {

// Writes a stored value through its property; an absent one is not written.
template <typename T, typename Setter>
void WriteStored(TScrollingText& control, const std::optional<T>& value, Setter setter) {
    // The test is for presence, not for the value: a stored 0 is still written.
    if (value) {
        (control.*setter)(*value);
    }
}

}  // namespace

ScrollingTextValues ValuesOf(const form::Control& control) {
    const form::Bounds& bounds = control.bounds;
    const form::ScrollingTextValues& stored = control.scrolling;
    ScrollingTextValues values;
    values.Name =
        QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
    values.Bounds = QRect(bounds.left, bounds.top, bounds.width, bounds.height);
    // Text is set even for an empty caption, so setText runs for every control read from a form.
    values.Text = QString::fromUtf8(control.caption.literal.data(),
                                    static_cast<qsizetype>(control.caption.literal.size()));
    values.Speed = stored.Speed;
    values.BackgroundColor = stored.BackgroundColor;
    values.EdgeFadeWidth = stored.EdgeFadeWidth;
    values.Layout = stored.Layout;
    values.TextDirection = stored.TextDirection;
    values.PixelJump = stored.PixelJump;
    return values;
}

TScrollingText* LoadScrollingText(QWidget* parent, const ScrollingTextValues& values) {
    // Held until loaded, so that a write that throws leaves no half-made control.
    auto control = std::make_unique<TScrollingText>(parent);
    // Must come before the first write, with Loaded after the last.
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
    // Gives up the pointer without deleting, since the parent already owns the control.
    return control.release();
}

}  // namespace zelvar::controls
