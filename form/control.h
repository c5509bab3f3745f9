#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "form/font.h"
#include "form/maker_text.h"
#include "form/scrolling_text_values.h"

namespace zelvar::form {

// What a control is. Each front end makes the control of its toolkit for it.
enum class Kind : std::uint8_t {
    // Static text on the window's background, sized to its text from its
    // top-left corner; the layout's width and height are those of its text
    // in the layout's font.
    Label,
    // A push button.
    Button,
    // A button that never takes the focus; Flat: borderless until the pointer
    // is over it.
    SpeedButton,
    // A frame, with its caption in the top border if it has one; it holds
    // the controls whose parent it is.
    GroupBox,
    // The radio buttons of one parent form one group.
    RadioButton,
    CheckBox,
    // A numeric box with up and down arrow buttons.
    SpinEdit,
    // A sunken line.
    Bevel,
    // The scrolling status text.
    ScrollingText,
    // A picture: the application's icon at its natural size, top-left.
    Image,
    // No window area: a periodic timer of the window.
    Timer,
};

// Whether controls of the kind can take the keyboard focus.
constexpr bool TakesFocus(Kind kind) {
    switch (kind) {
        case Kind::Button:
        case Kind::RadioButton:
        case Kind::CheckBox:
        case Kind::SpinEdit:
            return true;
        default:
            return false;
    }
}

// Whether controls of the kind hold other controls.
constexpr bool IsContainer(Kind kind) {
    return kind == Kind::GroupBox;
}

// Whether the control has an area on the window.
constexpr bool IsVisual(Kind kind) {
    return kind != Kind::Timer;
}

// The layout's pixels are those of a screen of 96 dpi.
inline constexpr int kDesignDpi = 96;

// Left, top, width and height in client pixels at 96 dpi, relative to the
// parent's top-left corner (for a frame, the corner of its outer border).
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// The tab order of a control that takes no focus.
inline constexpr int kNoTab = -1;

enum class Cursor : std::uint8_t { Default, HandPoint };

// What pressing a button answers its modal dialog (the Windows IDOK, IDCANCEL).
enum class ModalResult : std::uint8_t { None = 0, Ok = 1, Cancel = 2 };

struct SpinSettings {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    // Characters the text may hold.
    int maxLength = 0;
    // Off: the text cannot be typed, pasted or cut; a refused key beeps.
    bool editorEnabled = true;
    // A held arrow steps after the first period, then at every further one.
    int firstRepeatMs = 400;
    int repeatMs = 100;
};

// One control of a window as the layout gives it. A field that does not
// belong to the control's kind keeps its default.
struct Control {
    // The name the program knows it by (`hodina`, `OKolko`, `Button1`).
    std::string_view name{};
    Kind kind = Kind::Label;
    // The window's name for a control on the window itself, else a frame's.
    std::string_view parent{};
    Bounds bounds{};
    // The caption of a label, button, frame, radio button or check box, the
    // text of a scrolling text.
    Text caption{};
    // Within the parent; kNoTab for a control that takes no focus.
    int tabOrder = kNoTab;
    // The control's own font; absent, it uses its parent's.
    std::optional<Font> font{};
    // The tooltip: shown for this control alone (its own hint setting on, the
    // window's off); empty for none.
    Text hint{};
    Cursor cursor = Cursor::Default;
    bool visible = true;
    // A radio button selected, a check box ticked, at design.
    bool checked = false;
    // A speed button drawn without a border until the pointer is over it.
    bool flat = false;
    SpinSettings spin{};
    ModalResult modalResult = ModalResult::None;
    // A timer's period in milliseconds; every timer starts enabled.
    int interval = 0;
    ScrollingTextValues scrolling{};
};

// Whether a label is a link: under the hand pointer it opens an address when
// clicked, and shows its tooltip itself.
constexpr bool IsLink(const Control& control) {
    return control.kind == Kind::Label && control.cursor == Cursor::HandPoint;
}

// Whether a control sizes itself to its text, from the layout's top-left
// corner: a label that is shown. A hidden one keeps the layout's box, as
// there is nothing to fit.
constexpr bool SizesToItsText(const Control& control) {
    return control.kind == Kind::Label && control.visible;
}

}  // namespace zelvar::form
