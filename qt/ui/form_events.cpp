#include "qt/ui/form_events.h"

#include <QAbstractButton>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>

#include "form/lookup.h"
#include "qt/ui/link_label.h"

namespace zelvar::ui {

void ConnectEvents(const form::Window& form, const FormWidgets& widgets, QObject& context,
                   const EventHandling& handle) {
    for (const form::EventHandler& wired : form::EventHandlersOf(form)) {
        if (form::FindControl(form, wired.control) == nullptr) {
            continue;
        }
        const auto forward = [handle, wired] { handle(wired.control, wired.event); };
        QObject* source = widgets.object(wired.control);
        switch (wired.event) {
            case form::Event::Click:
                if (auto* link = qobject_cast<LinkLabel*>(source)) {
                    QObject::connect(link, &LinkLabel::clicked, &context, forward);
                } else {
                    QObject::connect(widgets.get<QAbstractButton>(wired.control),
                                     &QAbstractButton::clicked, &context, forward);
                }
                break;
            case form::Event::Select:
                // Only the user's choice (a click, its key, the arrows), as on
                // Windows: a check the program makes itself is no choice, and
                // whether the choice changed the selection is the controller's.
                QObject::connect(widgets.get<QRadioButton>(wired.control), &QRadioButton::clicked,
                                 &context, forward);
                break;
            case form::Event::MouseMove:
                QObject::connect(widgets.get<LinkLabel>(wired.control), &LinkLabel::mouseMoved,
                                 &context, forward);
                break;
            case form::Event::Timer:
                QObject::connect(widgets.get<QTimer>(wired.control), &QTimer::timeout, &context,
                                 forward);
                break;
            case form::Event::Create:
            case form::Event::Show:
            case form::Event::Close:
            case form::Event::DblClick:
                break;
        }
    }
}

void EndWaitWithModalResults(const form::Window& form, const FormWidgets& widgets,
                             QDialog& dialog) {
    for (const form::Control& control : form.controls) {
        if (control.kind != form::Kind::Button || control.modalResult == form::ModalResult::None) {
            continue;
        }
        const int result =
            control.modalResult == form::ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected;
        QObject::connect(widgets.get<QAbstractButton>(control.name), &QAbstractButton::clicked,
                         &dialog, [&dialog, result] { dialog.done(result); });
    }
}

void StartTimers(const form::Window& form, const FormWidgets& widgets) {
    for (const form::Control& control : form.controls) {
        if (control.kind == form::Kind::Timer) {
            widgets.get<QTimer>(control.name)->start();
        }
    }
}

}  // namespace zelvar::ui
