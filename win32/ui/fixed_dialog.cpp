/*
 * Makes a dialog window from its form once, then shows and hides it for each modal run until the
 * object or the owner goes. runModal leads to waitModally, which places the window, shows it and
 * waits; messages arrive in handle, where a button or a close request calls endModal to set
 * result_ and so end the wait. A null window_ means that the window has gone, after which texts
 * are read from texts_.
 */
#include "win32/ui/fixed_dialog.h"

#include <stdexcept>

#include "form/lookup.h"
#include "frontend/control_keys.h"
#include "frontend/menu_entry_boxes.h"
#include "frontend/modal_showing.h"
#include "win32/platform/utf16.h"
#include "win32/ui/bare_surface.h"
#include "win32/ui/centre_on_screen.h"
#include "win32/ui/dpi.h"
#include "win32/ui/guarded.h"
#include "win32/ui/maker_data.h"
#include "win32/ui/modal_wait.h"
#include "win32/ui/runs_under_wine.h"
#include "win32/ui/window_class.h"

namespace zelvar::win32::ui {

namespace {

constexpr wchar_t kWindowClass[] = L"ZelvarFixedDialog";

// Creation and the frame's size both take the style from here, so that the computed size fits the
// window that was made.
DWORD dialogStyle() {
    return DialogFrameStyle(RunsUnderWine());
}

constexpr DWORD kDialogExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

}  // namespace

DWORD DialogFrameStyle(bool underWine) {
    // Without the box under Wine the dialog would vanish from the screen
    // unseen, the window it blocks with it.
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | (underWine ? WS_MINIMIZEBOX : 0);
}

FixedDialog::FixedDialog(const form::Window& form, HWND owner,
                         std::initializer_list<std::string_view> madeByTheDialog)
    : form_(form), owner_(owner) {
    RegisterWindowClass(kWindowClass, &ObjectWindowProcedure<FixedDialog>, IDC_ARROW);
    const std::wstring caption = platform::ToUtf16(form_.caption);
    // Made without a size: its DPI can be asked for once the window exists, and sizeToClient then
    // gives it its size.
    window_ = CreateWindowExW(kDialogExtendedStyle, kWindowClass, caption.c_str(), dialogStyle(), 0,
                              0, 0, 0, owner_, nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) {
        throw std::runtime_error("a dialog's window cannot be made");
    }
    dpi_ = DpiOf(window_);
    sizeToClient();
    // No beeper is passed, so a form with a spin edit must name it in madeByTheDialog; otherwise
    // Build throws.
    controls_.Build(form_, window_, dpi_, BuildMakerData(), nullptr, madeByTheDialog);
    focus_ = std::make_unique<KeptFocus>(window_, [this] { return controls_.firstTabStop(); });
    for (const form::Control& item : form_.controls) {
        if (form::IsVisual(item.kind)) {
            // The keys are views of the form's names and form_ is a reference, so the form must
            // outlive the dialog.
            texts_[item.name] = form::TextOf(item.caption, BuildMakerData());
        }
    }
}

FixedDialog::~FixedDialog() {
    // KeptFocus goes first, since its callback asks controls_ for a tab stop.
    focus_.reset();
    if (window_) {
        controls_.destroy();
        // Cleared before the destruction, so that the messages DestroyWindow sends find no pointer
        // to an object that is being taken apart.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

HWND FixedDialog::control(std::string_view name) const {
    // A name the form lacks is stopped here, before FormControls looks it up by index.
    return window_ && form::FindControl(form_, name) ? controls_.find(name) : nullptr;
}

// Asks the live control first and falls back to the text kept at creation, by setText or by
// forget. A name with no text gives an empty string.
std::string FixedDialog::text(std::string_view name) const {
    if (control(name)) {
        return controls_.text(name);
    }
    const auto kept = texts_.find(name);
    return kept != texts_.end() ? kept->second : std::string();
}

void FixedDialog::setText(std::string_view name, std::string_view text) {
    const form::Control& label = form::ControlNamed(form_, name);
    // The key is the form's own name, since the view the caller passed may not outlive the call.
    texts_[label.name] = std::string(text);
    if (control(name)) {
        controls_.setText(name, std::string(text));
    }
}

void FixedDialog::adopt(std::string_view name, HWND made) {
    controls_.adopt(name, made);
}

void FixedDialog::sizeToClient() {
    SizeToClient(window_, form_.clientSize, dialogStyle(), kDialogExtendedStyle, dpi_);
}

void FixedDialog::placeOnScreen() {
    switch (form_.placement) {
        case form::Placement::Designed: {
            // A form without a design position goes to 0, 0.
            const form::Point place = form_.designPosition.value_or(form::Point{});
            SetWindowPos(window_, nullptr, ScaledToDpi(place.x, dpi_), ScaledToDpi(place.y, dpi_),
                         0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case form::Placement::DesktopCenter:
            // The frame, centred on the primary screen, the desktop's.
            CentreOnScreen(window_);
            break;
        // Nothing is moved here: the window stays where it stands.
        case form::Placement::FromSettings:
            break;
    }
}

form::ModalResult FixedDialog::runModal() {
    if (!window_) {
        return form::ModalResult::Cancel;
    }
    // The callables read window_ when they are called, not now, because the owner's destruction
    // can set it to null during the wait.
    return frontend::ShowModal([this] { return window_ && IsWindowVisible(window_); },
                               [this] { return waitModally(); },
                               [this] { ShowWindow(window_, SW_HIDE); });
}

form::ModalResult FixedDialog::waitModally() {
    // endModal takes a result while result_ is None, so the answer of the showing before must be
    // wiped first.
    result_ = form::ModalResult::None;
    ModalWait wait(window_, owner_, controls_);
    // The wait lives in this stack frame. NotWaiting clears the pointer on a return and on an
    // exception alike; declared after the wait, it runs before the wait is destroyed.
    wait_ = &wait;
    struct NotWaiting {
        ModalWait*& wait;
        ~NotWaiting() { wait = nullptr; }
    } notWaiting{wait_};

    placeOnScreen();
    shown();
    // Each showing starts at the first control.
    focus_->forget();
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    // Comes after ShowWindow because firstTabStop passes over controls that are not visible, and
    // children of a hidden window count as such.
    focus_->giveBack();
    // What runs while the dialog waits is no part of the tray menu's choice
    // that showed it.
    const frontend::OutsideMenuEntries nested;
    // endModal sets result_ and forget sets window_ to null; either one ends the wait.
    wait.run([this] { return result_ != form::ModalResult::None || !window_; });
    if (result_ == form::ModalResult::None) {
        // The program is ending, or the dialog went with its owner.
        result_ = form::ModalResult::Cancel;
    }
    // Before the dialog is hidden, so that Windows gives the activation back
    // to the owner rather than to another program.
    wait.end();
    return result_;
}

void FixedDialog::endModal(form::ModalResult result) {
    // The first result stands: if buttonPressed has called endModal itself, the button's own
    // modalResult, passed afterwards, is dropped.
    if (!wait_ || result_ != form::ModalResult::None) {
        return;
    }
    result_ = result;
    // Hidden at once, also when another wait runs inside this one and this
    // loop takes over again only after it.
    wait_->end();
    ShowWindow(window_, SW_HIDE);
}

void FixedDialog::close() {
    if (window_) {
        // Sent, not posted, so the close has been handled when this returns.
        SendMessageW(window_, WM_CLOSE, 0, 0);
    }
}

void FixedDialog::forget() {
    // The owner's destruction takes the dialog with it; its texts stay
    // readable and its wait ends.
    for (const form::Control& item : form_.controls) {
        // WM_DESTROY reaches a parent while its children still exist, so their texts can be read
        // here. window_ must stay set until the loop is done, since control answers null without
        // it.
        if (control(item.name)) {
            texts_[item.name] = controls_.text(item.name);
        }
    }
    focus_.reset();
    controls_.destroy();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    window_ = nullptr;
}

LRESULT FixedDialog::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            // Never destroyed by a close: hidden, and a wait ends.
            endModal(form::ModalResult::Cancel);
            return 0;
        case WM_COMMAND:
            // The dialog manager's own Enter and Escape, which no control took.
            if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) &&
                frontend::DialogActionOf({.key = LOWORD(wParam) == IDOK ? frontend::Key::Enter
                                                                        : frontend::Key::Escape}) ==
                    frontend::KeyAction::Ignore) {
                return 0;
            }
            if (HIWORD(wParam) == BN_CLICKED) {
                // lParam is the button's window; a null or foreign one finds no control and the
                // click is dropped.
                if (const form::Control* item =
                        controls_.controlOf(reinterpret_cast<HWND>(lParam))) {
                    const form::ModalResult result = item->modalResult;
                    RunGuarded(window_, [&] { buttonPressed(*item); });
                    if (result != form::ModalResult::None) {
                        endModal(result);
                    }
                }
                return 0;
            }
            break;
        case WM_TIMER:
            // A timer of the form runs under its control's id, which is enough to find the
            // control. Other timers go to the default procedure.
            if (const form::Control* item = form::ControlOfId(form_, static_cast<int>(wParam))) {
                RunGuarded(window_, [&] { timerTicked(*item); });
                return 0;
            }
            break;
        case WM_MOUSEMOVE:
            if (IsOverBareSurface(window_, lParam)) {
                RunGuarded(window_, [&] { bareSurfaceMouseMove(); });
            }
            return 0;
        case WM_ACTIVATE:
        case WM_SETFOCUS:
            // The focus is the KeptFocus's to give back: the default would put
            // it on the window itself.
            return 0;
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(window_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, controls_.background());
            // Tells Windows that the background is painted, so it is not erased again.
            return 1;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (auto answer = controls_.controlColour(reinterpret_cast<HWND>(lParam),
                                                      reinterpret_cast<HDC>(wParam))) {
                return *answer;
            }
            break;
        case WM_DRAWITEM:
            if (auto answer =
                    controls_.drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
                return *answer;
            }
            break;
        case WM_DPICHANGED: {
            // Set before the steps below, since sizeToClient scales by it.
            dpi_ = HIWORD(wParam);
            RunGuarded(window_, [&] {
                sizeToClient();
                controls_.setDpi(dpi_);
                dpiChanged(dpi_);
                InvalidateRect(window_, nullptr, TRUE);
            });
            const auto& suggested = *reinterpret_cast<const RECT*>(lParam);
            // Takes just the corner of the suggested rectangle; the size has been worked out from
            // the form by sizeToClient.
            SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_DESTROY:
            forget();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace zelvar::win32::ui
