// The links' font and colour, and what counts as a click on them.
#include "frontend/link_model.h"

#include <gtest/gtest.h>

#include "form/about_box_form.h"
#include "form/lookup.h"
#include "form/main_window_form.h"

namespace zelvar::frontend {
namespace {

// Checks the model behind a clickable link, built from a window and one of its controls. Font and
// colour are settled from the form's data, while later colour changes answer whether a repaint is
// needed. The press is state kept between calls: a press arms the click, and a release or a lost
// capture ends it.
TEST(LinkModel, IsTheFormsLinkFontUnderlinedInItsColour) {
    const LinkModel web(form::Form1(), form::ControlNamed(form::Form1(), "web"));
    EXPECT_EQ(web.font().face, "Arial");
    EXPECT_TRUE(web.font().underline);
    EXPECT_EQ(web.colour(), form::clBlue);
    const LinkModel mail(form::AboutBox(), form::ControlNamed(form::AboutBox(), "Label4"));
    EXPECT_EQ(mail.font().face, "MS Sans Serif");
    EXPECT_EQ(mail.colour(), form::clBlue);
}

TEST(LinkModel, UnderlinesALinkWithoutAFontOfItsOwnInItsWindowsFont) {
    form::Window window = form::Form1();
    form::Control link = form::ControlNamed(window, "web");
    // The link is a copy, so its font can be removed without touching the form; it must go before
    // the model is built from it.
    link.font.reset();
    const LinkModel model(window, link);
    EXPECT_EQ(model.font().face, window.font.face);
    EXPECT_EQ(model.font().height, window.font.height);
    EXPECT_TRUE(model.font().underline);
    // The underline belongs to the model's own font and must not leak into the window's, which
    // other controls may use.
    EXPECT_FALSE(window.font.underline);
    EXPECT_EQ(model.colour(), window.font.colour);
}

TEST(LinkModel, AskForAPaintOnlyForANewColour) {
    LinkModel web(form::Form1(), form::ControlNamed(form::Form1(), "web"));
    // The link starts blue, so setting blue again changes nothing and asks for no paint.
    EXPECT_FALSE(web.setColour(form::clBlue));
    EXPECT_TRUE(web.setColour(form::clBlack));
    EXPECT_EQ(web.colour(), form::clBlack);
    EXPECT_FALSE(web.setColour(form::clBlack));
    EXPECT_TRUE(web.setColour(form::clBlue));
}

TEST(LinkModel, ClicksOnlyOnAPressReleasedOverIt) {
    LinkModel web(form::Form1(), form::ControlNamed(form::Form1(), "web"));
    EXPECT_FALSE(web.released(true)) << "pressed elsewhere";
    web.pressed();
    EXPECT_FALSE(web.released(false)) << "released off the link";
    // A release off the link also uses up the press, so coming back over it cannot click.
    EXPECT_FALSE(web.released(true)) << "that press is over";
    web.pressed();
    web.lost();
    EXPECT_FALSE(web.released(true)) << "its capture taken away";
    web.pressed();
    EXPECT_TRUE(web.released(true));
    EXPECT_FALSE(web.released(true)) << "one press, one click";
}

}  // namespace
}  // namespace zelvar::frontend
