#include "ui/exception_handler.h"

#include <QLatin1Char>
#include <QMessageBox>

#include "ui/application_title.h"
#include "ui/modal_owner.h"

namespace zelvar::ui {

QString ExceptionMessageText(const QString& message) {
    // A character beyond the Basic Multilingual Plane ends in a low surrogate,
    // which sorts after "." as the character itself does.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void HandleException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                    ExceptionMessageText(QString::fromUtf8(error.what())), QMessageBox::Ok,
                    modalOwner());
    // An error's message may quote what was read from the settings file: it
    // is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    execModal(box);
}

}  // namespace zelvar::ui
