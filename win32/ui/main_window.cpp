#include "win32/ui/main_window.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "form/events.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/tray_icon_form.h"
#include "frontend/modal_showing.h"
#include "generated/maker_data.h"
#include "win32/platform/second_start_message.h"
#include "win32/platform/utf16.h"
#include "win32/resources/resource_ids.h"
#include "win32/ui/bare_surface.h"
#include "win32/ui/dpi.h"
#include "win32/ui/error_box.h"
#include "win32/ui/exception_box.h"
#include "win32/ui/guarded.h"
#include "win32/ui/maker_data.h"
#include "win32/ui/modal_owner.h"
#include "win32/ui/tray_images.h"
#include "win32/ui/window_class.h"

namespace zelvar::win32::ui {

namespace {

// Fixed size: the system menu with close, and minimize; no maximize box,
// no sizing border.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = 0;

const form::Window& Form() {
    return form::Form1();
}

void iconAndBackground(WNDCLASSEXW& windowClass) {
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(ZELVAR_ICON_APPLICATION));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(windowClass.hInstance, MAKEINTRESOURCEW(ZELVAR_ICON_APPLICATION), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    // The form's colour, clBtnFace.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
}

form::Point DesignPosition() {
    return Form().designPosition.value_or(form::Point{});
}

// The controls the window makes itself.
constexpr std::string_view kWeb = "web";

}  // namespace

// The tray icon's events, for the controller: they come from the icon's own
// window procedure.
class TForm1::TrayCommands : public TrayIconEvents {
public:
    explicit TrayCommands(frontend::MainWindowController& controller) : controller_(controller) {}
    void MenuChosen(std::string_view item) override { controller_.MenuChosen(item); }
    void OnDblClick() override {
        controller_.Handle(form::TrayIcon1().name, form::Event::DblClick);
    }

private:
    frontend::MainWindowController& controller_;
};

TForm1::TForm1(TForm1Parts parts)
    : beeper_(parts.beeper),
      controller_(*this, {parts, BuildMakerData()}),
      position_(*this, DesignPosition()) {
    RegisterWindowClass(kClassName, &ObjectWindowProcedure<TForm1>, IDC_ARROW, &iconAndBackground);
    const int screenDpi = DpiOf(nullptr);
    const SIZE outer = FrameSizeFor(Form().clientSize, kStyle, kExtendedStyle, screenDpi);
    // Hidden, at the design position until the settings place it.
    window_ = CreateWindowExW(kExtendedStyle, kClassName, platform::ToUtf16(Form().caption).c_str(),
                              kStyle, DesignPosition().x, DesignPosition().y, outer.cx, outer.cy,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) {
        throw std::runtime_error("the main window cannot be made");
    }
    // The boxes of the load are modal to this window already.
    setMainWindow(window_);
    if (parts.created) {
        parts.created(Handle());
    }
    const int dpi = DpiOf(window_);
    SizeToClient(window_, Form().clientSize, kStyle, kExtendedStyle, dpi);
    // The controls in their form's order, the Timer ticking from here on.
    controls_.Build(Form(), window_, dpi, BuildMakerData(), &beeper_, {kWeb});
    focus_ = std::make_unique<KeptFocus>(window_, [this] { return controls_.firstTabStop(); });
    web_ = std::make_unique<LinkLabel>(window_, Form(), kWeb, dpi);
    web_->onMouseMove = [this] { controller_.Handle(kWeb, form::Event::MouseMove); };
    web_->onClick = [this] { controller_.Handle(kWeb, form::Event::Click); };
    controls_.adopt(kWeb, web_->window());
    // The icon enters the tray while the window is made, before the load may
    // ask for a start in the tray.
    trayCommands_ = std::make_unique<TrayCommands>(controller_);
    trayIcon_ = std::make_unique<TTrayIcon>(window_, *trayCommands_, loadTrayImages());
    minimizeToTray_ = std::make_unique<MinimizeToTray>(window_, *trayIcon_, *focus_,
                                                       controller_.minimizeToTray());

    controller_.Created();
}

TForm1::~TForm1() {
    forgetMainWindow(window_);
    minimizeToTray_.reset();
    focus_.reset();
    trayIcon_.reset();
    web_.reset();
    controls_.destroy();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

// --- Closing ---------------------------------------------------------------

void TForm1::CloseWindow() {
    // Every way of closing the window; the controller saves. The window is
    // never destroyed by the close: the program ends.
    if (!controller_.Closing()) {
        return;
    }
    ::ShowWindow(window_, SW_HIDE);
    if (closed_) {
        closed_();
    }
}

void TForm1::endSession() {
    controller_.EndSession();
    if (closed_) {
        closed_();
    }
}

// --- Messages ----------------------------------------------------------------

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (RunGuarded(modalOwner(), [&] { result = handleMessage(message, wParam, lParam); })) {
        return result;
    }
    // A message whose handler failed: the failure has been shown. A close
    // never gets here (it is never the default, which would destroy the
    // window).
    return message == WM_CLOSE ? 0 : DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == platform::SecondStartMessage()) {
        // It may come while the window is still being made: in a box of the
        // settings load, or while the tray icon is added, which waits on
        // Explorer and meanwhile takes the messages that others send. The
        // controller answers it once the window is shown.
        controller_.SecondStart();
        return platform::kSecondStartAnswered;
    }
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0) {
                command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            }
            // The dialog manager's IDOK and IDCANCEL (Enter and Esc away
            // from a button) press nothing: the window has no default or
            // cancel button.
            return 0;
        case WM_TIMER:
            if (const form::Control* timer = form::ControlOfId(Form(), static_cast<int>(wParam));
                timer != nullptr && timer->kind == form::Kind::Timer) {
                controller_.Handle(timer->name, form::Event::Timer);
                return 0;
            }
            break;
        case WM_CLOSE:
            // The title bar's close button, the system menu, Alt+F4, the
            // taskbar: the same close as Koniec. Never the default, which
            // would destroy the window.
            CloseWindow();
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam) {
                endSession();
            }
            return 0;
        case WM_ACTIVATE:
        case WM_SETFOCUS:
            // The focus is the KeptFocus's to give back: the default would put
            // it on the window itself.
            return 0;
        case WM_NEXTDLGCTL: {
            // The dialog manager moving the focus in a window that is no
            // dialog.
            HWND next = lParam ? reinterpret_cast<HWND>(wParam)
                               : controls_.tabTarget(GetFocus(), wParam != 0);
            if (next && controls_.controlOf(next) &&
                (GetWindowLongPtrW(next, GWL_STYLE) & WS_TABSTOP)) {
                SetFocus(next);
            }
            return 0;
        }
        case WM_SHOWWINDOW:
            // A showing by the program (not the one that comes back with an
            // owner's restore).
            if (wParam && lParam == 0) {
                fitToDpi(DpiOf(window_), nullptr);
                controller_.Handle(Form().name, form::Event::Show);
            }
            break;
        case WM_WINDOWPOSCHANGED:
            position_.frameMoved();
            // Shown, hidden, minimized and restored all come by here, after
            // the change and before the controls' paint.
            controller_.windowOnScreen(IsWindowVisible(window_) && !IsIconic(window_));
            break;
        case WM_MOUSEMOVE:
            // Moves over a control that takes none (a label, a frame) come
            // here too; only the bare window surface counts.
            if (IsOverBareSurface(window_, lParam)) {
                controller_.Handle(Form().name, form::Event::MouseMove);
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (auto answer = controls_.controlColour(reinterpret_cast<HWND>(lParam),
                                                      reinterpret_cast<HDC>(wParam))) {
                return *answer;
            }
            break;
        case WM_NOTIFY:
            if (auto answer = controls_.notify(*reinterpret_cast<const NMHDR*>(lParam))) {
                return *answer;
            }
            break;
        case WM_DPICHANGED:
            fitToDpi(static_cast<int>(HIWORD(wParam)), reinterpret_cast<const RECT*>(lParam));
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm1::command(HWND control, WORD code) {
    const form::Control* source = controls_.controlOf(control);
    if (source == nullptr || code != BN_CLICKED) {
        return;
    }
    // A radio button's click is its choice, which selects it; the
    // controller tells whether it became selected.
    controller_.Handle(source->name, source->kind == form::Kind::RadioButton ? form::Event::Select
                                                                             : form::Event::Click);
}

void TForm1::fitToDpi(int dpi, const RECT* suggested) {
    if (dpi == controls_.dpi() && suggested == nullptr) {
        return;
    }
    controls_.setDpi(dpi);
    web_->setDpi(dpi);
    // The layout's client size at the DPI; at the suggested place, if any.
    SizeToClient(window_, Form().clientSize, kStyle, kExtendedStyle, dpi, suggested);
}

// --- core::FormView --------------------------------------------------------

bool TForm1::checked(std::string_view control) const {
    return controls_.checked(control);
}

void TForm1::setChecked(std::string_view control, bool checked) {
    controls_.setChecked(control, checked);
}

int TForm1::value(std::string_view control) const {
    return controls_.spin(control).Value();
}

void TForm1::setValue(std::string_view control, int value) {
    controls_.spin(control).setValue(value);
}

std::string TForm1::text(std::string_view control) const {
    return controls_.text(control);
}

void TForm1::setText(std::string_view control, const std::string& text) {
    controls_.setText(control, text);
}

void TForm1::setEnabled(std::string_view control, bool enabled) {
    controls_.setEnabled(control, enabled);
}

bool TForm1::timerEnabled(std::string_view timer) const {
    return controls_.timerEnabled(timer);
}

void TForm1::setTimerEnabled(std::string_view timer, bool enabled) {
    controls_.setTimerEnabled(timer, enabled);
}

void TForm1::setTrayHint(const std::string& text) {
    trayIcon_->setHint(text);
}

std::optional<form::Point> TForm1::normalFramePosition() const {
    RECT frame{};
    if (IsWindowVisible(window_) && !IsIconic(window_) && !IsZoomed(window_) &&
        GetWindowRect(window_, &frame)) {
        return form::Point{frame.left, frame.top};
    }
    return std::nullopt;
}

void TForm1::moveFrame(form::Point position) {
    SetWindowPos(window_, nullptr, position.x, position.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TForm1::Left() const {
    return position_.Left();
}

int TForm1::Top() const {
    return position_.Top();
}

void TForm1::setLeft(int left) {
    position_.setLeft(left);
}

void TForm1::setTop(int top) {
    position_.setTop(top);
}

core::WindowHandle TForm1::Handle() const {
    return reinterpret_cast<core::WindowHandle>(window_);
}

// --- frontend::MainWindowView ----------------------------------------------

void TForm1::setFontColor(std::string_view control, form::TColor colour) {
    // The link is the window's own; the other labels are the form's.
    if (control == kWeb) {
        web_->setColour(colour);
    } else {
        controls_.setFontColour(control, colour);
    }
}

void TForm1::BringToFront() {
    // The dialog or box that waits on the window, modal to it, is its last
    // active popup: message boxes wait in a loop of their own, outside
    // ModalWait's.
    HWND popup = GetLastActivePopup(window_);
    std::vector<HWND> waiting;
    if (popup != nullptr && popup != window_ && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
        waiting.push_back(popup);
    }
    const auto raise = [](HWND window) {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    frontend::BringToFront<HWND>(
        window_, waiting, raise,
        [&raise](HWND window) {
            raise(window);
            return true;
        },
        [](HWND window) {
            BringWindowToTop(window);
            SetForegroundWindow(window);
        });
}

void TForm1::ShowErrorBox() {
    ui::ShowErrorBox(window_);
}

void TForm1::ShowException(const std::exception& error) {
    ShowExceptionBox(error.what(), reinterpret_cast<core::WindowHandle>(modalOwner()));
}

}  // namespace zelvar::win32::ui
