#include "qt/controls/stav.h"

#include "form/lookup.h"
#include "form/main_window_form.h"

namespace zelvar::controls {

ScrollingTextValues StavValues() {
    return ValuesOf(form::ControlNamed(form::Form1(), "Stav"));
}

TScrollingText* CreateStav(QWidget* window) {
    return LoadScrollingText(window, StavValues());
}

}  // namespace zelvar::controls
