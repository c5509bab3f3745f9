// The form's fonts, colours and sizes as Win32 takes them, at 96 dpi and
// scaled, in the test run's Wine session (its fonts are those of fonts-wine
// and the host's, its code page the Western one of an English Windows).
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "form/color.h"
#include "form/font.h"
#include "win32/ui/colours.h"
#include "win32/ui/dpi.h"
#include "win32/ui/form_font.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

TEST(FormFont, TakesTheFormsFontScaledToTheDpi) {
    struct Case {
        form::Font font;
        int dpi;
        LONG height;
        LONG weight;
        bool underline;
        BYTE charset;
    };
    const form::Font sansSerif{.face = "MS Sans Serif", .height = -11};
    const form::Font countdown{
        .face = "Arial", .height = -12, .bold = true, .charset = form::Charset::EastEurope};
    const form::Font link{.face = "Arial", .height = -11, .underline = true};
    for (const Case& row : {Case{sansSerif, 96, -11, FW_NORMAL, false, DEFAULT_CHARSET},
                            Case{sansSerif, 144, -17, FW_NORMAL, false, DEFAULT_CHARSET},
                            Case{sansSerif, 192, -22, FW_NORMAL, false, DEFAULT_CHARSET},
                            Case{countdown, 96, -12, FW_BOLD, false, EASTEUROPE_CHARSET},
                            Case{link, 120, -14, FW_NORMAL, true, DEFAULT_CHARSET}}) {
        SCOPED_TRACE(std::string(row.font.face) + " at " + std::to_string(row.dpi));
        const FormFont made(row.font, row.dpi);
        LOGFONTW description{};
        ASSERT_EQ(GetObjectW(made.get(), sizeof(description), &description),
                  static_cast<int>(sizeof(description)));
        EXPECT_EQ(description.lfHeight, row.height);
        EXPECT_EQ(description.lfWeight, row.weight);
        EXPECT_EQ(description.lfUnderline != 0, row.underline);
        EXPECT_EQ(description.lfCharSet, row.charset);
        EXPECT_EQ(std::wstring(description.lfFaceName),
                  std::wstring(row.font.face.begin(), row.font.face.end()));
    }
}

TEST(FormFont, ShowsTheSlovakLettersOfItsTextWhereTheSystemsCharacterSetHasNone) {
    const form::Font sansSerif{.face = "MS Sans Serif", .height = -11};
    const std::wstring slovak = L"Ak chcete zrušiť vypnutie, stlačte na Zrušiť.... Čas ľ";
    const FormFont forSlovak = FormFont::ForText(sansSerif, 96, slovak);
    EXPECT_TRUE(ShowsEveryCharacter(forSlovak.get(), slovak));
    EXPECT_EQ(forSlovak.description().lfHeight, -11);
    EXPECT_STREQ(forSlovak.description().lfFaceName, L"MS Sans Serif");
    if (!ShowsEveryCharacter(FormFont(sansSerif, 96).get(), slovak)) {
        // A Western Windows: the Central European face of the same name.
        EXPECT_EQ(forSlovak.description().lfCharSet, EASTEUROPE_CHARSET);
    }
    // A text the system's character set shows keeps the form's font.
    EXPECT_EQ(FormFont::ForText(sansSerif, 96, L"pre Win 95/98/Me").description().lfCharSet,
              DEFAULT_CHARSET);
    // A font with its own character set keeps it.
    const form::Font western{.face = "Arial", .height = -11, .charset = form::Charset::EastEurope};
    EXPECT_EQ(FormFont::ForText(western, 96, slovak).description().lfCharSet, EASTEUROPE_CHARSET);
}

// Labels are measured at every new text, in the tray too: in a DC the font
// keeps for it, with the measures of the screen's.
TEST(FormFont, MeasuresInADcOfItsOwnAsOnTheScreen) {
    const form::Font sansSerif{.face = "MS Sans Serif", .height = -11};
    const form::Font countdown{
        .face = "Arial", .height = -24, .bold = true, .charset = form::Charset::EastEurope};
    for (const form::Font& font : {sansSerif, countdown}) {
        SCOPED_TRACE(font.face);
        FormFont made(font, 96);
        const HDC dc = made.measuringDc();
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(made.measuringDc(), dc) << "made once";
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), made.get());
        for (const std::wstring text : {L"0h 0m 0s", L"12h 59m 58s", L"-3", L"Neaktívne", L""}) {
            const SIZE kept = TextSize(made, text);
            const SIZE screen = TextSize(made.get(), text);
            EXPECT_EQ(kept.cx, screen.cx) << text.size();
            EXPECT_EQ(kept.cy, screen.cy) << text.size();
            EXPECT_EQ(ShowsEveryCharacter(made, text), ShowsEveryCharacter(made.get(), text));
        }
        // A moved font takes its DC along.
        const FormFont moved = std::move(made);
        EXPECT_EQ(moved.measuringDc(), dc);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), moved.get());
    }
}

TEST(Dpi, ScalesTheLayoutsPixelsAsMulDivDoes) {
    EXPECT_EQ(ScaledToDpi(11, 96), 11);
    EXPECT_EQ(ScaledToDpi(11, 144), 17);
    EXPECT_EQ(ScaledToDpi(-11, 144), -17);
    EXPECT_EQ(ScaledToDpi(297, 120), 371);
    const RECT web = ScaledBounds(form::Bounds{16, 278, 80, 14}, 192);
    EXPECT_EQ(web.left, 32);
    EXPECT_EQ(web.top, 556);
    EXPECT_EQ(web.right, 192);
    EXPECT_EQ(web.bottom, 584);
    // The session's screen is at 96 dpi.
    EXPECT_EQ(DpiOf(nullptr), 96);
    EXPECT_EQ(DpiOf(GetDesktopWindow()), 96);
}

TEST(Dpi, FramesAClientAreaAsTheWindowsStyleDoes) {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const SIZE frame = FrameSizeFor({297, 124}, style, WS_EX_DLGMODALFRAME, 96);
    RECT expected{0, 0, 297, 124};
    AdjustWindowRectEx(&expected, style, FALSE, WS_EX_DLGMODALFRAME);
    EXPECT_EQ(frame.cx, expected.right - expected.left);
    EXPECT_EQ(frame.cy, expected.bottom - expected.top);
    EXPECT_GT(frame.cy, 124);
}

TEST(Colours, ResolvesTheFormsColoursAsGdiTakesThem) {
    EXPECT_EQ(ColorRefOf(form::clBlue), RGB(0, 0, 255));
    EXPECT_EQ(ColorRefOf(form::clBlack), RGB(0, 0, 0));
    EXPECT_EQ(ColorRefOf(form::clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorRefOf(form::clWindowText), GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace
}  // namespace zelvar::win32::ui
