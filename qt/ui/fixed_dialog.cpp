#include "qt/ui/fixed_dialog.h"

#include <QKeyEvent>

#include "frontend/control_keys.h"
#include "frontend/modal_showing.h"
#include "qt/ui/centre_on_screen.h"
#include "qt/ui/fonts.h"
#include "qt/ui/form_widgets.h"
#include "qt/ui/key_press.h"
#include "qt/ui/modal_owner.h"

namespace zelvar::ui {

FixedDialog::FixedDialog(const form::Window& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(form) {
    setObjectName(TextOf(form.name));
    setWindowTitle(TextOf(form.caption));
    setFont(fonts::fromForm(form.font));
    setFixedSize(ClientSizeOf(form));
    // Given before the window is made, Qt takes the place as the frame's;
    // the window manager keeps it for every later showing.
    if (form.placement == form::Placement::Designed) {
        const form::Point place = form.designPosition.value_or(form::Point{});
        move(place.x, place.y);
    }
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

int FixedDialog::runModal() {
    return frontend::ShowModal([this] { return isVisible(); }, [this] { return execModal(*this); },
                               [this] { hide(); });
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (frontend::DialogActionOf(KeyPressOf(*event)) == frontend::KeyAction::Ignore) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::showEvent(QShowEvent* event) {
    // Before the window is mapped, so that it appears in its place.
    if (form_.placement == form::Placement::DesktopCenter) {
        centreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

}  // namespace zelvar::ui
