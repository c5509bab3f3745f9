// The program's windows as their form has them, for the tests on a desktop,
// which check what the control reader finds against it rather than against
// a copy of the layout:
//   form_reader
// prints one JSON object with a member per window (Form1, AboutBox,
// Otazka): its caption, client size and design position (null for none),
// its controls in the order the
// window makes them (so their ids, form::ControlId, count up from the first),
// each with its name, kind, parent, id, whether it is a link, shown or takes
// the focus, its rectangle in the window's client area at 96 dpi (a frame's
// place added), its caption with the maker's data of the build and its
// font; its tab order; its stacking order, from the bottom of the pile to
// the top; and for the main window its enabling rules.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "form/about_box_form.h"
#include "form/enabling.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/otazka_form.h"
#include "form/stacking.h"
#include "tests/win32/desktop/json_text.h"
#include "win32/ui/maker_data.h"

namespace {

using namespace zelvar;

std::string quoted(std::string_view text) {
    return JsonQuoted(text);
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

const char* kindOf(form::Kind kind) {
    switch (kind) {
        case form::Kind::Label:
            return "Label";
        case form::Kind::Button:
            return "Button";
        case form::Kind::SpeedButton:
            return "SpeedButton";
        case form::Kind::GroupBox:
            return "GroupBox";
        case form::Kind::RadioButton:
            return "RadioButton";
        case form::Kind::CheckBox:
            return "CheckBox";
        case form::Kind::SpinEdit:
            return "SpinEdit";
        case form::Kind::Bevel:
            return "Bevel";
        case form::Kind::ScrollingText:
            return "ScrollingText";
        case form::Kind::Image:
            return "Image";
        case form::Kind::Timer:
            return "Timer";
    }
    return "";
}

template <typename Item, typename Write>
std::string list(const std::vector<Item>& items, Write write) {
    std::string out = "[";
    for (std::size_t index = 0; index < items.size(); ++index) {
        out += (index ? ", " : "") + write(items[index]);
    }
    return out + "]";
}

std::string names(const std::vector<const form::Control*>& controls) {
    return list(controls, [](const form::Control* control) { return quoted(control->name); });
}

std::string fontOf(const form::Font& font) {
    return "{\"face\": " + quoted(font.face) + ", \"height\": " + std::to_string(font.height) +
           ", \"weight\": " + (font.bold ? "700" : "400") +
           ", \"underline\": " + boolean(font.underline) + "}";
}

std::string control(const form::Window& window, const form::Control& item,
                    const form::MakerData& maker) {
    const form::Bounds box = form::BoundsInWindow(window, item);
    return "{\"name\": " + quoted(item.name) + ", \"kind\": " + quoted(kindOf(item.kind)) +
           ", \"parent\": " + quoted(item.parent) +
           ", \"id\": " + std::to_string(form::ControlId(window, item.name)) +
           ", \"link\": " + boolean(form::IsLink(item)) +
           ", \"visible\": " + boolean(item.visible) +
           ", \"takes_focus\": " + boolean(form::TakesFocus(item.kind)) + ", \"rect\": [" +
           std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
           std::to_string(box.width) + ", " + std::to_string(box.height) +
           "], \"caption\": " + quoted(form::TextOf(item.caption, maker)) +
           ", \"font\": " + fontOf(form::FontOf(window, item)) + "}";
}

std::string rules() {
    std::string out = "{";
    const std::pair<const char*, form::EnablingRule> all[] = {
        {"Vyp1Click", form::EnablingRule::Vyp1Click},
        {"Vyp2Click", form::EnablingRule::Vyp2Click},
        {"ZamkniVolby", form::EnablingRule::ZamkniVolby}};
    for (const auto& [name, rule] : all) {
        out += std::string(out.size() > 1 ? ", " : "") + quoted(name) + ": {";
        bool first = true;
        for (const form::Enabling& entry : form::EnablingOf(rule)) {
            out += (first ? "" : ", ") + quoted(entry.control) + ": " + boolean(entry.enabled);
            first = false;
        }
        out += "}";
    }
    return out + "}";
}

std::string window(const form::Window& form, const form::MakerData& maker) {
    std::vector<const form::Control*> controls;
    for (const form::Control& item : form.controls) {
        controls.push_back(&item);
    }
    std::string out =
        quoted(form.name) + ": {\"caption\": " + quoted(form.caption) + ", \"client\": [" +
        std::to_string(form.clientSize.width) + ", " + std::to_string(form.clientSize.height) +
        "], \"position\": " +
        (form.designPosition ? "[" + std::to_string(form.designPosition->x) + ", " +
                                   std::to_string(form.designPosition->y) + "]"
                             : std::string("null")) +
        ", \"controls\": " +
        list(controls, [&](const form::Control* item) { return control(form, *item, maker); }) +
        ", \"tab_order\": " + names(form::TabOrder(form)) +
        ", \"stacking\": " + names(form::StackingOrder(form));
    if (form.name == form::Form1().name) {
        out += ", \"rules\": " + rules();
    }
    return out + "}";
}

}  // namespace

int main() {
    const form::MakerData maker = win32::ui::BuildMakerData();
    const std::string out = "{" + window(form::Form1(), maker) + ", " +
                            window(form::AboutBox(), maker) + ", " + window(form::Otazka(), maker) +
                            "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
