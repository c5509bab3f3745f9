#include "qt/ui/form_widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "form/caption_width.h"
#include "form/fitted_box.h"
#include "form/lookup.h"
#include "form/stacking.h"
#include "form/tab_stops.h"
#include "frontend/control_keys.h"
#include "generated/maker_data.h"
#include "qt/controls/color.h"
#include "qt/controls/scrolling_text.h"
#include "qt/controls/scrolling_text_loader.h"
#include "qt/ui/app_icon.h"
#include "qt/ui/button.h"
#include "qt/ui/fonts.h"
#include "qt/ui/group_box.h"
#include "qt/ui/key_press.h"
#include "qt/ui/link_label.h"
#include "qt/ui/spin_edit.h"

namespace zelvar::ui {

namespace {

QRect RectOf(const form::Bounds& bounds) {
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

void SetFontColour(QWidget& widget, form::TColor colour) {
    if (colour == form::clWindowText) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QColor(controls::Resolve(colour, palette)));
    widget.setPalette(palette);
}

// The place the form gives a control whose caption the widget has
// measured in the installed font.
QRect FittedRectOf(const form::Control& control, QSize text, int markRoom = 0) {
    return RectOf(form::FittedBox(control, control.bounds, {text.width(), text.height()},
                                  form::kDesignDpi, markRoom));
}

void FitLabel(const form::Control& control, QLabel& label) {
    label.setGeometry(FittedRectOf(control, label.sizeHint()));
}

// Fits a label that sizes itself to its text each time it is shown, since
// its text may have been set while it was hidden (see FormWidgets::setText).
class FitWhenShown : public QObject {
public:
    FitWhenShown(const form::Control& control, QLabel& label)
        : QObject(&label), control_(control), label_(label) {
        label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &label_ && event->type() == QEvent::Show) {
            FitLabel(control_, label_);
        }
        return false;
    }

private:
    const form::Control& control_;
    QLabel& label_;
};

QLabel* MakeLabel(const form::Window& form, const form::Control& control, QWidget& parent) {
    if (form::IsLink(control)) {
        auto* link = new LinkLabel(form, control, &parent);
        link->setGeometry(FittedRectOf(control, link->sizeHint()));
        return link;
    }
    auto* label = new QLabel(TextOf(control.caption), &parent);
    label->setTextFormat(Qt::PlainText);
    if (control.font) {
        label->setFont(fonts::fromForm(*control.font));
        SetFontColour(*label, control.font->colour);
    }
    FitLabel(control, *label);
    if (form::SizesToItsText(control)) {
        new FitWhenShown(control, *label);
    }
    return label;
}

// The layout's widths are those of its original font; a caption that needs
// more room in the installed one gets it, to the right, as the form gives
// it. The style's mark, with the margins around the caption, takes what the
// size it asks for leaves beside the text.
template <typename Button>
Button* MakeCaptioned(const form::Control& control, QWidget& parent) {
    auto* button = new Button(TextOf(control.caption), &parent);
    const int caption = button->fontMetrics().horizontalAdvance(button->text());
    button->setGeometry(FittedRectOf(control, {caption, control.bounds.height},
                                     button->sizeHint().width() - caption));
    button->setChecked(control.checked);
    return button;
}

// A radio button's keys as the form has them: only the selected button of a
// group is a Tab stop, and the arrows move round the group to the next one
// and select it (Qt's own move to the nearest button the arrow points at
// stops at the last).
class RadioKeys : public QObject {
public:
    RadioKeys(const form::Window& form, const form::Control& control, QRadioButton& radio)
        : QObject(&radio), form_(form), control_(control), radio_(radio) {
        followSelection(radio.isChecked());
        connect(&radio, &QRadioButton::toggled, this,
                [this](bool checked) { followSelection(checked); });
        radio.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &radio_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const frontend::KeyAction action = frontend::ActionOf(
            form::Kind::RadioButton, KeyPressOf(*static_cast<QKeyEvent*>(event)));
        if (action != frontend::KeyAction::SelectNext &&
            action != frontend::KeyAction::SelectPrevious) {
            return false;
        }
        const bool forward = action == frontend::KeyAction::SelectNext;
        const form::Control* target =
            form::ArrowTarget(form_, control_, forward, [this](const form::Control& other) {
                const QWidget* button = sibling(other);
                return button != nullptr && button->isEnabled() && !button->isHidden();
            });
        if (target != nullptr) {
            QRadioButton* next = sibling(*target);
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            next->click();
        }
        return true;
    }

private:
    void followSelection(bool checked) {
        radio_.setFocusPolicy(form::IsTabStop(control_, checked) ? Qt::StrongFocus
                                                                 : Qt::ClickFocus);
    }
    QRadioButton* sibling(const form::Control& other) const {
        return radio_.parentWidget()->findChild<QRadioButton*>(TextOf(other.name),
                                                               Qt::FindDirectChildrenOnly);
    }

    const form::Window& form_;
    const form::Control& control_;
    QRadioButton& radio_;
};

QObject* Make(const form::Window& form, const form::Control& control, QWidget& parent,
              QWidget& window, core::Beeper* beeper) {
    switch (control.kind) {
        case form::Kind::Label:
            return MakeLabel(form, control, parent);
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
            auto* spin = new TSpinEdit(*beeper, control.spin, &parent);
            spin->setGeometry(RectOf(control.bounds));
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
        QObject* made = Make(form, control, parent, window, beeper);
        made->setObjectName(TextOf(control.name));
        if (auto* shown = qobject_cast<QWidget*>(made)) {
            // Labels have their font already, before they were fitted.
            if (control.font && control.kind != form::Kind::Label) {
                shown->setFont(fonts::fromForm(*control.font));
            }
            // A link shows its own.
            if (!control.hint.empty() && !form::IsLink(control)) {
                shown->setToolTip(TextOf(control.hint));
            }
            if (!control.visible) {
                shown->hide();
            }
            if (!form::TakesFocus(control.kind)) {
                shown->setFocusPolicy(Qt::NoFocus);
            }
        }
        if (auto* radio = qobject_cast<QRadioButton*>(made)) {
            new RadioKeys(form, control, *radio);
        }
        widgets.objects_.push_back(made);
    }
    // Where controls overlap, the one the form puts on top is drawn over
    // the other: each raised in turn, from the bottom of the pile up.
    for (const form::Control* control : form::StackingOrder(form)) {
        widgets.widget(control->name)->raise();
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

std::string FormWidgets::text(std::string_view name) const {
    if (auto* label = qobject_cast<QLabel*>(object(name))) {
        return label->text().toStdString();
    }
    return get<controls::TScrollingText>(name)->Text().toStdString();
}

void FormWidgets::setText(std::string_view name, const std::string& text) const {
    const QString shown = QString::fromStdString(text);
    auto* label = qobject_cast<QLabel*>(object(name));
    if (label == nullptr) {
        get<controls::TScrollingText>(name)->setText(shown);
        return;
    }
    label->setText(shown);
    // Measuring a text lays it out, which would be most of what the program
    // does each second while it sits hidden in the tray: a hidden label is
    // measured when it is shown.
    const form::Control& control = form::ControlNamed(*form_, name);
    if (form::SizesToItsText(control) && label->isVisible()) {
        FitLabel(control, *label);
    }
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
