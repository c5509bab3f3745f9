#include "ui/application_message_box.h"

#include <QMessageBox>

#include "ui/application_title.h"

namespace zelvar::ui {

void ApplicationMessageBox::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace zelvar::ui
