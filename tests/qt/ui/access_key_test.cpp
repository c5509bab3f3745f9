// The Linux edition's access keys are Qt's own mnemonics. Alt with a letter
// presses the same control in both editions only while Qt reads a caption's
// "&" as form::AccessKeyOf does, which the Windows edition asks.
#include "form/access_key.h"

#include <gtest/gtest.h>
#include <QKeySequence>
#include <QString>

#include <string>
#include <vector>

#include "form/about_box_form.h"
#include "form/main_window_form.h"
#include "form/otazka_form.h"

namespace zelvar::ui {
namespace {

QKeySequence altWith(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    const QChar letter =
        QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())).toUpper().at(0);
    return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(letter.unicode())));
}

TEST(AccessKeys, QtsMnemonicOfEveryCaptionIsTheLetterTheFormMarks) {
    std::vector<std::string> captions = {"&OK",  "O&K",  "Zru&šiť", "&Čas",          "&a&b",
                                         "a&&b", "&&&b", "a&&&&b",  "Tom && &Jerry", "Koniec&",
                                         "&&",   "&",    ""};
    const form::MakerData maker{.name = "A & B",
                                .year = "2024",
                                .webName = "x&y",
                                .webAddress = "https://example.com/?a=1&b=2",
                                .email = "a&b@example.com"};
    for (const form::Window* window : {&form::Form1(), &form::AboutBox(), &form::Otazka()}) {
        for (const form::Control& control : window->controls) {
            captions.push_back(form::TextOf(control.caption, maker));
        }
    }
    for (const std::string& caption : captions) {
        EXPECT_EQ(QKeySequence::mnemonic(QString::fromStdString(caption)),
                  altWith(form::AccessKeyOf(caption)))
            << caption;
    }
}

}  // namespace
}  // namespace zelvar::ui
