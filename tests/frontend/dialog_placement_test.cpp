// Where a dialog made once goes at each of its showings.
#include "frontend/dialog_placement.h"

#include <vector>

#include <gtest/gtest.h>

namespace zelvar::frontend {
namespace {

using Places = std::vector<PlaceAtShowing>;

Places ThreeShowings(form::Placement placement) {
    DialogPlacement dialog(placement);
    Places places;
    for (int showing = 0; showing < 3; ++showing) {
        places.push_back(dialog.showing());
    }
    return places;
}

TEST(DialogPlacement, OneAtItsDesignPositionGoesThereOnceThenStaysWhereTheUserLeavesIt) {
    EXPECT_EQ(ThreeShowings(form::Placement::Designed),
              (Places{PlaceAtShowing::DesignPosition, PlaceAtShowing::WhereItIs,
                      PlaceAtShowing::WhereItIs}));
}

TEST(DialogPlacement, OneCentredOnTheDesktopIsCentredAtEveryShowing) {
    EXPECT_EQ(ThreeShowings(form::Placement::DesktopCenter),
              Places(3, PlaceAtShowing::DesktopCentre));
}

TEST(DialogPlacement, TheMainWindowsPlaceIsLeftToItsSettings) {
    EXPECT_EQ(ThreeShowings(form::Placement::FromSettings), Places(3, PlaceAtShowing::WhereItIs));
}

// An edition that must give the first place before the window is made asks
// for it ahead; asking does not count as a showing.
TEST(DialogPlacement, TheFirstPlaceAskedAheadIsTheFirstShowingsAndCountsAsNone) {
    DialogPlacement about(form::Placement::Designed);
    EXPECT_EQ(about.first(), PlaceAtShowing::DesignPosition);
    EXPECT_EQ(about.first(), PlaceAtShowing::DesignPosition);
    EXPECT_EQ(about.showing(), PlaceAtShowing::DesignPosition);
    EXPECT_EQ(about.showing(), PlaceAtShowing::WhereItIs);
    EXPECT_EQ(DialogPlacement(form::Placement::DesktopCenter).first(),
              PlaceAtShowing::DesktopCentre);
}

}  // namespace
}  // namespace zelvar::frontend
