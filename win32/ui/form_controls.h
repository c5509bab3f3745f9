#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/beeper.h"
#include "form/color.h"
#include "form/enabling.h"
#include "form/maker_text.h"
#include "form/window.h"
#include "win32/ui/button_keys.h"
#include "win32/ui/dpi.h"
#include "win32/ui/form_font.h"
#include "win32/ui/scrolling_text.h"
#include "win32/ui/spin_edit.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The child windows of a window, made from its form (form/): one for each
// visual control, each the Win32 control of its kind, with ControlId as its
// id: a STATIC for a label (sized to its text from the layout's top-left
// corner), a BUTTON push button, check box, radio button (selected by the
// window: BS_RADIOBUTTON) or group box, an EDIT with an UPDOWN_CLASS buddy
// for a spin edit (TSpinEdit), an SS_ETCHEDHORZ STATIC for the bevel, the
// flat TSpeedButton, the status text TScrollingText, an owner-drawn STATIC
// for the image (the application's icon at its size, top-left); a tooltip
// for a control with a hint of its own; and a SetTimer of the window for a
// timer, started at once. The main window and the dialogs are made so.
//
// Every control is a child of the window itself, at its place in the window
// (a frame's offset added): a BUTTON group box cannot be the parent of other
// controls, whose notices it would keep to itself. The child windows lie in
// the form's stacking order (form::StackingOrder), so that where controls
// overlap the one the form puts on top is drawn over the other; a frame's
// enabling therefore does not reach what it holds, and the enabling rules
// set those one by one anyway. Tab moves the focus in the form's tab order
// and the arrows round a radio group (form/tab_stops.h), not in the order
// of the child windows, which the dialog manager would follow.
//
// Positions and fonts are the layout's, at 96 dpi, scaled to the window's DPI;
// a control's font is the one that shows its caption (FormFont::ForText).
class FormControls : public FocusMoves {
public:
    FormControls() = default;
    ~FormControls() override;
    FormControls(const FormControls&) = delete;
    FormControls& operator=(const FormControls&) = delete;

    // Makes the controls on window (whose form it is) at dpi, but for those
    // the window makes itself (adopt them). A spin edit beeps through beeper,
    // which must then be given and outlive this.
    void Build(const form::Window& form, HWND window, int dpi, const form::MakerData& maker,
               core::Beeper* beeper, std::initializer_list<std::string_view> madeByTheWindow = {});
    // A control's window that the window made itself (a link), for its place
    // among the others and for controlOf.
    void adopt(std::string_view name, HWND made);
    // Destroys the controls before their window goes.
    void destroy();

    const form::Window& form() const { return *form_; }
    HWND window() const { return window_; }
    int dpi() const { return dpi_; }

    // The control's window (a spin edit's EDIT). Throws std::out_of_range
    // for a name the form lacks, std::logic_error for one without a window.
    HWND handle(std::string_view name) const;
    // The control's window, or null for a control without one.
    HWND find(std::string_view name) const;
    // The control of a child window, or nullptr.
    const form::Control* controlOf(HWND child) const override;
    TSpinEdit& spin(std::string_view name) const;
    TScrollingText& scrollingText(std::string_view name) const;

    // A control's text, UTF-8; a label grows and shrinks with it, and takes
    // a font that shows it (FormFont::ForText).
    std::string text(std::string_view name) const;
    void setText(std::string_view name, const std::string& text);
    bool checked(std::string_view name) const;
    // A radio button that is selected is its group's tab stop.
    void setChecked(std::string_view name, bool checked);
    // A control that has the focus when it is disabled hands it on to the
    // next one in tab order.
    void setEnabled(std::string_view name, bool enabled);
    // Sets the enabling of a rule's controls, in the rule's order.
    void apply(form::EnablingRule rule);
    // A label's font colour, for a hover colour.
    void setFontColour(std::string_view name, form::TColor colour);

    // Whether the control's window can take the focus now as a Tab stop:
    // shown, enabled and, of a radio group, the selected button.
    bool isTabStopNow(const form::Control& control) const;
    // The first control in tab order that can take the focus now, or null.
    HWND firstTabStop() const;

    // FocusMoves: Tab and the arrows, as the form has them.
    HWND tabTarget(HWND from, bool backward) const override;
    HWND arrowTarget(HWND radio, bool forward) const override;

    // A timer of the form: its id in WM_TIMER, and switching it; switching
    // it on restarts its period.
    UINT_PTR timerId(std::string_view name) const;
    bool timerEnabled(std::string_view name) const;
    void setTimerEnabled(std::string_view name, bool enabled);

    // The window's messages for its controls: the colours of a control, its
    // font's on the window's background (WM_CTLCOLORSTATIC, WM_CTLCOLORBTN),
    // and of the spin edits' boxes, the notices of a
    // spin edit's arrows (WM_NOTIFY), the drawing of the image
    // (WM_DRAWITEM).
    std::optional<LRESULT> controlColour(HWND control, HDC dc) const;
    std::optional<LRESULT> notify(const NMHDR& header);
    std::optional<LRESULT> drawItem(const DRAWITEMSTRUCT& item) const;

    // The window's background, a brush of the form's colour.
    HBRUSH background() const { return background_; }

    // Lays the controls out again at another DPI, with fonts of that size.
    void setDpi(int dpi);

    // A control's rectangle in the window's client area at the DPI: its
    // layout's place there, scaled.
    RECT placeOf(const form::Control& control) const;

private:
    struct Made {
        HWND window = nullptr;
        std::unique_ptr<TSpinEdit> spin;
        std::unique_ptr<TScrollingText> scrolling;
        // The control's font at the DPI, the window's unless it has its own.
        FormFont font;
        form::TColor colour = form::clWindowText;
        bool timerOn = false;
        // Where it was put last, in the window's client area.
        RECT placed{};
        // Made by the window itself: it lays it out and paints it.
        bool adopted = false;
    };

    void make(const form::Control& control, Made& made, core::Beeper* beeper);
    void arrangeChildren();
    void addTooltips();
    void loadIcon();
    void place(const form::Control& control, Made& made);
    FormFont fontFor(const form::Control& control, std::wstring_view text) const;
    const Made& made(std::string_view name) const;
    Made& made(std::string_view name);

    const form::Window* form_ = nullptr;
    HWND window_ = nullptr;
    int dpi_ = kDesignDpi;
    form::MakerData maker_{};
    std::vector<Made> made_;
    // The window's background, for what the controls leave unpainted.
    HBRUSH background_ = nullptr;
    bool ownsBackground_ = false;
    HWND tooltips_ = nullptr;
    // The image's icon at the DPI.
    HICON icon_ = nullptr;
};

}  // namespace zelvar::win32::ui
