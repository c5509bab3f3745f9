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
      form_(form),
      placement_(form.placement) {
    setObjectName(TextOf(form.name));
    setWindowTitle(TextOf(form.caption));
    setFont(fonts::fromForm(form.font));
    setFixedSize(ClientSizeOf(form));
    // The design position is given before the window is made, where Qt
    // takes it as the frame's (a move at the showing X11 would take as the
    // client area's); the window manager then keeps where the frame stands.
    if (placement_.first() == frontend::PlaceAtShowing::DesignPosition) {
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
    // The design position of the first showing was given at the creation.
    if (placement_.showing() == frontend::PlaceAtShowing::DesktopCentre) {
        centreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

}  // namespace zelvar::ui
