#include "qt/controls/scrolling_text_loader.h"

#include <memory>

namespace zelvar::controls {

ScrollingTextValues ValuesOf(const form::Control& control) {
    ScrollingTextValues values;
    static_cast<frontend::StoredScrollingText&>(values) = frontend::StoredOf(control);
    values.Name =
        QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
    return values;
}

TScrollingText* LoadScrollingText(QWidget* parent, const ScrollingTextValues& values) {
    // Held until loaded, so that a write that throws leaves no half-made control.
    auto control = std::make_unique<TScrollingText>(parent);
    control->setObjectName(values.Name);
    control->Load(values);
    return control.release();
}

}  // namespace zelvar::controls
