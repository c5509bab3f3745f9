#include "win32/ui/fixed_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "form/lookup.h"
#include "win32/platform/utf16.h"
#include "win32/resources/resource_ids.h"
#include "win32/ui/bare_surface.h"
#include "win32/ui/colours.h"
#include "win32/ui/dpi.h"
#include "win32/ui/guarded.h"
#include "win32/ui/maker_data.h"
#include "win32/ui/modal_wait.h"
#include "win32/ui/runs_under_wine.h"
#include "win32/ui/window_class.h"

namespace zelvar::win32::ui {

namespace {

constexpr wchar_t kWindowClass[] = L"ZelvarFixedDialog";
// The application's icon at 96 dpi.
constexpr int kIconSize = 32;

DWORD dialogStyle() {
    return DialogFrameStyle(RunsUnderWine());
}

constexpr DWORD kDialogExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

HMENU idOf(const form::Window& form, const form::Control& control) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(form::ControlId(form, control.name)));
}

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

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
    if (form_.colour.isSystem()) {
        background_ = GetSysColorBrush(static_cast<int>(form_.colour.systemColor()));
    } else {
        background_ = CreateSolidBrush(ColorRefOf(form_.colour));
        ownsBackground_ = true;
    }
    const std::wstring caption = platform::ToUtf16(form_.caption);
    window_ = CreateWindowExW(kDialogExtendedStyle, kWindowClass, caption.c_str(), dialogStyle(), 0,
                              0, 0, 0, owner_, nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) {
        throw std::runtime_error("a dialog's window cannot be made");
    }
    dpi_ = DpiOf(window_);
    makeControls(madeByTheDialog);
    layout();
}

FixedDialog::~FixedDialog() {
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (icon_) {
        DestroyIcon(icon_);
    }
    if (ownsBackground_) {
        DeleteObject(background_);
    }
}

HWND FixedDialog::control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found != controls_.end() ? found->second : nullptr;
}

std::string FixedDialog::text(std::string_view name) const {
    if (HWND child = control(name); child && window_) {
        return platform::ToUtf8(windowText(child));
    }
    const auto kept = texts_.find(name);
    return kept != texts_.end() ? kept->second : std::string();
}

