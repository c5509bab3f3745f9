/*
 * Makes the child windows and timers that a form describes and keeps them in step with its texts,
 * states and DPI. Build fills made_, which runs parallel to the form's controls: entry i belongs
 * to control i, and lookups by name go through that index. The owning window passes its colour,
 * draw and notify messages in and gets an empty optional where the default procedure should
 * answer. Placing, fonts and colours go through the entry, so a change of text or DPI updates the
 * entry and then the window. The form and the window are held by pointer and handle, and must
 * outlast the use of this object.
 */
#include "win32/ui/form_controls.h"

#include <algorithm>
#include <stdexcept>

#include "form/caption_width.h"
#include "form/fitted_box.h"
#include "form/lookup.h"
#include "form/stacking.h"
#include "form/tab_stops.h"
#include "win32/platform/utf16.h"
#include "win32/resources/resource_ids.h"
#include "win32/ui/class_query.h"
#include "win32/ui/colours.h"
#include "win32/ui/speed_button.h"

#include <commctrl.h>

namespace zelvar::win32::ui {

namespace {

// Every child clips its siblings, so that what lies beneath never paints
// over what lies above it; each is a group of its own for the dialog
// manager, whose arrow keys would otherwise wander from control to control
// (the radio buttons move by their own arrows).
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP;

// The application's icon at 96 dpi.
constexpr int kIconSize = 32;

std::wstring Wide(std::string_view text) {
    return platform::ToUtf16(text);
}

// The buffer has one place more than the length for the terminating null, and is then cut to the
// count really copied, as the length Windows reports may be larger than the text. A window without
// text gives an empty string.
std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

// True for an empty text as well.
bool IsAscii(std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; });
}

// A BUTTON group box paints its frame and caption only; the window beneath
// does not paint under it either, since it clips its children. It fills
// itself with the window's colour first: everything above it in the
// z-order clips itself out of that.
LRESULT CALLBACK frameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR background) {
    if (message == WM_ERASEBKGND) {
        RECT area{};
        GetClientRect(frame, &area);
        // The brush arrives as the reference data given to SetWindowSubclass, so the procedure
        // needs no access to the object.
        FillRect(reinterpret_cast<HDC>(wParam), &area, reinterpret_cast<HBRUSH>(background));
        // Nonzero says that the erasing is done; passing the message on would let the class erase
        // by its own rule.
        return 1;
    }
    return DefSubclassProc(frame, message, wParam, lParam);
}

HWND MakeChild(HWND window, const wchar_t* className, const std::wstring& text, DWORD style,
               int id) {
    // Made at zero size, since place works out the bounds later. For a child window the menu
    // argument carries the control's id, by which controlOf and the timer and command messages
    // find the control.
    HWND child = CreateWindowExW(0, className, text.c_str(), kChildStyle | style, 0, 0, 0, 0,
                                 window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    // Throwing here spares the callers a check: the handle they get is not null.
    if (!child) {
        throw std::runtime_error("a control of the window cannot be made");
    }
    return child;
}

}  // namespace

FormControls::~FormControls() {
    destroy();
}

// Releases what an earlier build held, then works in an order the steps depend on: the background
// brush before the controls, since a group box is handed it; the controls before the stacking and
// the tooltips, since both need their windows. Entries named in madeByTheWindow stay without a
// window until adopt supplies one.
void FormControls::Build(const form::Window& form, HWND window, int dpi,
                         const form::MakerData& maker, core::Beeper* beeper,
                         std::initializer_list<std::string_view> madeByTheWindow) {
    destroy();
    form_ = &form;
    window_ = window;
    dpi_ = dpi;
    maker_ = maker;
    if (form.colour.isSystem()) {
        // A system brush belongs to Windows and must not be deleted, so ownsBackground_ is set in
        // the other branch alone, where the brush is created here.
        background_ = GetSysColorBrush(static_cast<int>(form.colour.systemColor()));
    } else {
        background_ = CreateSolidBrush(ColorRefOf(form.colour));
        ownsBackground_ = true;
    }
    loadIcon();
    // Sized before the loop, so that references to entries stay valid while controls are made and
    // setChecked can look its entry up.
    made_.resize(form.controls.size());
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const form::Control& control = form.controls[index];
        if (std::find(madeByTheWindow.begin(), madeByTheWindow.end(), control.name) ==
            madeByTheWindow.end()) {
            make(control, made_[index], beeper);
        }
    }
    arrangeChildren();
    addTooltips();
}

