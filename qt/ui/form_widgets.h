#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/beeper.h"
#include "form/enabling.h"
#include "form/maker_text.h"
#include "form/window.h"

namespace zelvar::ui {

// The widgets of a window, made from its form (form/): one for each control,
// in the form's order, with the control's name as objectName, each the Qt
// widget of its kind: TButton, a flat QToolButton, TGroupBox, QRadioButton,
// QCheckBox, TSpinEdit, a sunken QFrame line, TScrollingText, a QLabel for a
// label (a LinkLabel for one with the hand pointer) or for the image, a
// QTimer for a timer. Their parents, places, captions, fonts, colours,
// tooltips, ranges and tab order are the form's, and so are the rules the
// controls keep in both editions, applied here once for every window:
// - labels size themselves to their text in the installed fonts, from the
//   layout's top-left corner (a hidden one keeps the layout's box), also
//   when setText gives them a new one;
// - check boxes and radio buttons grow to the right where the installed
//   font needs more room than the layout's (form/caption_width.h);
// - only the selected radio button of a group is a Tab stop, and the arrows
//   go round the group and select (form/tab_stops.h); what takes no focus
//   in the form takes none here;
// - where controls overlap, the one the form puts on top is drawn over the
//   other (form/stacking.h);
// - a spin box takes its accessible name from the label in front of it.
class FormWidgets {
public:
    FormWidgets() = default;

    // Makes the controls on window, whose own settings (font, size) must be
    // in place first. A spin edit beeps through beeper, which must then be
    // given and outlive the window.
    static FormWidgets Build(const form::Window& form, QWidget& window,
                             core::Beeper* beeper = nullptr);

    // The widget of a control, or its timer. Throws std::out_of_range for a
    // name that the form lacks and std::logic_error for the wrong type.
    QObject* object(std::string_view name) const;
    QWidget* widget(std::string_view name) const { return get<QWidget>(name); }
    template <class T>
    T* get(std::string_view name) const {
        auto* found = qobject_cast<T*>(object(name));
        if (found == nullptr) {
            throw std::logic_error(std::string(name) + " is not a " +
                                   T::staticMetaObject.className());
        }
        return found;
    }

    // The text of a label or a scrolling text. A label that sizes itself to
    // its text (form::SizesToItsText) takes its new size at once when it is
    // visible, else when it is next shown. Throws as object() does.
    std::string text(std::string_view name) const;
    void setText(std::string_view name, const std::string& text) const;

    // Chains the focus in the form's tab order, round the whole window.
    void setTabOrder() const;
    // Sets the enabling of a rule's controls, in the rule's order.
    void apply(form::EnablingRule rule) const;

private:
    const form::Window* form_ = nullptr;
    std::vector<QObject*> objects_;
};

// A text of the form as it is shown, with the maker's data of this build.
QString TextOf(const form::Text& text);
QString TextOf(std::string_view text);
// The maker's data that the build was configured with.
form::MakerData BuildMakerData();

QSize ClientSizeOf(const form::Window& form);

}  // namespace zelvar::ui
