// The three windows as data: what a front end that builds them by walking
// the tables relies on.
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/about_box_form.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/otazka_form.h"

namespace zelvar::form {
namespace {

const std::vector<const Window*> kWindows{&Form1(), &AboutBox(), &Otazka()};

std::vector<std::string> Names(const std::vector<const Control*>& controls) {
    std::vector<std::string> names;
    for (const Control* control : controls) {
        names.emplace_back(control->name);
    }
    return names;
}

class EveryWindow : public ::testing::TestWithParam<const Window*> {
protected:
    const Window& window() const { return *GetParam(); }
};

TEST_P(EveryWindow, NamesEachControlOnce) {
    std::set<std::string_view> seen{window().name};
    for (const Control& control : window().controls) {
        EXPECT_FALSE(control.name.empty());
        EXPECT_TRUE(seen.insert(control.name).second) << control.name << " twice";
    }
}

// Made in the table's order, a frame must exist before what it holds.
TEST_P(EveryWindow, EveryParentIsTheWindowOrAFrameMadeBeforeItsControls) {
    std::set<std::string_view> made{window().name};
    for (const Control& control : window().controls) {
        EXPECT_TRUE(made.count(control.parent) == 1) << control.name << " in " << control.parent;
        if (!IsWindowItself(window(), control.parent)) {
            EXPECT_TRUE(IsContainer(ControlNamed(window(), control.parent).kind)) << control.name;
        }
        if (IsContainer(control.kind)) {
            made.insert(control.name);
        }
    }
}

// Within each parent the tab stops are numbered 0, 1, 2 ... without a gap or
// a number twice; what takes no focus has none.
TEST_P(EveryWindow, TabOrdersCountUpWithinEachParent) {
    std::vector<std::string_view> parents{window().name};
    for (const Control& control : window().controls) {
        if (IsContainer(control.kind)) {
            parents.push_back(control.name);
        }
    }
    for (const std::string_view parent : parents) {
        std::set<int> orders;
        int stops = 0;
        for (const Control* child : ChildrenOf(window(), parent)) {
            if (TakesFocus(child->kind) || IsContainer(child->kind)) {
                ++stops;
                EXPECT_TRUE(orders.insert(child->tabOrder).second) << child->name;
            } else {
                EXPECT_EQ(child->tabOrder, kNoTab) << child->name;
            }
        }
        if (stops > 0) {
            EXPECT_EQ(*orders.begin(), 0) << parent;
            EXPECT_EQ(*orders.rbegin(), stops - 1) << parent;
        }
    }
}

TEST_P(EveryWindow, EveryControlLiesInsideItsParent) {
    for (const Control& control : window().controls) {
        if (!IsVisual(control.kind)) {
            continue;
        }
        const Bounds& box = control.bounds;
        EXPECT_GT(box.width, 0) << control.name;
        EXPECT_GT(box.height, 0) << control.name;
        const Size room = IsWindowItself(window(), control.parent)
                              ? window().clientSize
                              : Size{ControlNamed(window(), control.parent).bounds.width,
                                     ControlNamed(window(), control.parent).bounds.height};
        EXPECT_GE(box.left, 0) << control.name;
        EXPECT_GE(box.top, 0) << control.name;
        EXPECT_LE(box.right(), room.width) << control.name;
        EXPECT_LE(box.bottom(), room.height) << control.name;
    }
}

TEST_P(EveryWindow, AControlIsFoundByItsNameAndItsId) {
    for (const Control& control : window().controls) {
        EXPECT_EQ(&ControlNamed(window(), control.name), &control);
        const int id = ControlId(window(), control.name);
        EXPECT_GE(id, kFirstControlId);
        EXPECT_EQ(ControlOfId(window(), id), &control);
    }
    EXPECT_EQ(ControlOfId(window(), kFirstControlId - 1), nullptr);
    EXPECT_EQ(ControlOfId(window(), kFirstControlId + static_cast<int>(window().controls.size())),
              nullptr);
    EXPECT_EQ(FindControl(window(), "Nothing"), nullptr);
    EXPECT_THROW(ControlNamed(window(), "Nothing"), std::out_of_range);
}

// The spin edits' longest value fits their MaxLength, and their design value
// lies in their range and is what they show.
TEST_P(EveryWindow, SpinEditsHoldTheirRange) {
    for (const Control& control : window().controls) {
        if (control.kind != Kind::SpinEdit) {
            continue;
        }
        const SpinSettings& spin = control.spin;
        EXPECT_LT(spin.minimum, spin.maximum) << control.name;
        EXPECT_LE(std::to_string(spin.maximum).size(), static_cast<std::size_t>(spin.maxLength))
            << control.name;
        EXPECT_GE(spin.value, spin.minimum) << control.name;
        EXPECT_LE(spin.value, spin.maximum) << control.name;
        EXPECT_EQ(control.caption.literal, std::to_string(spin.value)) << control.name;
        EXPECT_FALSE(spin.editorEnabled) << control.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<const Window*>& param) {
                             return std::string(param.param->name);
                         });

TEST(Form1, TabGoesRoundTheButtonsTheModesFrameAndThenAktivovat) {
    EXPECT_EQ(Names(TabOrder(Form1())),
              (std::vector<std::string>{"Button1", "Button2", "Button3", "PoMin", "PoHod", "Vyp1",
                                        "hodina", "Minuta", "Vyp2", "Zvuk", "Tray", "Enter",
                                        "Aktivovat"}));
}

TEST(Dialogs, OnlyTheirButtonTakesTheFocus) {
    EXPECT_EQ(Names(TabOrder(AboutBox())), std::vector<std::string>{"Button1"});
    EXPECT_EQ(Names(TabOrder(Otazka())), std::vector<std::string>{"Button1"});
}

// The frames read as sentences: "Hodina:" [hodina] "Minúta:" [Minuta],
// "Vypnúť PC po" [PoHod], "a" [PoMin].
TEST(Form1, EachSpinEditHasTheLabelInFrontOfIt) {
    const std::pair<const char*, const char*> pairs[] = {
        {"hodina", "Label2"}, {"Minuta", "Label3"}, {"PoHod", "Label6"}, {"PoMin", "Label10"}};
    for (const auto& [spin, label] : pairs) {
        const Control* found = LabelInFrontOf(Form1(), ControlNamed(Form1(), spin));
        ASSERT_NE(found, nullptr) << spin;
        EXPECT_EQ(found->name, label) << spin;
    }
    EXPECT_EQ(LabelInFrontOf(Form1(), ControlNamed(Form1(), "Vyp1")), nullptr);
}

// The four options stand one under the other, Enter, Tray, Aktivovat, Zvuk,
// although Aktivovat lies on the window and the others in the frame.
TEST(Form1, TheOptionsStandOneUnderTheOtherAcrossTheFrame) {
    const Bounds frame = ControlNamed(Form1(), "GroupBox").bounds;
    const auto windowTop = [&](const char* name) {
        const Control& option = ControlNamed(Form1(), name);
        return option.bounds.top + (option.parent == "GroupBox" ? frame.top : 0);
    };
    EXPECT_EQ(windowTop("Enter"), 152);
    EXPECT_EQ(windowTop("Tray"), 168);
    EXPECT_EQ(windowTop("Aktivovat"), 183);
    EXPECT_EQ(windowTop("Zvuk"), 200);
}

TEST(MakerText, TheMakersDataGoesWhereTheFormNamesIt) {
    const MakerData maker{.name = "Jana Nováková",
                          .year = "2025",
                          .webName = "example.sk",
                          .webAddress = "https://example.sk/",
                          .email = "jana@example.sk"};
    EXPECT_EQ(TextOf(ControlNamed(Form1(), "web").caption, maker), "example.sk");
    EXPECT_EQ(TextOf(ControlNamed(Form1(), "web").hint, maker), "https://example.sk/");
    EXPECT_EQ(TextOf(ControlNamed(AboutBox(), "Label2").caption, maker), "© 2025 Jana Nováková");
    EXPECT_EQ(TextOf(ControlNamed(AboutBox(), "Label4").caption, maker), "jana@example.sk");
    EXPECT_EQ(TextOf(ControlNamed(AboutBox(), "Label4").hint, maker), "mailto: jana@example.sk");
    EXPECT_EQ(TextOf(ControlNamed(Form1(), "Button1").caption, maker), "Aktivovať");
}

TEST(Fonts, ThePixelHeightIsTheHeightAt96Dpi) {
    EXPECT_EQ(PixelHeight(Form1().font), 11);
    EXPECT_EQ(PixelHeight(*ControlNamed(Otazka(), "casdo").font), 12);
}

}  // namespace
}  // namespace zelvar::form
