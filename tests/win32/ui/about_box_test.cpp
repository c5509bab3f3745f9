// The About box in the test run's Wine session: its layout against the form,
// its keys and its place, the mail link with a recording shell, the error
// box of a failed link and the hover colours.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form/about_box_form.h"
#include "form/lookup.h"
#include "generated/maker_data.h"
#include "tests/fakes/recording_platform.h"
#include "win32/platform/utf16.h"
#include "win32/resources/resource_ids.h"
#include "win32/ui/about_box.h"

// With the API, which they include (after the fakes, whose constants bear
// the API's names).
#include "tests/win32/support/box_watch.h"
#include "tests/win32/ui/dialog_driver.h"
#include "tests/win32/ui/win32_test_support.h"
#include "win32/platform/windows_api.h"
#include "win32/ui/form_font.h"
#include "win32/ui/guarded.h"
#include "win32/ui/maker_data.h"

#include <commctrl.h>

namespace zelvar::win32::ui {
namespace {

using support::BoxWatch;
using support::InsideTheWait;
using support::Key;
using support::MainStandIn;
using support::SeenBox;

// Finds the tooltip window that the box owns among the thread's windows, then asks it for the text
// registered for the given tool. Without such a window the answer is a readable placeholder, so
// that a failed comparison says what was lacking.
std::wstring tooltipOf(HWND box, HWND tool) {
    struct Search {
        HWND box;
        HWND found = nullptr;
    } search{box};
    // A tooltip is an owned popup, not a child of the box, so it is looked for among the thread's
    // top-level windows. The callback captures nothing, as a Win32 callback must, and gets its
    // state through the LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(context);
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            // The class alone is not enough: another window of the thread may have a tooltip too,
            // and the owner tells them apart.
            if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0 && GetWindow(window, GW_OWNER) == found.box) {
                found.found = window;
                // Ends the enumeration at the first match. The result is read from the search
                // afterwards, since the return value of EnumThreadWindows is then FALSE as well.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        return L"(no tooltip)";
    }
    wchar_t text[128] = {};
    TTTOOLINFOW info{};
    // The size without the structure's last, reserved member, which version 5 of the common
    // controls accepts as well as version 6.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = box;
    // The tooltip finds a tool by the pair of hwnd and uId. The link is registered by its window
    // handle, so both must be given just as they were then.
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text;
    // The 128 is the room in the text buffer, in characters, and has to follow the array's size.
    SendMessageW(search.found, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&info));
    return text;
}

class AboutBoxTest : public ::testing::Test {
protected:
    HWND ok() const { return box.control("Button1"); }
    HWND link() const { return box.mailLink().window(); }

    // Returns what the modal wait ended with. The action has to see to that end itself: each one
    // below leaves a click on OK, a key, a close or a quit behind it.
    form::ModalResult showAndAct(std::function<void()> whileShown) {
        return support::showAndAct(box, inside, std::move(whileShown));
    }

    // The order of these members matters: the shell is made from the log, and the box from the
    // shell and its owner window. Destruction runs backwards, so the box is gone before what it
    // was given.
    fakes::EventLog log;
    fakes::RecordingShell shell{log};
    MainStandIn main;
    TAboutBox box{shell, main.get()};
    InsideTheWait inside;
};