void FormControls::adopt(std::string_view name, HWND made) {
    Made& entry = this->made(name);
    entry.window = made;
    // Marks the window as placed and styled by its maker: place, setDpi and controlColour pass
    // over it. It still takes its turn in the stacking, which is why the pile is arranged again.
    entry.adopted = true;
    arrangeChildren();
}

// The text has a say in the choice of font, so a caller must ask again when a new text needs
// characters the present font lacks.
FormFont FormControls::fontFor(const form::Control& control, std::wstring_view text) const {
    return FormFont::ForText(form::FontOf(*form_, control), dpi_, text);
}

// Can be called at any time, also twice or before Build: the list is then empty and the handles
// are null. The timers go first, while made_ still pairs with the form's controls and so gives
// their ids.
void FormControls::destroy() {
    for (std::size_t index = 0; index < made_.size(); ++index) {
        if (made_[index].timerOn) {
            KillTimer(window_, timerId(form_->controls[index].name));
        }
    }
    // An empty made_ is also the sign for find and controlOf that nothing is built, so both answer
    // null from here on.
    made_.clear();
    if (tooltips_) {
        DestroyWindow(tooltips_);
        tooltips_ = nullptr;
    }
    if (icon_) {
        DestroyIcon(icon_);
        icon_ = nullptr;
    }
    // Holds for a brush made by CreateSolidBrush; a system brush is just let go.
    if (ownsBackground_) {
        DeleteObject(background_);
        ownsBackground_ = false;
    }
    background_ = nullptr;
}

