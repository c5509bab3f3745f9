#include "ui/error_box.h"

#include "ui/centre_on_screen.h"

namespace zelvar::ui {

namespace {

// A message box knows its size only once it is being shown.
class CentredMessageBox : public QMessageBox {
  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centreOnScreen(*this);
    }
};

}  // namespace

std::unique_ptr<QMessageBox> makeErrorBox() {
    auto box = std::make_unique<CentredMessageBox>();
    box->setWindowTitle(QStringLiteral("Error"));
    box->setIcon(QMessageBox::Critical);
    box->setText(QStringLiteral("Nastala chyba "));
    box->setTextFormat(Qt::PlainText);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    return box;
}

void showErrorBox() {
    makeErrorBox()->exec();
}

}  // namespace zelvar::ui
