// The tray icon's data: its first tooltip, its period and its menu.
#include "form/tray_icon_form.h"

#include <gtest/gtest.h>

#include <iterator>

namespace zelvar::form {
namespace {

TEST(TrayIcon1, StartsWithTheProgramsNameAndChangesItsPictureEvery800Milliseconds) {
    EXPECT_EQ(TrayIcon1().name, "TrayIcon1");
    EXPECT_EQ(TrayIcon1().hint, "Zelvar");
    EXPECT_EQ(TrayIcon1().cycleInterval, 800);
    EXPECT_EQ(TrayIcon1().menuName, "PopupMenu1");
}

TEST(TrayIcon1, ItsMenuHasItsEntriesInOrderWithTheButtonsHandlers) {
    const MenuItem expected[] = {
        {"Obnovi1", "Obnoviť", "Obnovi1Click"},
        {"N3", "-", ""},
        {"Oprograme1", "O programe...", "Oprograme1Click"},
        {"N2", "-", ""},
        {"Aktivova1", "Aktivovať", "Button1Click"},
        {"Deaktivova1", "Deaktivovať", "Button3Click"},
        {"N1", "-", ""},
        {"Koniec1", "Koniec", "Button2Click"},
    };
    const auto menu = TrayIcon1().menu;
    ASSERT_EQ(menu.size(), std::size(expected));
    for (std::size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(menu[i].name, expected[i].name);
        EXPECT_EQ(menu[i].caption, expected[i].caption);
        EXPECT_EQ(menu[i].onClick, expected[i].onClick);
        EXPECT_EQ(IsSeparator(menu[i]), expected[i].caption == "-");
    }
}

}  // namespace
}  // namespace zelvar::form