void FixedDialog::setText(std::string_view name, std::string_view text) {
    const form::Control& label = form::ControlNamed(form_, name);
    texts_[label.name] = std::string(text);
    HWND child = control(name);
    if (!child) {
        return;
    }
    const std::wstring shown = platform::ToUtf16(text);
    SetWindowTextW(child, shown.c_str());
    FormFont& font = fonts_.at(label.name);
    if (!ShowsEveryCharacter(font, shown)) {
        font = FormFont::ForText(label.font.value_or(form_.font), dpi_, shown);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    if (label.kind == form::Kind::Label) {
        fitLabel(label);
    }
}

void FixedDialog::makeControls(std::initializer_list<std::string_view> madeByTheDialog) {
    const form::MakerData maker = BuildMakerData();
    for (const form::Control& item : form_.controls) {
        if (std::find(madeByTheDialog.begin(), madeByTheDialog.end(), item.name) !=
            madeByTheDialog.end()) {
            continue;
        }
        const std::string caption = form::TextOf(item.caption, maker);
        const DWORD shown = item.visible ? WS_VISIBLE : 0;
        const wchar_t* className = nullptr;
        DWORD style = WS_CHILD | shown;
        switch (item.kind) {
            case form::Kind::Label:
                // Plain text: an "&" of the maker's name is no access key.
                className = L"STATIC";
                style |= SS_LEFT | SS_NOPREFIX;
                break;
            case form::Kind::Button:
                className = L"BUTTON";
                style |= BS_PUSHBUTTON | WS_TABSTOP;
                break;
            case form::Kind::Image:
                // Drawn by the dialog: the icon at its own size in the
                // top-left corner of the area, neither centred nor stretched.
                className = L"STATIC";
                style |= SS_OWNERDRAW;
                break;
            case form::Kind::Timer:
                SetTimer(window_, static_cast<UINT_PTR>(form::ControlId(form_, item.name)),
                         static_cast<UINT>(item.interval), nullptr);
                continue;
            default:
                throw std::logic_error("the dialogs have no control of this kind");
        }
        const std::wstring text = platform::ToUtf16(caption);
        HWND child = CreateWindowExW(0, className, text.c_str(), style, 0, 0, 0, 0, window_,
                                     idOf(form_, item), GetModuleHandleW(nullptr), nullptr);
        if (!child) {
            throw std::runtime_error("a control of a dialog cannot be made");
        }
        controls_[item.name] = child;
        texts_[item.name] = caption;
    }
    // Windows moves the focus in the order of the children: the tab order.
    HWND previous = HWND_TOP;
    for (const form::Control* item : form::TabOrder(form_)) {
        if (HWND child = control(item->name)) {
            SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            previous = child;
        }
    }
}

void FixedDialog::layout() {
    sizeToClient();
    for (const form::Control& item : form_.controls) {
        HWND child = control(item.name);
        if (!child) {
            continue;
        }
        FormFont& font = fonts_[item.name] = FormFont::ForText(
            item.font.value_or(form_.font), dpi_, platform::ToUtf16(texts_[item.name]));
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        const RECT box = ScaledBounds(item.bounds, dpi_);
        SetWindowPos(child, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (item.kind == form::Kind::Label) {
            fitLabel(item);
        }
    }
    if (icon_) {
        DestroyIcon(icon_);
        icon_ = nullptr;
    }
    if (std::any_of(form_.controls.begin(), form_.controls.end(),
                    [](const form::Control& item) { return item.kind == form::Kind::Image; })) {
        const int size = ScaledToDpi(kIconSize, dpi_);
        icon_ = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                              MAKEINTRESOURCEW(ZELVAR_ICON_APPLICATION), IMAGE_ICON,
                                              size, size, 0));
        if (!icon_) {
            throw std::runtime_error("the application's icon is missing from its resources");
        }
    }
    InvalidateRect(window_, nullptr, TRUE);
}

