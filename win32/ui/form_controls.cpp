#include "win32/ui/form_controls.h"

#include <algorithm>
#include <stdexcept>

#include "form/lookup.h"
#include "win32/platform/utf16.h"
#include "win32/resources/resource_ids.h"
#include "win32/ui/button_keys.h"
#include "win32/ui/class_query.h"
#include "win32/ui/colours.h"
#include "win32/ui/speed_button.h"

#include <commctrl.h>

namespace zelvar::win32::ui {

namespace {

// Every child clips its siblings, so that a frame drawn beneath never paints
// over what it holds; each is a group of its own for the dialog manager,
// whose arrow keys would otherwise wander from control to control (the radio
// buttons move by their own arrows).
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP;

// Room beside a check box's or radio button's caption for its box and the
// gap to the text, at 96 dpi.
constexpr int kCheckRoom = 19;

std::wstring Wide(std::string_view text) {
    return platform::ToUtf16(text);
}

// The layout's bounds in the window: a frame's position added for each frame
// the control lies in.
form::Bounds WindowBoundsOf(const form::Window& window, const form::Control& control) {
    form::Bounds bounds = control.bounds;
    for (std::string_view parent = control.parent; !form::IsWindowItself(window, parent);) {
        const form::Control& frame = form::ControlNamed(window, parent);
        bounds.left += frame.bounds.left;
        bounds.top += frame.bounds.top;
        parent = frame.parent;
    }
    return bounds;
}

int DepthOf(const form::Window& window, const form::Control& control) {
    int depth = 0;
    for (std::string_view parent = control.parent; !form::IsWindowItself(window, parent);
         parent = form::ControlNamed(window, parent).parent) {
        ++depth;
    }
    return depth;
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

// A BUTTON group box paints its frame and caption only; the window beneath
// does not paint under it either, since it clips its children. It fills
// itself with the window's colour first: everything above it in the
// z-order clips itself out of that.
LRESULT CALLBACK frameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    if (message == WM_ERASEBKGND) {
        RECT area{};
        GetClientRect(frame, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return DefSubclassProc(frame, message, wParam, lParam);
}

HWND MakeChild(HWND window, const wchar_t* className, const std::wstring& text, DWORD style,
               int id) {
    HWND child = CreateWindowExW(0, className, text.c_str(), kChildStyle | style, 0, 0, 0, 0,
                                 window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    if (!child) {
        throw std::runtime_error("a control of the window cannot be made");
    }
    return child;
}

}  // namespace

void FormControls::Build(const form::Window& form, HWND window, int dpi,
                         const form::MakerData& maker, core::Beeper* beeper,
                         std::initializer_list<std::string_view> madeByTheWindow) {
    form_ = &form;
    window_ = window;
    dpi_ = dpi;
    maker_ = maker;
    made_.clear();
    made_.resize(form.controls.size());
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const form::Control& control = form.controls[index];
        if (std::find(madeByTheWindow.begin(), madeByTheWindow.end(), control.name) ==
            madeByTheWindow.end()) {
            make(control, made_[index], beeper);
        }
    }
    arrangeChildren();
}

FormFont FormControls::fontFor(const form::Control& control) const {
    return FormFont::ForText(control.font.value_or(form_->font), dpi_,
                             Wide(form::TextOf(control.caption, maker_)));
}

void FormControls::destroy() {
    for (std::size_t index = 0; index < made_.size(); ++index) {
        if (made_[index].timerOn) {
            KillTimer(window_, timerId(form_->controls[index].name));
        }
    }
    made_.clear();
    radioGroups_.clear();
}

void FormControls::make(const form::Control& control, Made& made, core::Beeper* beeper) {
    const int id = form::ControlId(*form_, control.name);
    const std::wstring caption = Wide(form::TextOf(control.caption, maker_));
    if (control.kind == form::Kind::Timer) {
        made.timerOn = SetTimer(window_, static_cast<UINT_PTR>(id),
                                static_cast<UINT>(control.interval), nullptr) != 0;
        return;
    }
    made.font = fontFor(control);
    if (control.font) {
        made.colour = control.font->colour;
    }
    switch (control.kind) {
        case form::Kind::Label:
            made.window = MakeChild(window_, L"STATIC", caption,
                                    SS_LEFTNOWORDWRAP | SS_NOPREFIX |
                                        (control.hint.empty() ? 0U : static_cast<DWORD>(SS_NOTIFY)),
                                    id);
            break;
        case form::Kind::Button:
            made.window = MakeChild(window_, L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP, id);
            PressOnEnter(made.window);
            break;
        case form::Kind::SpeedButton:
            made.window = CreateSpeedButton(window_, id, caption.c_str(), RECT{});
            break;
        case form::Kind::GroupBox:
            made.window = MakeChild(window_, L"BUTTON", caption, BS_GROUPBOX, id);
            SetWindowSubclass(made.window, &frameProcedure, 0, 0);
            break;
        case form::Kind::RadioButton: {
            made.window = MakeChild(window_, L"BUTTON", caption, BS_RADIOBUTTON, id);
            auto group = std::find_if(radioGroups_.begin(), radioGroups_.end(), [&](const auto& g) {
                return controlOf(g->front())->parent == control.parent;
            });
            if (group == radioGroups_.end()) {
                radioGroups_.push_back(std::make_unique<std::vector<HWND>>());
                group = radioGroups_.end() - 1;
            }
            (*group)->push_back(made.window);
            MoveByArrows(made.window, **group);
            break;
        }
        case form::Kind::CheckBox:
            made.window = MakeChild(window_, L"BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP, id);
            break;
        case form::Kind::SpinEdit:
            if (beeper == nullptr) {
                throw std::logic_error("a spin edit needs a beeper");
            }
            made.spin = std::make_unique<TSpinEdit>(window_, id, *beeper, control.spin, RECT{});
            made.window = made.spin->edit();
            break;
        case form::Kind::Bevel:
            made.window = MakeChild(window_, L"STATIC", L"", SS_ETCHEDHORZ, id);
            break;
        case form::Kind::ScrollingText:
            made.scrolling = TScrollingText::Load(window_, id, control, form_->font, dpi_);
            made.window = made.scrolling->handle();
            break;
        case form::Kind::Image:
            made.window = MakeChild(window_, L"STATIC", L"", SS_ICON | SS_REALSIZEIMAGE, id);
            SendMessageW(made.window, STM_SETICON,
                         reinterpret_cast<WPARAM>(LoadIconW(
                             GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ZELVAR_ICON_APPLICATION))),
                         0);
            break;
        case form::Kind::Timer:
            return;
    }
    if (control.kind == form::Kind::RadioButton || control.kind == form::Kind::CheckBox) {
        SendMessageW(made.window, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (control.kind == form::Kind::RadioButton) {
        setChecked(control.name, control.checked);
    }
    if (!control.visible) {
        ShowWindow(made.window, SW_HIDE);
    }
    place(control, made);
}

void FormControls::arrangeChildren() {
    // From the top: the controls that take the focus in tab order, the other
    // controls, each above the ones made before it (a label that its font
    // makes wider than the layout's box, at a high DPI, goes beneath the
    // time it announces), and the frames, inner ones above outer ones.
    std::vector<const form::Control*> order = form::TabOrder(*form_);
    for (auto control = form_->controls.rbegin(); control != form_->controls.rend(); ++control) {
        if (form::IsVisual(control->kind) && !form::TakesFocus(control->kind) &&
            !form::IsContainer(control->kind)) {
            order.push_back(&*control);
        }
    }
    std::vector<const form::Control*> frames;
    for (const form::Control& control : form_->controls) {
        if (form::IsContainer(control.kind)) {
            frames.push_back(&control);
        }
    }
    std::stable_sort(frames.begin(), frames.end(), [this](const auto* a, const auto* b) {
        return DepthOf(*form_, *a) > DepthOf(*form_, *b);
    });
    order.insert(order.end(), frames.begin(), frames.end());
    for (const form::Control* control : order) {
        const Made& entry = made_[form::IndexOf(*form_, control->name)];
        if (entry.window == nullptr) {
            continue;
        }
        const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        SetWindowPos(entry.window, HWND_BOTTOM, 0, 0, 0, 0, flags);
        // A spin edit's arrows stay right beneath its box.
        if (entry.spin) {
            SetWindowPos(entry.spin->arrows(), HWND_BOTTOM, 0, 0, 0, 0, flags);
        }
    }
}

RECT FormControls::placeOf(const form::Control& control) const {
    const form::Bounds bounds = WindowBoundsOf(*form_, control);
    return ScaledBounds(bounds, dpi_);
}

void FormControls::place(const form::Control& control, Made& made) {
    if (made.scrolling) {
        made.scrolling->setBounds(WindowBoundsOf(*form_, control), dpi_);
        made.scrolling->setFont(form_->font);
        return;
    }
    RECT area = placeOf(control);
    if (made.spin) {
        made.spin->setFont(made.font.get());
        made.spin->setBounds(area);
        return;
    }
    SendMessageW(made.window, WM_SETFONT, reinterpret_cast<WPARAM>(made.font.get()), FALSE);
    if (control.kind == form::Kind::Label && control.visible) {
        fitLabel(control, made);
        return;
    }
    if (control.kind == form::Kind::CheckBox || control.kind == form::Kind::RadioButton) {
        // The layout's width is its own font's; a caption that needs more
        // room in the one installed gets it, to the right.
        const SIZE extent = TextSize(made.font, WindowText(made.window));
        area.right = std::max(area.right, area.left + extent.cx + ScaledToDpi(kCheckRoom, dpi_));
    }
    SetWindowPos(made.window, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    made.placed = area;
    InvalidateRect(made.window, nullptr, TRUE);
}

void FormControls::fitLabel(const form::Control& label, Made& made) {
    RECT area = placeOf(label);
    const SIZE extent = TextSize(made.font, WindowText(made.window));
    area.right = area.left + extent.cx;
    area.bottom = area.top + extent.cy;
    // The time labels get a new text every second, in the tray as well; most
    // of those have the width of the one before.
    if (!EqualRect(&area, &made.placed)) {
        SetWindowPos(made.window, nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
        made.placed = area;
    }
    // A label off the screen is painted whole when it comes back.
    if (IsWindowVisible(made.window)) {
        InvalidateRect(made.window, nullptr, TRUE);
    }
}

const FormControls::Made& FormControls::made(std::string_view name) const {
    return made_.at(form::IndexOf(*form_, name));
}

FormControls::Made& FormControls::made(std::string_view name) {
    return made_.at(form::IndexOf(*form_, name));
}

HWND FormControls::handle(std::string_view name) const {
    HWND window = made(name).window;
    if (window == nullptr) {
        throw std::logic_error(std::string(name) + " has no window");
    }
    return window;
}

const form::Control* FormControls::controlOf(HWND child) const {
    if (form_ == nullptr || child == nullptr || GetParent(child) != window_) {
        return nullptr;
    }
    const form::Control* control = form::ControlOfId(*form_, GetDlgCtrlID(child));
    return control != nullptr && made(control->name).window == child ? control : nullptr;
}

TSpinEdit& FormControls::spin(std::string_view name) const {
    const Made& entry = made(name);
    if (!entry.spin) {
        throw std::logic_error(std::string(name) + " is not a spin edit");
    }
    return *entry.spin;
}

TScrollingText& FormControls::scrollingText(std::string_view name) const {
    const Made& entry = made(name);
    if (!entry.scrolling) {
        throw std::logic_error(std::string(name) + " is not a scrolling text");
    }
    return *entry.scrolling;
}

std::string FormControls::text(std::string_view name) const {
    return platform::ToUtf8(WindowText(handle(name)));
}

void FormControls::setText(std::string_view name, const std::string& text) {
    const form::Control& control = form::ControlNamed(*form_, name);
    Made& entry = made(name);
    if (entry.scrolling) {
        entry.scrolling->setText(text);
        return;
    }
    SetWindowTextW(handle(name), Wide(text).c_str());
    if (control.kind == form::Kind::Label && control.visible) {
        fitLabel(control, entry);
    } else if (control.kind == form::Kind::Label) {
        place(control, entry);
    }
}

bool FormControls::checked(std::string_view name) const {
    return AskClassProcedure(handle(name), BM_GETCHECK) == BST_CHECKED;
}

void FormControls::setChecked(std::string_view name, bool checked) {
    HWND button = handle(name);
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (form::ControlNamed(*form_, name).kind == form::Kind::RadioButton) {
        // Of a group only the selected button is a tab stop; the arrows move
        // between them.
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        SetWindowLongPtrW(button, GWL_STYLE,
                          checked ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
}

bool FormControls::enabled(std::string_view name) const {
    return IsWindowEnabled(handle(name)) != FALSE;
}

void FormControls::setEnabled(std::string_view name, bool enabled) {
    Made& entry = made(name);
    HWND window = handle(name);
    if (!enabled && GetFocus() == window) {
        HWND next = GetNextDlgTabItem(window_, window, FALSE);
        if (next != nullptr && next != window) {
            SetFocus(next);
        }
    }
    if (entry.spin) {
        entry.spin->setEnabled(enabled);
    } else {
        EnableWindow(window, enabled ? TRUE : FALSE);
    }
}

void FormControls::apply(form::EnablingRule rule) {
    for (const form::Enabling& entry : form::EnablingOf(rule)) {
        setEnabled(entry.control, entry.enabled);
    }
}

void FormControls::setFontColour(std::string_view name, form::TColor colour) {
    Made& entry = made(name);
    if (entry.colour != colour) {
        entry.colour = colour;
        InvalidateRect(handle(name), nullptr, TRUE);
    }
}

form::TColor FormControls::fontColour(std::string_view name) const {
    return made(name).colour;
}

UINT_PTR FormControls::timerId(std::string_view name) const {
    return static_cast<UINT_PTR>(form::ControlId(*form_, name));
}

bool FormControls::timerEnabled(std::string_view name) const {
    return made(name).timerOn;
}

void FormControls::setTimerEnabled(std::string_view name, bool enabled) {
    Made& entry = made(name);
    const form::Control& control = form::ControlNamed(*form_, name);
    if (enabled) {
        // SetTimer on a timer that runs restarts its period.
        entry.timerOn =
            SetTimer(window_, timerId(name), static_cast<UINT>(control.interval), nullptr) != 0;
    } else {
        KillTimer(window_, timerId(name));
        entry.timerOn = false;
    }
}

std::optional<LRESULT> FormControls::controlColour(HWND control, HDC dc) const {
    for (const Made& entry : made_) {
        if (entry.spin) {
            if (auto answer = entry.spin->colour(control, dc)) {
                return answer;
            }
        }
    }
    const form::Control* found = controlOf(control);
    if (found == nullptr || found->kind != form::Kind::Label) {
        return std::nullopt;
    }
    SetTextColor(dc, ColorRefOf(made(found->name).colour));
    SetBkColor(dc, ColorRefOf(form_->colour));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

std::optional<LRESULT> FormControls::notify(const NMHDR& header) {
    for (Made& entry : made_) {
        if (entry.spin) {
            if (auto answer = entry.spin->notify(header)) {
                return answer;
            }
        }
    }
    return std::nullopt;
}

void FormControls::setDpi(int dpi) {
    if (dpi == dpi_) {
        return;
    }
    dpi_ = dpi;
    for (std::size_t index = 0; index < made_.size(); ++index) {
        const form::Control& control = form_->controls[index];
        Made& entry = made_[index];
        if (entry.window == nullptr) {
            continue;
        }
        entry.font = fontFor(control);
        place(control, entry);
    }
}

}  // namespace zelvar::win32::ui
