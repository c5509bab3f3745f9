// Minimize to the tray on a real X server, with this test's own connection
// standing in for the window manager: it takes the window's map requests
// (substructure redirect on the root) and sees the changes of its
// properties, in the order the X server handled them. Run by
// x11_test_runner.py on an Xvfb of its own, with no window manager.
#include <xcb/xcb.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qt/platform/x11_initial_state.h"
#include "qt/ui/minimize_to_tray.h"
#include "tests/fakes/fake_tray.h"
#include "tests/qt/ui/carried_to_tray.h"

namespace zelvar::ui {
namespace {

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

class WindowManagerStandIn {
public:
    WindowManagerStandIn() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        redirected_ = xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                                         connection_, root_, XCB_CW_EVENT_MASK,
                                                         &mask)) == nullptr;
    }
    ~WindowManagerStandIn() { xcb_disconnect(connection_); }
    WindowManagerStandIn(const WindowManagerStandIn&) = delete;
    WindowManagerStandIn& operator=(const WindowManagerStandIn&) = delete;

    bool redirected() const { return redirected_; }

    void watch(xcb_window_t window) {
        window_ = window;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        roundTrip();
    }

    // What reached the window manager since the last call: "map" for a map
    // request of the window, "hints" for a change of its WM_HINTS.
    std::vector<std::string> events() {
        roundTrip();
        std::vector<std::string> seen;
        while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_), &std::free}) {
            const auto type = event->response_type & 0x7F;
            if (type == XCB_MAP_REQUEST &&
                reinterpret_cast<xcb_map_request_event_t*>(event.get())->window == window_) {
                seen.emplace_back("map");
            } else if (type == XCB_PROPERTY_NOTIFY) {
                const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
                if (change->window == window_ && change->atom == XCB_ATOM_WM_HINTS) {
                    seen.emplace_back("hints");
                }
            }
        }
        return seen;
    }

    // The window's WM_HINTS, as the ICCCM lays them out: the flags first,
    // the initial state third (1 normal, 3 iconic).
    std::vector<std::uint32_t> hints() {
        const XcbReply<xcb_get_property_reply_t> reply{
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window_, XCB_ATOM_WM_HINTS,
                                                    XCB_ATOM_WM_HINTS, 0, 9),
                                   nullptr),
            &std::free};
        if (!reply || reply->format != 32) {
            return {};
        }
        const auto* fields = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {fields, fields + xcb_get_property_value_length(reply.get()) / 4};
    }

    // Takes the role of a window manager that has just started: its check
    // window on the root, as window managers announce themselves.
    void announceItself() {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        const XcbReply<xcb_intern_atom_reply_t> atom{
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr),
            &std::free};
        const xcb_window_t check = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, check, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom->atom, XCB_ATOM_WINDOW,
                            32, 1, &check);
        roundTrip();
    }

    // Grants the window's map request, as a window manager does.
    void mapTheWindow() {
        xcb_map_window(connection_, window_);
        roundTrip();
    }

    std::uint32_t initialState() {
        const std::vector<std::uint32_t> fields = hints();
        return fields.size() > 2 ? fields[2] : 0;
    }

private:
    // Every event that the server made before this has reached the queue.
    void roundTrip() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t window_ = XCB_NONE;
    bool redirected_ = false;
};

constexpr std::uint32_t normalState = 1;
constexpr std::uint32_t iconicState = 3;
constexpr std::uint32_t stateHint = 1U << 1;

class MinimizeToTrayOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(windowManager.redirected()) << "another window manager runs";
        windowManager.watch(static_cast<xcb_window_t>(window.winId()));
    }

    static void settle() { QCoreApplication::processEvents(); }

    // Every request that Qt's connection sent has been handled by the server.
    static void syncQt() {
        xcb_connection_t* qt =
            qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    }

    WindowManagerStandIn windowManager;
    QWidget window;
    fakes::FakeTray tray{false};
    testing::CarriedToTray policy{window, tray};
};

// A start in the tray before any tray is there: the window waits minimized
// on the taskbar, a tray comes and takes it, and the icon restores it.
TEST_F(MinimizeToTrayOnX11, AWindowTakenFromTheTaskbarByALateTrayIsMappedAsNormal) {
    tray.show();
    policy.startMinimized();
    policy.showAtStart();
    settle();
    EXPECT_EQ(windowManager.initialState(), iconicState);

    tray.setAvailable(true);
    settle();
    ASSERT_TRUE(window.isHidden());
    windowManager.events();

    policy.restore();
    settle();
    // The first map request already finds the hints normal: a window
    // manager reads them when it takes the request.
    const std::vector<std::string> events = windowManager.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "hints") << "a map request came before the hints were normal";
    EXPECT_EQ(windowManager.initialState(), normalState);
}

// A window manager that starts in the same moment as the program may lose
// the map request that reaches it while it sets itself up: the window is
// asked for again once the window manager is there, until it is mapped.
TEST_F(MinimizeToTrayOnX11, AMapRequestThatAStartingWindowManagerLostIsMadeAgain) {
    policy.showAtStart();
    settle();
    ASSERT_EQ(windowManager.events(), std::vector<std::string>{"map"});
    // That request is lost: the stand-in does not map the window.

    windowManager.announceItself();
    QElapsedTimer waited;
    waited.start();
    std::vector<std::string> again;
    while (again.empty() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        again = windowManager.events();
    }
    ASSERT_FALSE(again.empty()) << "the map was not asked for again";
    EXPECT_EQ(again.front(), "map");

    // Mapped at last: nothing more is asked for.
    windowManager.mapTheWindow();
    waited.restart();
    while (waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(windowManager.events(), std::vector<std::string>{});
}

TEST_F(MinimizeToTrayOnX11, TheNormalInitialStateKeepsTheOtherHints) {
    window.showMinimized();
    settle();
    std::vector<std::uint32_t> expected = windowManager.hints();
    ASSERT_EQ(expected.size(), 9U);
    ASSERT_EQ(expected[2], iconicState);
    windowManager.events();

    platform::setInitialState(*window.windowHandle(), platform::InitialState::Normal);
    syncQt();
    expected[0] |= stateHint;
    expected[2] = normalState;
    EXPECT_EQ(windowManager.hints(), expected);
    EXPECT_EQ(windowManager.events(), std::vector<std::string>{"hints"});
}

}  // namespace
}  // namespace zelvar::ui