// Makes the window or timer of one control and fills its entry. The later steps rely on the
// earlier ones: marks and focus keys need the window, and place needs the font and the caption to
// measure a fitted control.
void FormControls::make(const form::Control& control, Made& made, core::Beeper* beeper) {
    const int id = form::ControlId(*form_, control.name);
    const std::wstring caption = Wide(form::TextOf(control.caption, maker_));
    if (control.kind == form::Kind::Timer) {
        // A null callback makes Windows send WM_TIMER to the window, with the control's id as the
        // timer's. A timer has no window, so its entry's handle stays null.
        made.timerOn = SetTimer(window_, static_cast<UINT_PTR>(id),
                                static_cast<UINT>(control.interval), nullptr) != 0;
        return;
    }
    made.font = fontFor(control, caption);
    made.colour = form::FontOf(*form_, control).colour;
    switch (control.kind) {
        // A label with a hint gets SS_NOTIFY, because a static control without it lets the mouse
        // through to its parent and the tooltip would see no movement over it.
        case form::Kind::Label:
            // Plain text: an "&" of the maker's name is no access key.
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
            // The subclass keeps this very brush, which is why Build sets background_ before any
            // control is made.
            SetWindowSubclass(made.window, &frameProcedure, 0,
                              reinterpret_cast<DWORD_PTR>(background_));
            break;
        case form::Kind::RadioButton:
            // Not the automatic kind: a click does not move the mark by itself, so the marks
            // change through setChecked. WS_TABSTOP is left out here because setChecked gives or
            // takes it with the mark.
            made.window = MakeChild(window_, L"BUTTON", caption, BS_RADIOBUTTON, id);
            MoveByArrows(made.window, *this);
            break;
        case form::Kind::CheckBox:
            // The automatic kind: Windows turns the mark over on each click.
            made.window = MakeChild(window_, L"BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP, id);
            break;
        case form::Kind::SpinEdit:
            if (beeper == nullptr) {
                throw std::logic_error("a spin edit needs a beeper");
            }
            made.spin = std::make_unique<TSpinEdit>(window_, id, *beeper, control.spin, RECT{});
            // The entry's window is the edit box; the arrows are a second window, reached through
            // spin, and need handling of their own in the stacking.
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
            // Drawn by drawItem: the icon at its own size in the top-left
            // corner of the area, neither centred nor stretched.
            made.window = MakeChild(window_, L"STATIC", L"", SS_OWNERDRAW, id);
            break;
        case form::Kind::Timer:
            return;
    }
    // Tab is handled by this object rather than left to the class, so the order comes from the
    // form through tabTarget.
    if (form::TakesFocus(control.kind)) {
        MoveByTab(made.window, *this);
    }
    if (form::HasMark(control.kind)) {
        SendMessageW(made.window, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (control.kind == form::Kind::RadioButton) {
        // Sets the mark a second time for the sake of the tab stop style, which setChecked keeps
        // in line with it. The entry's window must be set by now, as setChecked looks it up by
        // name.
        setChecked(control.name, control.checked);
    }
    // Children are created with WS_VISIBLE, so a control the form hides is hidden afterwards.
    if (!control.visible) {
        ShowWindow(made.window, SW_HIDE);
    }
    place(control, made);
}

void FormControls::arrangeChildren() {
    // From the top of the pile down, each put beneath the one before it.
    const std::vector<const form::Control*> pile = form::StackingOrder(*form_);
    // Each window sent to the bottom lands beneath those sent before. With A, B, C from bottom to
    // top, C goes first, then B, then A, which leaves C on top and A at the bottom.
    for (auto control = pile.rbegin(); control != pile.rend(); ++control) {
        const Made& entry = made_[form::IndexOf(*form_, (*control)->name)];
        // Timers have no window, and neither has a control that waits for adopt.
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

void FormControls::addTooltips() {
    // Off for the window: only the controls with a hint of their own show it,
    // and a link shows its own.
    for (std::size_t index = 0; index < made_.size(); ++index) {
        const form::Control& control = form_->controls[index];
        if (control.hint.empty() || form::IsLink(control) || made_[index].window == nullptr) {
            continue;
        }
        // Created at the first control that needs it, so a form without hints has no tooltip
        // window.
        if (!tooltips_) {
            tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
            if (!tooltips_) {
                // Without the tooltip window the hints are missing, but the controls work as
                // before.
                return;
            }
        }
        // A local string will do, since the tooltip control keeps a copy of the text. It is not
        // const because lpszText takes a pointer to writable characters.
        std::wstring text = Wide(form::TextOf(control.hint, maker_));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // uId is read as a window handle, and the tooltip listens to that window's mouse messages
        // itself, so nothing has to relay them.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(made_[index].window);
        tool.lpszText = text.data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// Called by Build and again by setDpi, so the icon of the old size is released first.
void FormControls::loadIcon() {
    if (icon_) {
        DestroyIcon(icon_);
        icon_ = nullptr;
    }
    if (std::none_of(
            form_->controls.begin(), form_->controls.end(),
            [](const form::Control& control) { return control.kind == form::Kind::Image; })) {
        // A form without a picture needs no icon; icon_ stays null and the resource is not asked
        // for.
        return;
    }
    // At 144 dpi this is 32 * 144 / 96 = 48 pixels.
    const int size = ScaledToDpi(kIconSize, dpi_);
    icon_ = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                          MAKEINTRESOURCEW(ZELVAR_ICON_APPLICATION), IMAGE_ICON,
                                          size, size, 0));
    if (!icon_) {
        throw std::runtime_error("the application's icon is missing from its resources");
    }
}

RECT FormControls::placeOf(const form::Control& control) const {
    return ScaledBounds(form::BoundsInWindow(*form_, control), dpi_);
}

// Gives a control its font and bounds at the present DPI, and is run again whenever the text of a
// label or the DPI changes. The kinds that lay themselves out take their bounds and leave early;
// the rest are moved here.
void FormControls::place(const form::Control& control, Made& made) {
    if (made.adopted) {
        return;
    }
    if (made.scrolling) {
        // Takes the bounds unscaled, together with the DPI, unlike the other kinds, which get
        // scaled pixels from placeOf.
        made.scrolling->setBounds(form::BoundsInWindow(*form_, control), dpi_);
        made.scrolling->setFont(form_->font);
        return;
    }
    RECT area = placeOf(control);
    if (made.spin) {
        made.spin->setFont(made.font.get());
        made.spin->setBounds(area);
        return;
    }
    // The font is set without a redraw, since the control is invalidated at the end.
    SendMessageW(made.window, WM_SETFONT, reinterpret_cast<WPARAM>(made.font.get()), FALSE);
    if (form::FitsItsCaption(control)) {
        // Measured from the window's present text, not the form's caption, so that a text from
        // setText gets a box of its own size.
        const SIZE extent = TextSize(made.font, WindowText(made.window));
        const form::Bounds fitted = form::FittedBox(
            control, {area.left, area.top, area.right - area.left, area.bottom - area.top},
            {extent.cx, extent.cy}, dpi_);
        area = RECT{fitted.left, fitted.top, fitted.right(), fitted.bottom()};
    }
    // The time labels get a new text every second, in the tray as well; most
    // of those have the size of the one before.
    if (!EqualRect(&area, &made.placed)) {
        SetWindowPos(made.window, nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
        // Remembered for the comparison above, so the next call with an equal area skips
        // SetWindowPos.
        made.placed = area;
    }
    // A control off the screen is painted whole when it comes back.
    if (IsWindowVisible(made.window)) {
        InvalidateRect(made.window, nullptr, TRUE);
    }
}

const FormControls::Made& FormControls::made(std::string_view name) const {
    // After destroy the list is empty, and at throws out_of_range instead of reading past it.
    return made_.at(form::IndexOf(*form_, name));
}

FormControls::Made& FormControls::made(std::string_view name) {
    return made_.at(form::IndexOf(*form_, name));
}

// For callers that need a window: throws for a timer or for a control not adopted yet, where find
// would answer null.
HWND FormControls::handle(std::string_view name) const {
    HWND window = made(name).window;
    if (window == nullptr) {
        throw std::logic_error(std::string(name) + " has no window");
    }
    return window;
}

// Null instead of an error when nothing is built or the control has no window, so it can be asked
// during set-up and after destroy.
HWND FormControls::find(std::string_view name) const {
    return form_ != nullptr && !made_.empty() ? made(name).window : nullptr;
}

// Null for anything but a direct child that this object knows, so messages from foreign windows
// can be passed in unchecked.
const form::Control* FormControls::controlOf(HWND child) const {
    if (form_ == nullptr || made_.empty() || child == nullptr || GetParent(child) != window_) {
        return nullptr;
    }
    const form::Control* control = form::ControlOfId(*form_, GetDlgCtrlID(child));
    // The id alone is not proof: the window must also be the one in the entry, or another child
    // with the same id would pass for the control.
    return control != nullptr && made(control->name).window == child ? control : nullptr;
}

// The reference is to an object the entry owns; it ends with destroy or the next Build.
TSpinEdit& FormControls::spin(std::string_view name) const {
    const Made& entry = made(name);
    if (!entry.spin) {
        throw std::logic_error(std::string(name) + " is not a spin edit");
    }
    return *entry.spin;
}

// As with spin, asking for a control of another kind throws, and the reference lasts no longer
// than the entry.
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

// Takes UTF-8. The window's text is set before the label is placed, since place measures what the
// window holds.
void FormControls::setText(std::string_view name, const std::string& text) {
    const form::Control& control = form::ControlNamed(*form_, name);
    Made& entry = made(name);
    if (entry.scrolling) {
        entry.scrolling->setText(text);
        return;
    }
    const std::wstring shown = Wide(text);
    SetWindowTextW(handle(name), shown.c_str());
    // Every font shows the ASCII characters, the times and counts the
    // program writes every second.
    if (!IsAscii(shown) && !ShowsEveryCharacter(entry.font.get(), shown)) {
        // Chosen anew for this text, and kept afterwards: a later ASCII text is shown in the same
        // font.
        entry.font = fontFor(control, shown);
        SendMessageW(entry.window, WM_SETFONT, reinterpret_cast<WPARAM>(entry.font.get()), TRUE);
    }
    // Other kinds keep the box the form gives them, whatever the text.
    if (control.kind == form::Kind::Label) {
        place(control, entry);
    }
}

bool FormControls::checked(std::string_view name) const {
    // Compared with BST_CHECKED, so an indeterminate mark would count as not checked.
    return AskClassProcedure(handle(name), BM_GETCHECK) == BST_CHECKED;
}

// Changes this one button. Marking a radio button leaves the mark of its neighbours alone, so
// whoever moves the mark must also clear the old one.
void FormControls::setChecked(std::string_view name, bool checked) {
    HWND button = handle(name);
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    const form::Control& control = form::ControlNamed(*form_, name);
    if (control.kind == form::Kind::RadioButton) {
        // For the dialog manager, which knows the Tab stops by their style.
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        // Only the WS_TABSTOP bit changes; the rest of the style is written back as read.
        SetWindowLongPtrW(
            button, GWL_STYLE,
            form::IsTabStop(control, checked) ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
}

void FormControls::setEnabled(std::string_view name, bool enabled) {
    Made& entry = made(name);
    HWND window = handle(name);
    // A disabled window that kept the focus would swallow the keyboard, so the focus moves on
    // first. The target is looked up while the control is still enabled; with no other tab stop
    // the focus stays.
    if (!enabled && GetFocus() == window) {
        HWND next = tabTarget(window, false);
        if (next != nullptr && next != window) {
            SetFocus(next);
        }
    }
    if (entry.spin) {
        // The spin edit is two windows, so the state goes through it rather than to the box alone.
        entry.spin->setEnabled(enabled);
    } else {
        EnableWindow(window, enabled ? TRUE : FALSE);
    }
}

void FormControls::apply(form::EnablingRule rule) {
    // Applied in the rule's order, each with the focus step of setEnabled, so the focus can move
    // more than once when several controls go off.
    for (const form::Enabling& entry : form::EnablingOf(rule)) {
        setEnabled(entry.control, entry.enabled);
    }
}

void FormControls::setFontColour(std::string_view name, form::TColor colour) {
    Made& entry = made(name);
    // An equal colour costs no repaint. A new one takes effect when the control next asks for its
    // colours and controlColour reads the entry.
    if (entry.colour != colour) {
        entry.colour = colour;
        InvalidateRect(handle(name), nullptr, TRUE);
    }
}

// IsWindowVisible also looks at the parents, so nothing is a tab stop while the window itself is
// hidden. The mark is asked of the kinds that have one; for others it counts as unset.
bool FormControls::isTabStopNow(const form::Control& control) const {
    HWND window = find(control.name);
    return window != nullptr && IsWindowVisible(window) && IsWindowEnabled(window) &&
           form::IsTabStop(control, form::HasMark(control.kind) &&
                                        SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED);
}

// Null when no control can take the focus now.
HWND FormControls::firstTabStop() const {
    const form::Control* first =
        form::NextTabStop(*form_, nullptr, false,
                          [this](const form::Control& control) { return isTabStopNow(control); });
    return first ? find(first->name) : nullptr;
}

// A window that is no control of the form becomes a null start, the same start that firstTabStop
// uses.
HWND FormControls::tabTarget(HWND from, bool backward) const {
    const form::Control* next =
        form::NextTabStop(*form_, controlOf(from), backward,
                          [this](const form::Control& control) { return isTabStopNow(control); });
    return next ? find(next->name) : nullptr;
}

HWND FormControls::arrowTarget(HWND radio, bool forward) const {
    const form::Control* from = controlOf(radio);
    if (from == nullptr) {
        return nullptr;
    }
    // Asks for visible and enabled, not for a tab stop: the radio buttons without the mark may be
    // no tab stops, yet the arrows must reach them.
    const form::Control* next =
        form::ArrowTarget(*form_, *from, forward, [this](const form::Control& control) {
            HWND window = find(control.name);
            return window != nullptr && IsWindowVisible(window) && IsWindowEnabled(window);
        });
    return next ? find(next->name) : nullptr;
}

UINT_PTR FormControls::timerId(std::string_view name) const {
    // The id make gave to SetTimer, so KillTimer and WM_TIMER speak of the same timer.
    return static_cast<UINT_PTR>(form::ControlId(*form_, name));
}

bool FormControls::timerEnabled(std::string_view name) const {
    return made(name).timerOn;
}

// When SetTimer fails, timerOn is false, so timerEnabled reports whether the timer runs and not
// what was asked.
void FormControls::setTimerEnabled(std::string_view name, bool enabled) {
    Made& entry = made(name);
    const form::Control& control = form::ControlNamed(*form_, name);
    if (enabled) {
        // SetTimer on a timer that runs restarts its period.
        entry.timerOn =
            SetTimer(window_, timerId(name), static_cast<UINT>(control.interval), nullptr) != 0;
    } else {
        // A WM_TIMER already in the queue is not taken back and may still arrive after this.
        KillTimer(window_, timerId(name));
        entry.timerOn = false;
    }
}

std::optional<LRESULT> FormControls::controlColour(HWND control, HDC dc) const {
    // The spin edits are asked first, since they answer for their own windows and are passed over
    // below.
    for (const Made& entry : made_) {
        if (entry.spin) {
            if (auto answer = entry.spin->colour(control, dc)) {
                return answer;
            }
        }
    }
    const form::Control* found = controlOf(control);
    if (found == nullptr || made(found->name).adopted || made(found->name).spin) {
        return std::nullopt;
    }
    SetTextColor(dc, ColorRefOf(made(found->name).colour));
    // The same colour as the brush, or the text would stand on a strip of another colour.
    SetBkColor(dc, ColorRefOf(form_->colour));
    // The brush stays this object's; the control that asked paints with it and must not delete it.
    return reinterpret_cast<LRESULT>(background_);
}

std::optional<LRESULT> FormControls::notify(const NMHDR& header) {
    // Each spin edit is offered the message until one answers; with no taker the caller goes on to
    // its default.
    for (Made& entry : made_) {
        if (entry.spin) {
            if (auto answer = entry.spin->notify(header)) {
                return answer;
            }
        }
    }
    return std::nullopt;
}

std::optional<LRESULT> FormControls::drawItem(const DRAWITEMSTRUCT& item) const {
    const form::Control* control = controlOf(item.hwndItem);
    // Without an icon, or for a control of another kind, the caller's default handles the message.
    if (control == nullptr || control->kind != form::Kind::Image || !icon_) {
        return std::nullopt;
    }
    // Filled first, because the icon leaves pixels uncovered where it is transparent or smaller
    // than the area.
    FillRect(item.hDC, &item.rcItem, background_);
    // Width and height 0: the icon's own size.
    DrawIconEx(item.hDC, item.rcItem.left, item.rcItem.top, icon_, 0, 0, 0, nullptr, DI_NORMAL);
    return TRUE;
}

void FormControls::setDpi(int dpi) {
    if (dpi == dpi_) {
        return;
    }
    // Set before the rest, since loadIcon, fontFor and place all read it.
    dpi_ = dpi;
    loadIcon();
    for (std::size_t index = 0; index < made_.size(); ++index) {
        const form::Control& control = form_->controls[index];
        Made& entry = made_[index];
        // Timers have no size, and adopted windows are resized by whoever made them.
        if (entry.window == nullptr || entry.adopted) {
            continue;
        }
        // Chosen for the text shown now, not the form's caption, so a text from setText keeps a
        // font that has its characters.
        entry.font = fontFor(control, WindowText(entry.window));
        place(control, entry);
    }
}

}  // namespace zelvar::win32::ui
