// The controls the settings load names itself are the main window's.
#include <gtest/gtest.h>

#include "form/lookup.h"
#include "form/main_window_form.h"
#include "settings/settings_window.h"

namespace zelvar::settings {
namespace {

TEST(SettingsWindowControls, AreControlsOfTheMainWindowsForm) {
    for (const Control control :
         {Control::GroupBox1, Control::Label1, Control::Label2,    Control::Label3,
          Control::hodina,    Control::Minuta, Control::GroupBox2, Control::Label6,
          Control::Label7,    Control::Label8, Control::Label9,    Control::Label10,
          Control::Label11,   Control::cas,    Control::PoHod,     Control::PoMin,
          Control::Label12,   Control::OKolko, Control::Button1,   Control::Button3}) {
        EXPECT_NE(form::FindControl(form::Form1(), control.name()), nullptr) << control.name();
    }
}

}  // namespace
}  // namespace zelvar::settings
