#include "frontend/dialog_placement.h"

namespace zelvar::frontend {

PlaceAtShowing DialogPlacement::at(bool firstShowing) const {
    switch (placement_) {
        case form::Placement::Designed:
            return firstShowing ? PlaceAtShowing::DesignPosition : PlaceAtShowing::WhereItIs;
        case form::Placement::DesktopCenter:
            return PlaceAtShowing::DesktopCentre;
        case form::Placement::FromSettings:
            break;
    }
    // The main window's place is its settings' (WindowPosition).
    return PlaceAtShowing::WhereItIs;
}

}  // namespace zelvar::frontend
