#include "qt/ui/error_box.h"

#include "qt/ui/centre_on_screen.h"
#include "qt/ui/modal_owner.h"

namespace zelvar::ui {

namespace {

// A message box knows its size only once it is being shown.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centreOnScreen(*this);
    }
};

}  // namespace

std::unique_ptr<QMessageBox> makeErrorBox() {
    auto box = std::make_unique<CentredMessageBox>(modalOwner());
    box->setWindowTitle(QStringLiteral("Error"));
    box->setIcon(QMessageBox::Critical);
    box->setText(QStringLiteral("Nastala chyba "));
    box->setTextFormat(Qt::PlainText);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    return box;
}

void showErrorBox() {
    execModal(*makeErrorBox());
}

}  // namespace zelvar::ui