void FixedDialog::sizeToClient() {
    const SIZE frame = FrameSizeFor(form_.clientSize, dialogStyle(), kDialogExtendedStyle, dpi_);
    SetWindowPos(window_, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame as the window has it, should it differ from the one worked
    // out for the DPI.
    RECT client{};
    GetClientRect(window_, &client);
    const int wider = ScaledToDpi(form_.clientSize.width, dpi_) - client.right;
    const int higher = ScaledToDpi(form_.clientSize.height, dpi_) - client.bottom;
    if (wider != 0 || higher != 0) {
        SetWindowPos(window_, nullptr, 0, 0, frame.cx + wider, frame.cy + higher,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void FixedDialog::fitLabel(const form::Control& label) {
    HWND child = control(label.name);
    const SIZE size = TextSize(fonts_.at(label.name), windowText(child));
    // The countdown gets a new text every second, hidden as well; most of
    // those have the size of the one before.
    RECT now{};
    GetClientRect(child, &now);
    if (now.right != size.cx || now.bottom != size.cy) {
        SetWindowPos(child, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A label off the screen is painted whole when it comes back.
    if (IsWindowVisible(child)) {
        InvalidateRect(child, nullptr, TRUE);
    }
}

void FixedDialog::placeOnScreen() {
    RECT frame{};
    GetWindowRect(window_, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    switch (form_.placement) {
        case form::Placement::Designed: {
            const form::Point place = form_.designPosition.value_or(form::Point{});
            SetWindowPos(window_, nullptr, ScaledToDpi(place.x, dpi_), ScaledToDpi(place.y, dpi_),
                         0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case form::Placement::DesktopCenter:
            // The frame, centred on the primary screen, the desktop's.
            SetWindowPos(window_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                         (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case form::Placement::FromSettings:
            break;
    }
}

void FixedDialog::focusFirstControl() {
    for (const form::Control* item : form::TabOrder(form_)) {
        HWND child = control(item->name);
        if (child && IsWindowVisible(child) && IsWindowEnabled(child)) {
            SetFocus(child);
            return;
        }
    }
}

void FixedDialog::restoreFocus() {
    // Back to the control that had the focus, as a dialog does.
    if (lastFocus_ && IsWindow(lastFocus_) && IsWindowVisible(lastFocus_)) {
        SetFocus(lastFocus_);
    } else {
        focusFirstControl();
    }
}

form::ModalResult FixedDialog::runModal() {
    if (!window_) {
        return form::ModalResult::Cancel;
    }
    if (IsWindowVisible(window_)) {
        throw std::runtime_error("Cannot make a visible window modal");
    }
    result_ = form::ModalResult::None;
    ModalWait wait(window_, owner_);
    wait_ = &wait;
    struct NotWaiting {
        ModalWait*& wait;
        ~NotWaiting() { wait = nullptr; }
    } notWaiting{wait_};

    placeOnScreen();
    shown();
    lastFocus_ = nullptr;
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    focusFirstControl();
    wait.run([this] { return result_ != form::ModalResult::None || !window_; });
    if (result_ == form::ModalResult::None) {
        // The program is ending, or the dialog went with its owner.
        result_ = form::ModalResult::Cancel;
    }
    wait.end();
    if (window_) {
        ShowWindow(window_, SW_HIDE);
    }
    return result_;
}

void FixedDialog::endModal(form::ModalResult result) {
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
        SendMessageW(window_, WM_CLOSE, 0, 0);
    }
}

const form::Control* FixedDialog::controlOfWindow(HWND child) const {
    return child ? form::ControlOfId(form_, GetDlgCtrlID(child)) : nullptr;
}

void FixedDialog::drawIcon(const DRAWITEMSTRUCT& item) {
    FillRect(item.hDC, &item.rcItem, background_);
    // Width and height 0: the icon's own size.
    DrawIconEx(item.hDC, item.rcItem.left, item.rcItem.top, icon_, 0, 0, 0, nullptr, DI_NORMAL);
}

LRESULT FixedDialog::colourStatic(HDC dc, HWND child) {
    const form::Control* item = controlOfWindow(child);
    const form::Font& font = item && item->font ? *item->font : form_.font;
    SetTextColor(dc, ColorRefOf(font.colour));
    SetBkColor(dc, ColorRefOf(form_.colour));
    return reinterpret_cast<LRESULT>(background_);
}

void FixedDialog::forget() {
    // The owner's destruction takes the dialog with it; its texts stay
    // readable and its wait ends.
    for (const auto& [name, child] : controls_) {
        texts_[name] = platform::ToUtf8(windowText(child));
    }
    controls_.clear();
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
            if (HIWORD(wParam) == BN_CLICKED) {
                if (const form::Control* item = controlOfWindow(reinterpret_cast<HWND>(lParam))) {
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
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(window_, focus)) {
                    lastFocus_ = focus;
                }
            } else if (!HIWORD(wParam)) {
                restoreFocus();
            }
            return 0;
        case WM_SETFOCUS: {
            // The frame itself given the focus, as Wine does when the window
            // manager activates it late: keys must still reach a control,
            // the one that just had the focus if it was one of ours.
            const auto previous = reinterpret_cast<HWND>(wParam);
            if (previous && IsChild(window_, previous) && IsWindowVisible(previous)) {
                SetFocus(previous);
            } else {
                restoreFocus();
            }
            return 0;
        }
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(window_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
            return 1;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return colourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType == ODT_STATIC && icon_) {
                drawIcon(item);
                return TRUE;
            }
            break;
        }
        case WM_DPICHANGED: {
            dpi_ = HIWORD(wParam);
            RunGuarded(window_, [&] {
                layout();
                dpiChanged(dpi_);
            });
            const auto& suggested = *reinterpret_cast<const RECT*>(lParam);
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
