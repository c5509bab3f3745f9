// Which control is drawn over which where they overlap.
#include "form/stacking.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "form/about_box_form.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/otazka_form.h"

namespace zelvar::form {
namespace {

std::size_t Height(const std::vector<const Control*>& order, std::string_view name) {
    const auto found = std::find_if(order.begin(), order.end(), [name](const Control* control) {
        return control->name == name;
    });
    EXPECT_NE(found, order.end()) << name;
    return static_cast<std::size_t>(found - order.begin());
}

// Whether the control lies in the frame, at any depth.
bool Within(const Window& window, const Control& control, std::string_view frame) {
    for (std::string_view parent = control.parent; !IsWindowItself(window, parent);
         parent = ControlNamed(window, parent).parent) {
        if (parent == frame) {
            return true;
        }
    }
    return false;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// The layout has Aktivovat lie over the area of the frame, and Tray, in the
// frame, reach two rows into it: Aktivovat is drawn above both, and above
// everything else the frame holds.
TEST(StackingOrder, AktivovatLiesAboveTheFrameAndAllItHolds) {
    const Bounds aktivovat = BoundsInWindow(Form1(), ControlNamed(Form1(), "Aktivovat"));
    const Bounds tray = BoundsInWindow(Form1(), ControlNamed(Form1(), "Tray"));
    ASSERT_TRUE(Overlap(aktivovat, tray));
    EXPECT_EQ(tray.bottom() - aktivovat.top, 2) << "the rows they share";

    const std::vector<const Control*> order = StackingOrder(Form1());
    const std::size_t height = Height(order, "Aktivovat");
    EXPECT_LT(Height(order, "GroupBox"), height);
    for (const Control& control : Form1().controls) {
        if (IsVisual(control.kind) && Within(Form1(), control, "GroupBox")) {
            EXPECT_LT(Height(order, control.name), height) << control.name;
        }
    }
}

class EveryWindowsPile : public ::testing::TestWithParam<const Window*> {
protected:
    const Window& window() const { return *GetParam(); }
};

TEST_P(EveryWindowsPile, HoldsEveryControlWithAnAreaOnce) {
    const std::vector<const Control*> order = StackingOrder(window());
    std::size_t visual = 0;
    for (const Control& control : window().controls) {
        if (!IsVisual(control.kind)) {
            EXPECT_EQ(std::count(order.begin(), order.end(), &control), 0) << control.name;
            continue;
        }
        ++visual;
        EXPECT_EQ(std::count(order.begin(), order.end(), &control), 1) << control.name;
    }
    EXPECT_EQ(order.size(), visual);
}

// Of two controls of one parent the one made later lies above; a frame lies
// beneath everything it holds, and what it holds lies right above it, before
// anything that its parent makes after it.
TEST_P(EveryWindowsPile, LaterSiblingsLieAboveAndAFrameLiesWithWhatItHolds) {
    const std::vector<const Control*> order = StackingOrder(window());
    for (const Control& a : window().controls) {
        for (const Control& b : window().controls) {
            if (&a >= &b || a.parent != b.parent || !IsVisual(a.kind) || !IsVisual(b.kind)) {
                continue;
            }
            EXPECT_LT(Height(order, a.name), Height(order, b.name)) << a.name << " " << b.name;
        }
        if (!IsContainer(a.kind)) {
            continue;
        }
        const std::size_t frame = Height(order, a.name);
        std::size_t held = 0;
        for (const Control& inside : window().controls) {
            if (IsVisual(inside.kind) && Within(window(), inside, a.name)) {
                ++held;
                EXPECT_GT(Height(order, inside.name), frame) << inside.name;
            }
        }
        for (std::size_t at = frame + 1; at <= frame + held; ++at) {
            EXPECT_TRUE(Within(window(), *order[at], a.name))
                << order[at]->name << " among what " << a.name << " holds";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowsPile,
                         ::testing::Values(&Form1(), &AboutBox(), &Otazka()),
                         [](const ::testing::TestParamInfo<const Window*>& param) {
                             return std::string(param.param->name);
                         });

TEST(BoundsInWindow, AddTheFramesPositions) {
    EXPECT_EQ(BoundsInWindow(Form1(), ControlNamed(Form1(), "Aktivovat")),
              (Bounds{24, 183, 129, 17}));
    EXPECT_EQ(BoundsInWindow(Form1(), ControlNamed(Form1(), "Tray")), (Bounds{24, 168, 129, 17}));
    // GroupBox at 16, 16 and GroupBox2 at 152, 86 in it.
    EXPECT_EQ(BoundsInWindow(Form1(), ControlNamed(Form1(), "PoHod")), (Bounds{256, 128, 57, 22}));
}

}  // namespace
}  // namespace zelvar::form
