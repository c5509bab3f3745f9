#include "win32/ui/link_label.h"

#include <stdexcept>

#include <commctrl.h>

#include "form/fitted_box.h"
#include "form/lookup.h"
#include "win32/platform/utf16.h"
#include "win32/ui/colours.h"
#include "win32/ui/dpi.h"
#include "win32/ui/guarded.h"
#include "win32/ui/maker_data.h"
#include "win32/ui/window_class.h"

namespace zelvar::win32::ui {

namespace {

constexpr wchar_t kWindowClass[] = L"ZelvarLinkLabel";

void registerClasses() {
    static const bool registered = [] {
        // The tooltips' class.
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        RegisterWindowClass(kWindowClass, &ObjectWindowProcedure<LinkLabel>, IDC_HAND);
        return true;
    }();
    (void)registered;
}

HWND topLevelOf(HWND window) {
    return GetAncestor(window, GA_ROOT);
}

}  // namespace

LinkLabel::LinkLabel(HWND parent, const form::Window& form, std::string_view name, int dpi)
    : form_(form), control_(form::ControlNamed(form, name)), model_(form, control_) {
    registerClasses();
    const form::MakerData maker = BuildMakerData();
    text_ = platform::ToUtf16(form::TextOf(control_.caption, maker));
    tip_ = platform::ToUtf16(form::TextOf(control_.hint, maker));
    window_ = CreateWindowExW(
        0, kWindowClass, text_.c_str(), WS_CHILD | (control_.visible ? WS_VISIBLE : 0), 0, 0, 0, 0,
        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(form::ControlId(form, name))),
        GetModuleHandleW(nullptr), this);
    if (!window_) {
        throw std::runtime_error("a link cannot be made");
    }
    if (!tip_.empty()) {
        // Shown for the link alone, also while its window is not active.
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        TTTOOLINFOW tool{};
        // The size every version of the common controls takes.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = parent;
        tool.uId = reinterpret_cast<UINT_PTR>(window_);
        tool.lpszText = tip_.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    setDpi(dpi);
}

LinkLabel::~LinkLabel() {
    if (tooltip_ && IsWindow(tooltip_)) {
        DestroyWindow(tooltip_);
    }
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void LinkLabel::setColour(form::TColor colour) {
    if (model_.setColour(colour) && window_) {
        InvalidateRect(window_, nullptr, TRUE);
    }
}

void LinkLabel::setDpi(int dpi) {
    if (!window_) {
        return;
    }
    font_ = FormFont::ForText(model_.font(), dpi, text_);
    const RECT scaled = ScaledBounds(control_.bounds, dpi);
    const SIZE size = TextSize(font_.get(), text_);
    const form::Bounds box = form::FittedBox(
        control_, {scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top},
        {size.cx, size.cy}, dpi);
    SetWindowPos(window_, nullptr, box.left, box.top, box.width, box.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, TRUE);
}

void LinkLabel::paint(HDC dc) {
    RECT client{};
    GetClientRect(window_, &client);
    HBRUSH background = CreateSolidBrush(ColorRefOf(form_.colour));
    FillRect(dc, &client, background);
    DeleteObject(background);
    const HGDIOBJ old = SelectObject(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRefOf(model_.colour()));
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &client,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    SelectObject(dc, old);
}

void LinkLabel::mouseMoved() {
    if (onMouseMove) {
        RunGuarded(topLevelOf(window_), onMouseMove);
    }
}

void LinkLabel::clicked() {
    if (onClick) {
        RunGuarded(topLevelOf(window_), onClick);
    }
}

LRESULT LinkLabel::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT painting;
            paint(BeginPaint(window_, &painting));
            EndPaint(window_, &painting);
            return 0;
        }
        case WM_PRINTCLIENT:
            paint(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the painting fills it
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_.get());
        case WM_MOUSEMOVE:
            mouseMoved();
            return 0;
        case WM_LBUTTONDOWN:
            model_.pressed();
            SetCapture(window_);
            return 0;
        case WM_LBUTTONUP: {
            // Asked before the capture goes, whose loss ends the press.
            const bool click = [&] {
                RECT client{};
                GetClientRect(window_, &client);
                const POINT point{static_cast<short>(LOWORD(lParam)),
                                  static_cast<short>(HIWORD(lParam))};
                return model_.released(PtInRect(&client, point) != FALSE);
            }();
            if (GetCapture() == window_) {
                ReleaseCapture();
            }
            if (click) {
                clicked();
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            model_.lost();
            return 0;
        case WM_DESTROY:
            // Gone with its window.
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace zelvar::win32::ui
