#include "ui/form_widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "controls/color.h"
#include "controls/scrolling_text_loader.h"
#include "form/lookup.h"
#include "generated/maker_data.h"
#include "ui/app_icon.h"
#include "ui/button.h"
#include "ui/fonts.h"
#include "ui/group_box.h"
#include "ui/label_placement.h"
#include "ui/link_label.h"
#include "ui/spin_edit.h"

namespace zelvar::ui {

namespace {

QRect RectOf(const form::Bounds& bounds) {
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

QPoint TopLeftOf(const form::Bounds& bounds) {
    return {bounds.left, bounds.top};
}

void SetFontColour(QWidget& widget, form::TColor colour) {
    if (colour == form::clWindowText) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QColor(controls::Resolve(colour, palette)));
    widget.setPalette(palette);
}

QLabel* MakeLabel(const form::Control& control, QWidget& parent) {
    const QString text = TextOf(control.caption);
    if (control.cursor == form::Cursor::HandPoint) {
        const form::Font font = control.font.value_or(form::Font{});
        auto* link = new LinkLabel(text, fonts::fromForm(font), TextOf(control.hint), &parent);
        link->setColour(QColor(controls::Resolve(font.colour, link->palette())));
        placeAutoSized(*link, TopLeftOf(control.bounds));
        return link;
    }
    auto* label = new QLabel(text, &parent);
    label->setTextFormat(Qt::PlainText);
    if (control.font) {
        label->setFont(fonts::fromForm(*control.font));
        SetFontColour(*label, control.font->colour);
    }
    // Nothing to fit in a label that is never shown.
    if (control.visible) {
        placeAutoSized(*label, TopLeftOf(control.bounds));
    } else {
        label->setGeometry(RectOf(control.bounds));
    }
    return label;
}

// The layout's widths are those of its original font; a caption that needs
// more room in the installed one gets it, to the right, where the layout
// leaves space beside every check box and radio button.
template <typename Button>
Button* MakeCaptioned(const form::Control& control, QWidget& parent) {
    auto* button = new Button(TextOf(control.caption), &parent);
    button->setGeometry(RectOf(control.bounds));
    button->resize(std::max(control.bounds.width, button->sizeHint().width()),
                   control.bounds.height);
    button->setChecked(control.checked);
    return button;
}

QObject* Make(const form::Control& control, QWidget& parent, QWidget& window,
              core::Beeper* beeper) {
    switch (control.kind) {
        case form::Kind::Label:
            return MakeLabel(control, parent);
        case form::Kind::Button: {
            auto* button = new TButton(TextOf(control.caption), &parent);
            button->setGeometry(RectOf(control.bounds));
            return button;
        }
        case form::Kind::SpeedButton: {
            auto* button = new QToolButton(&parent);
            button->setGeometry(RectOf(control.bounds));
            button->setText(TextOf(control.caption));
            button->setAutoRaise(control.flat);
            button->setFocusPolicy(Qt::NoFocus);
            return button;
        }
        case form::Kind::GroupBox: {
            auto* frame = new TGroupBox(TextOf(control.caption), &parent);
            frame->setGeometry(RectOf(control.bounds));
            return frame;
        }
        case form::Kind::RadioButton:
            return MakeCaptioned<QRadioButton>(control, parent);
        case form::Kind::CheckBox:
            return MakeCaptioned<QCheckBox>(control, parent);
        case form::Kind::SpinEdit: {
            if (beeper == nullptr) {
                throw std::logic_error("a spin edit needs a beeper");
            }
            auto* spin =
                new TSpinEdit(*beeper, control.spin.minimum, control.spin.maximum, &parent);
            spin->setGeometry(RectOf(control.bounds));
            spin->setValue(control.spin.value);
            return spin;
        }
        case form::Kind::Bevel: {
            auto* line = new QFrame(&parent);
            line->setGeometry(RectOf(control.bounds));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
        case form::Kind::ScrollingText:
            return controls::LoadScrollingText(&parent, controls::ValuesOf(control));
        case form::Kind::Image: {
            auto* image = new QLabel(&parent);
            image->setGeometry(RectOf(control.bounds));
            image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            image->setPixmap(applicationIconImage());
            return image;
        }
        case form::Kind::Timer: {
            auto* timer = new QTimer(&window);
            timer->setInterval(control.interval);
            return timer;
        }
    }
    throw std::logic_error("a control of no known kind");
}

}  // namespace

FormWidgets FormWidgets::Build(const form::Window& form, QWidget& window, core::Beeper* beeper) {
    FormWidgets widgets;
    widgets.form_ = &form;
    for (const form::Control& control : form.controls) {
        QWidget& parent =
            form::IsWindowItself(form, control.parent) ? window : *widgets.widget(control.parent);
        QObject* made = Make(control, parent, window, beeper);
        made->setObjectName(TextOf(control.name));
        if (auto* shown = qobject_cast<QWidget*>(made)) {
            // Labels have their font already, before they were fitted.
            if (control.font && control.kind != form::Kind::Label) {
                shown->setFont(fonts::fromForm(*control.font));
            }
            if (!control.hint.empty() && control.cursor != form::Cursor::HandPoint) {
                shown->setToolTip(TextOf(control.hint));
            }
            if (!control.visible) {
                shown->hide();
            }
        }
        widgets.objects_.push_back(made);
    }
    for (const form::Control& control : form.controls) {
        if (control.kind != form::Kind::SpinEdit) {
            continue;
        }
        if (const form::Control* caption = form::LabelInFrontOf(form, control)) {
            widgets.get<QLabel>(caption->name)->setBuddy(widgets.widget(control.name));
        }
    }
    return widgets;
}

QObject* FormWidgets::object(std::string_view name) const {
    if (form_ == nullptr) {
        throw std::out_of_range("no form built");
    }
    return objects_.at(form::IndexOf(*form_, name));
}

void FormWidgets::setTabOrder() const {
    QWidget* previous = nullptr;
    for (const form::Control* control : form::TabOrder(*form_)) {
        QWidget* next = widget(control->name);
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

void FormWidgets::apply(form::EnablingRule rule) const {
    for (const form::Enabling& entry : form::EnablingOf(rule)) {
        widget(entry.control)->setEnabled(entry.enabled);
    }
}

QString TextOf(const form::Text& text) {
    return QString::fromStdString(form::TextOf(text, BuildMakerData()));
}

QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

form::MakerData BuildMakerData() {
    return {.name = maker::kName,
            .year = maker::kYear,
            .webName = maker::kWebName,
            .webAddress = maker::kWebAddress,
            .email = maker::kEmail};
}

QSize ClientSizeOf(const form::Window& form) {
    return {form.clientSize.width, form.clientSize.height};
}

}  // namespace zelvar::ui
