#include "qt/ui/application_message_box.h"

#include <QMessageBox>

#include "frontend/menu_entry_boxes.h"
#include "qt/ui/application_title.h"
#include "qt/ui/modal_owner.h"

namespace zelvar::ui {

void ApplicationMessageBox::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle),
                    QString::fromStdString(text), QMessageBox::Ok, modalOwner());
    // Whatever the text holds is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    const frontend::EntryBox waiting;
    execModal(box);
}

}  // namespace zelvar::ui
