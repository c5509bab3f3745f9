#include "qt/ui/exception_handler.h"

#include <QMessageBox>

#include "core/exception_message.h"
#include "frontend/menu_entry_boxes.h"
#include "qt/ui/application_title.h"
#include "qt/ui/modal_owner.h"

namespace zelvar::ui {

QString ExceptionMessageText(const QString& message) {
    return QString::fromStdString(core::ExceptionMessageText(message.toStdString()));
}

void HandleException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                    ExceptionMessageText(QString::fromUtf8(error.what())), QMessageBox::Ok,
                    modalOwner());
    // An error's message may quote what was read from the settings file: it
    // is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    const frontend::EntryBox waiting;
    execModal(box);
}

}  // namespace zelvar::ui
