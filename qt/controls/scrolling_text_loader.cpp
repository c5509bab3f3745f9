#include "qt/controls/scrolling_text_loader.h"

#include <memory>

namespace zelvar::controls {

ScrollingTextValues ValuesOf(const form::Control& control) {
    const form::Bounds& bounds = control.bounds;
    ScrollingTextValues values;
    static_cast<form::ScrollingTextValues&>(values) = control.scrolling;
    values.Name =
        QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
    values.Bounds = QRect(bounds.left, bounds.top, bounds.width, bounds.height);
    values.Text = QString::fromUtf8(control.caption.literal.data(),
                                    static_cast<qsizetype>(control.caption.literal.size()));
    return values;
}

TScrollingText* LoadScrollingText(QWidget* parent, const ScrollingTextValues& values) {
    // Held until loaded, so that a write that throws leaves no half-made control.
    auto control = std::make_unique<TScrollingText>(parent);
    control->BeginLoading();
    control->setObjectName(values.Name);
    control->setGeometry(values.Bounds);
    if (values.Text) {
        control->setText(*values.Text);
    }
    control->WriteStored(values);
    control->Loaded();
    return control.release();
}

}  // namespace zelvar::controls