// Reads the box as it was built, before any showing: the windows, their places and their fonts
// must be complete while it is still hidden.
TEST_F(AboutBoxTest, IsLaidOutAsTheAboutBox) {
    const form::Window& layout = form::AboutBox();
    HWND window = box.window();
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(GetWindow(window, GW_OWNER), main.get());
    wchar_t caption[32] = {};
    GetWindowTextW(window, caption, 32);
    EXPECT_EQ(platform::ToUtf8(caption), "O programe");
    const SIZE client = support::clientSize(window);
    EXPECT_EQ(client.cx, layout.clientSize.width);
    EXPECT_EQ(client.cy, layout.clientSize.height);

    const std::string email = zelvar::ui::maker::kEmail;
    // Each label as the form lays it out, the link too: its caption with the
    // maker's data at its place, sized to its text in its font.
    for (const form::Control& item : layout.controls) {
        if (item.kind != form::Kind::Label) {
            continue;
        }
        SCOPED_TRACE(std::string(item.name));
        HWND label = GetDlgItem(window, form::ControlId(layout, item.name));
        ASSERT_NE(label, nullptr);
        std::wstring text(64, L'\0');
        // GetWindowTextW answers the length without the terminator, so this cuts off the padding.
        // The buffer holds 63 characters of caption at most.
        text.resize(static_cast<std::size_t>(GetWindowTextW(label, text.data(), 64)));
        EXPECT_EQ(platform::ToUtf8(text), form::TextOf(item.caption, BuildMakerData()));
        const RECT place = support::rectInParent(label);
        EXPECT_EQ(place.left, item.bounds.left);
        EXPECT_EQ(place.top, item.bounds.top);
        // The expected size is measured from the label's own font and text, not taken from the
        // form's bounds: the maker's data changes the width of a caption, and only left and top
        // stay as designed.
        const SIZE size =
            TextSize(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), text);
        EXPECT_EQ(place.right - place.left, size.cx);
        EXPECT_EQ(place.bottom - place.top, size.cy);
        EXPECT_LE(place.right, client.cx);
        const LOGFONTW font = support::fontOf(label);
        EXPECT_EQ(platform::ToUtf8(font.lfFaceName), form::FontOf(layout, item).face);
        EXPECT_EQ(font.lfHeight, form::FontOf(layout, item).height);
        EXPECT_EQ(font.lfUnderline != 0, form::FontOf(layout, item).underline);
    }
    // The maker's data of the test build, and the link underlined.
    EXPECT_EQ(box.text("Label2"),
              std::string("© ") + zelvar::ui::maker::kYear + " " + zelvar::ui::maker::kName);
    EXPECT_TRUE(support::fontOf(link()).lfUnderline);
    // The maker line leaves room for "e-mail:", which meets the link.
    EXPECT_LT(support::rectInParent(box.control("Label2")).right,
              support::rectInParent(box.control("Label5")).left);
    // Equal edges pass here, unlike above: the right of a RECT is the first column past the label,
    // so the two may touch without overlapping.
    EXPECT_LE(support::rectInParent(box.control("Label5")).right,
              support::rectInParent(link()).left);

    // The link: blue, the hand, the tooltip after "mailto: ", no focus.
    EXPECT_EQ(box.mailLink().colour(), form::clBlue);
    // The cursor is read from the window class. System cursors are shared, so loading the hand
    // again gives the same handle and the two can be compared.
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(link(), GCLP_HCURSOR)),
              LoadCursorW(nullptr, IDC_HAND));
    EXPECT_EQ(platform::ToUtf8(tooltipOf(window, link())), "mailto: " + email);

    // The ampersand makes O the button's access key, which the Alt+O case of the key test relies
    // on.
    EXPECT_EQ(box.text("Button1"), "&OK");
    support::expectAtItsPlace(ok(), layout, "Button1");
    // The type is the plain one, 0. A BS_DEFPUSHBUTTON, 1, would fail here.
    EXPECT_EQ(GetWindowLongW(ok(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    // Started from no control, the search gives the first tab stop; started from OK, it comes
    // round to OK again. OK is therefore the only stop, and Tab never reaches the link.
    EXPECT_EQ(GetNextDlgTabItem(window, nullptr, FALSE), ok());
    EXPECT_EQ(GetNextDlgTabItem(window, ok(), FALSE), ok());
}

// Compares the painted image control, pixel by pixel, with a picture drawn here from the same icon
// resource.
TEST_F(AboutBoxTest, ShowsTheIconAtItsOwnSizeInTheTopLeftCornerOfItsArea) {
    HWND image = box.control("Image1");
    support::expectAtItsPlace(image, form::AboutBox(), "Image1");

    const form::Bounds& area = form::ControlNamed(form::AboutBox(), "Image1").bounds;
    const SIZE size{area.width, area.height};
    // WM_PRINTCLIENT lets the control paint into a given DC, so the box need not be on the screen.
    const auto shown = testing::PaintedPicture(size, [image](HDC dc) {
        SendMessageW(image, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
    // Loaded without LR_SHARED, so this handle belongs to the test, which destroys it once the
    // expected picture is drawn.
    HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                               MAKEINTRESOURCEW(ZELVAR_ICON_APPLICATION),
                                               IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(icon, nullptr);
    const auto expected = testing::PaintedPicture(size, [icon, size](HDC dc) {
        // The whole area gets the button face first, since the icon covers just 32 by 32 pixels
        // from the corner and leaves its transparent parts open.
        RECT all{0, 0, size.cx, size.cy};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
    });
    DestroyIcon(icon);
    EXPECT_EQ(shown.pixels, expected.pixels);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF keeps red in its lowest byte, the picture's pixels keep blue there, so the parts
    // are put together anew: RGB(255, 0, 0) is 0x0000FF as a COLORREF and 0xFF0000 as a pixel.
    const std::uint32_t facePixel = static_cast<std::uint32_t>(GetRValue(face)) << 16 |
                                    static_cast<std::uint32_t>(GetGValue(face)) << 8 |
                                    GetBValue(face);
    int iconPixels = 0;
    for (const std::uint32_t pixel : shown.pixels) {
        iconPixels += pixel != facePixel ? 1 : 0;
    }
    // Two empty pictures would be equal too. More than 200 of the icon's 1024 pixels must differ
    // from the background to rule that out.
    EXPECT_GT(iconPixels, 200) << "the icon is drawn";
}

TEST_F(AboutBoxTest, ShowsAtItsPlaceWithOkFocusedAndOkEndsTheWait) {
    RECT frame{};
    HWND focused = nullptr;
    // Starts as the opposite of what is expected, so the check below fails if the action never
    // ran.
    bool ownerEnabled = true;
    const form::ModalResult result = showAndAct([&] {
        GetWindowRect(box.window(), &frame);
        focused = GetFocus();
        ownerEnabled = IsWindowEnabled(main.get()) != FALSE;
        support::postClick(ok());
    });
    const form::Point designed = form::AboutBox().designPosition.value();
    EXPECT_EQ(frame.left, designed.x);
    EXPECT_EQ(frame.top, designed.y);
    EXPECT_EQ(focused, ok());
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(result, form::ModalResult::Ok);
    EXPECT_FALSE(IsWindowVisible(box.window()));
    EXPECT_TRUE(IsWindowEnabled(main.get()));
}

// The box is made once: moved by the user, it shows where it was left.
TEST_F(AboutBoxTest, MovedItShowsAgainWhereItWasLeft) {
    constexpr int kMovedLeft = 123;
    constexpr int kMovedTop = 77;
    showAndAct([&] {
        // SWP_NOSIZE makes the two zeros for width and height count for nothing; only the place
        // changes.
        SetWindowPos(box.window(), nullptr, kMovedLeft, kMovedTop, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        support::postClick(ok());
    });
    RECT frame{};
    showAndAct([&] {
        GetWindowRect(box.window(), &frame);
        support::postClick(ok());
    });
    EXPECT_EQ(frame.left, kMovedLeft);
    EXPECT_EQ(frame.top, kMovedTop);
}

// Shows the same box once for each key. Both Escapes must leave it open before the key under test
// closes it with Ok.
TEST_F(AboutBoxTest, KeysPressOkButEscapeDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(HWND)> press;
    };
    // Alt+O is posted as the finished WM_SYSCHAR; bit 29 of its lParam is the context code, which
    // says that Alt is held down.
    const std::vector<Case> cases = {
        {"Enter", [](HWND focused) { support::postKey(focused, Key{VK_RETURN}); }},
        {"keypad Enter",
         [](HWND focused) {
             // Both Enter keys have the code VK_RETURN; the second value sets the keypad's apart.
             support::postKey(focused, Key{VK_RETURN, true});
         }},
        {"Space", [](HWND focused) { support::postKey(focused, Key{VK_SPACE}); }},
        {"Alt+O", [](HWND focused) { PostMessageW(focused, WM_SYSCHAR, L'o', 1 << 29); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        bool openAfterEscape = false;
        const form::ModalResult result = showAndAct([&] {
            support::postKey(GetFocus(), Key{VK_ESCAPE});
            support::postKey(box.window(), Key{VK_ESCAPE});
            // The check waits for a turn of its own: in the outer action the Escapes would still
            // lie in the queue, and the box would be open whatever they do.
            inside.post([&] {
                openAfterEscape = IsWindowVisible(box.window()) != FALSE;
                ASSERT_EQ(GetFocus(), ok());
                row.press(GetFocus());
            });
        });
        EXPECT_TRUE(openAfterEscape);
        EXPECT_EQ(result, form::ModalResult::Ok);
    }
}

TEST_F(AboutBoxTest, TheCloseBoxAndTheEndOfTheProgramEndTheWaitWithCancel) {
    // The command that a click on the title bar's close box leads to.
    EXPECT_EQ(showAndAct([&] { PostMessageW(box.window(), WM_SYSCOMMAND, SC_CLOSE, 0); }),
              form::ModalResult::Cancel);
    EXPECT_FALSE(support::takeQuit()) << "closing it never ends the program";
    // The box must end its wait on the quit without swallowing it. A quit left pending on the
    // thread would also end the wait of a later test.
    EXPECT_EQ(showAndAct([] { PostQuitMessage(0); }), form::ModalResult::Cancel);
    EXPECT_TRUE(support::takeQuit()) << "posted again for the loops around";
    EXPECT_FALSE(IsWindowVisible(box.window()));
}

// Tries a second ShowModal from inside the first in two ways: caught here as an exception, then
// through RunGuarded, which turns it into an error box. The first wait must survive both.
TEST_F(AboutBoxTest, ShowingItWhileItIsOpenIsRefusedAndLeavesItOpen) {
    std::string refusal;
    bool openAfter = false;
    std::vector<SeenBox> shownErrors;
    showAndAct([&] {
        try {
            box.controller().ShowModal();
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
        // As the main window's handler runs it: the application's box.
        BoxWatch watch;
        // Does not return until its error box is closed, which the watch does by pressing OK; so
        // the watch has to exist before this call.
        RunGuarded(main.get(), [&] { box.controller().ShowModal(); });
        shownErrors = watch.seen();
        openAfter = IsWindowVisible(box.window()) != FALSE;
        support::postClick(ok());
    });
    // The exception's text has no full stop; the box shown for it adds one, as the texts compared
    // below have it.
    EXPECT_EQ(refusal, "Cannot make a visible window modal");
    ASSERT_EQ(shownErrors.size(), 1U);
    EXPECT_EQ(shownErrors[0].caption, "Zelvar");
    EXPECT_EQ(shownErrors[0].texts,
              std::vector<std::string>{"Cannot make a visible window modal."});
    EXPECT_TRUE(openAfter);
}

TEST_F(AboutBoxTest, TheMailLinkOpensTheMailProgram) {
    showAndAct([&] {
        support::postClick(link());
        // OK is clicked from a later turn, so that the link's click is handled while the box is
        // still open.
        inside.post([&] { support::postClick(ok()); });
    });
    const core::ShellRequest expected{.owner = 0,
                                      .operation = "open",
                                      .file = std::string("mailto:") + zelvar::ui::maker::kEmail,
                                      .parameters = "",
                                      .directory = "",
                                      .showCommand = SW_SHOWNORMAL};
    // Comparing the whole list also shows that one click makes exactly one request.
    EXPECT_EQ(shell.requests, std::vector<core::ShellRequest>{expected});
}

TEST_F(AboutBoxTest, AFailedLinkShowsTheErrorBoxAndTheBoxStaysOpen) {
    struct Case {
        std::uintptr_t result;
        bool errorBox;
    };
    // Which results are failures is the controller's to tell (tests/frontend);
    // here its answer reaches the real box, modal to the About box.
    for (const Case& row : {Case{2, true}, Case{35, false}}) {
        SCOPED_TRACE(row.result);
        // Results above 32 mean success by ShellExecute's convention: 2 must bring the error box,
        // 35 must not.
        shell.result = row.result;
        std::vector<SeenBox> seen;
        bool openAfterLink = false;
        showAndAct([&] {
            BoxWatch watch;
            box.controller().Label4Click();
            seen = watch.seen();
            openAfterLink = IsWindowVisible(box.window()) != FALSE;
            support::postClick(ok());
        });
        EXPECT_TRUE(openAfterLink);
        // An ASSERT, because seen[0] is read next and must exist.
        ASSERT_EQ(seen.size(), row.errorBox ? 1U : 0U);
        if (row.errorBox) {
            const SeenBox& error = seen[0];
            EXPECT_EQ(error.caption, "Error");
            EXPECT_EQ(error.texts, std::vector<std::string>{"Nastala chyba "});
            // Comparable as a handle, since LoadIconW gives the shared system icon each time.
            EXPECT_EQ(error.icon, LoadIconW(nullptr, IDI_HAND));
            EXPECT_EQ(error.buttons, std::vector<int>{IDOK});
            EXPECT_EQ(error.owner, box.window());
            EXPECT_FALSE(error.ownerEnabled);
            // The frame, centred on the screen.
            EXPECT_LE(
                std::abs(error.frame.left + error.frame.right - GetSystemMetrics(SM_CXSCREEN)), 1);
            // The sum of two edges less the screen's extent is twice the distance between the
            // centres, so 1 allows the half pixel lost in rounding. A box 151 high on a screen of
            // 1080 stands from 464 to 615: the sum is 1079, off by 1.
            EXPECT_LE(
                std::abs(error.frame.top + error.frame.bottom - GetSystemMetrics(SM_CYSCREEN)), 1);
        }
    }
}

TEST_F(AboutBoxTest, TheProgramEndingWhileTheErrorBoxIsOpenEndsBothWaits) {
    shell.result = 2;
    std::vector<SeenBox> seen;
    const form::ModalResult result = showAndAct([&] {
        // The quit comes from inside the inner wait, and nothing here closes the About box. The
        // one quit has to get past the error box, end the About box's wait with Cancel and still
        // be pending afterwards.
        BoxWatch watch([](const SeenBox&) { PostQuitMessage(0); });
        box.controller().Label4Click();
        seen = watch.seen();
    });
    EXPECT_EQ(seen.size(), 1U);
    EXPECT_EQ(result, form::ModalResult::Cancel);
    EXPECT_FALSE(IsWindowVisible(box.window()));
    EXPECT_TRUE(support::takeQuit()) << "for the program's own loop";
}

// Does without the fixture because its shell only records, while this one has to throw from inside
// the click's handler.
TEST(AboutBox, AnErrorOpeningTheMailLinkIsShownAndTheBoxStaysOpen) {
    struct RefusingShell : core::Shell {
        std::uintptr_t ShellExecute(const core::ShellRequest& /*request*/) override {
            throw std::runtime_error("No mail program");
        }
    } refusing;
    MainStandIn main;
    TAboutBox box{refusing, main.get()};
    InsideTheWait inside;
    std::vector<SeenBox> seen;
    bool openAfterClick = false;
    // Posted before ShowModal is called, so it runs inside that call's wait.
    inside.post([&] {
        BoxWatch watch;
        // The click, as the mouse makes it: its message runs inside the watch.
        SendMessageW(box.mailLink().window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageW(box.mailLink().window(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        // SendMessageW returns only when the click's handler is done, the error box included, so
        // the list is complete by now.
        seen = watch.seen();
        openAfterClick = IsWindowVisible(box.window()) != FALSE;
        support::postClick(box.control("Button1"));
    });
    box.controller().ShowModal();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].caption, "Zelvar");
    EXPECT_EQ(seen[0].texts, std::vector<std::string>{"No mail program."});
    EXPECT_TRUE(openAfterClick);
}

TEST_F(AboutBoxTest, TheLinkTurnsBlackOnItAndBlueOnlyOverTheBareBox) {
    // The middle in the box's client coordinates, because the moves over these controls are sent
    // to the box itself: the point alone tells a control from the bare surface.
    const auto middleOf = [this](const char* name) {
        const RECT place = support::rectInParent(box.control(name));
        return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    };
    // Has to lie clear of all controls; a changed layout may need another point.
    const POINT bare{120, 45};
    std::vector<form::TColor> colours;
    const auto overBox = [&](POINT point) {
        support::sendMouseMove(box.window(), point);
        colours.push_back(box.mailLink().colour());
    };
    const auto overLink = [&] {
        support::sendMouseMove(link(), POINT{3, 3});
        colours.push_back(box.mailLink().colour());
    };

    showAndAct([&] {
        colours.push_back(box.mailLink().colour());
        overLink();
        overBox(middleOf("Label1"));
        overBox(middleOf("Image1"));
        // Closes the box without passing over its bare surface, so the link is still black when
        // the wait ends.
        PostMessageW(box.window(), WM_CLOSE, 0, 0);
    });
    // Closed while black: the next showing starts black.
    showAndAct([&] {
        colours.push_back(box.mailLink().colour());
        overBox(middleOf("Label1"));
        overBox(bare);
        overLink();
        PostMessageW(box.window(), WM_CLOSE, 0, 0);
    });
    // First showing: blue at the start, then black on the link, over Label1 and over Image1.
    // Second: black at the start and over Label1, blue over the bare box, black on the link again.
    const form::TColor blue = form::clBlue;
    const form::TColor black = form::clBlack;
    EXPECT_EQ(colours,
              (std::vector<form::TColor>{blue, black, black, black, black, black, blue, black}));
}

TEST_F(AboutBoxTest, TheLinkIsPaintedInItsColourUnderlined) {
    const SIZE size = support::clientSize(link());
    const auto paint = [this](HDC dc) {
        SendMessageW(link(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    };
    const auto count = [](const std::vector<std::uint32_t>& picture, std::uint32_t colour) {
        int found = 0;
        for (const std::uint32_t pixel : picture) {
            // The top byte carries no colour and is masked off. In this layout blue is 0x0000FF.
            found += (pixel & 0xFFFFFFU) == colour ? 1 : 0;
        }
        return found;
    };
    const auto blue = testing::PaintedPicture(size, paint).pixels;
    // Calls the handler directly, so no mouse move is needed to turn the link black between the
    // two pictures.
    box.controller().Label4MouseMove();
    const auto black = testing::PaintedPicture(size, paint).pixels;
    // An underline one pixel thick gives at most the link's width in pixels, so a greater count
    // needs the letters as well.
    EXPECT_GT(count(blue, 0x0000FF), size.cx) << "the text and its underline, in blue";
    EXPECT_EQ(count(blue, 0x000000), 0);
    // As many pixels in black as there were in blue: the colour changes, not the amount drawn.
    EXPECT_EQ(count(black, 0x000000), count(blue, 0x0000FF));
}

}  // namespace
}  // namespace zelvar::win32::ui
