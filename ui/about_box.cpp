#include "ui/about_box.h"

#include <QMouseEvent>

#include "generated/maker_data.h"
#include "ui/app_icon.h"
#include "ui/button.h"
#include "ui/exception_handler.h"
#include "ui/fonts.h"
#include "ui/label_placement.h"
#include "ui/link_label.h"
#include "ui/open_link.h"

namespace zelvar::ui {

namespace {

QString makerLine() {
    return QStringLiteral("© %1 %2").arg(QString::fromUtf8(maker::kYear),
                                         QString::fromUtf8(maker::kName));
}

QString email() {
    return QString::fromUtf8(maker::kEmail);
}

}  // namespace

TAboutBox::TAboutBox(core::Shell& shell, QWidget* parent)
    : FixedDialog(QSize(270, 87), parent), shell_(shell) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programe"));
    setFont(fonts::windowFont());
    setMouseTracking(true);
    move(310, 235);

    Button1 = new TButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(176, 8, 75, 25);
    // Pressing it by click, Enter, Space or Alt+O ends the wait with the OK
    // result; Escape is no key of it.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    Label1 = makeLabel(*this, QStringLiteral("Label1"), QStringLiteral("Zelvar 2.1"), {64, 8});
    Label2 = makeLabel(*this, QStringLiteral("Label2"), makerLine(), {8, 56});

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 41, 41);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(applicationIconImage());

    Label3 =
        makeLabel(*this, QStringLiteral("Label3"), QStringLiteral("pre Win 95/98/Me"), {64, 24});

    Label4 =
        new LinkLabel(email(), fonts::windowFont(), QStringLiteral("mailto: ") + email(), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    placeAutoSized(*Label4, {176, 56});
    connect(Label4, &LinkLabel::mouseMoved, this, [this] { Label4MouseMove(); });
    connect(Label4, &LinkLabel::clicked, this, Guarded([this] { Label4Click(); }));

    Label5 = makeLabel(*this, QStringLiteral("Label5"), QStringLiteral("e-mail:"), {144, 56});
}

int TAboutBox::ShowModal() {
    return runModal();
}

void TAboutBox::Label4Click() {
    openLink(shell_, "mailto:" + std::string(maker::kEmail));
}

void TAboutBox::Label4MouseMove() {
    Label4->setColour(Qt::black);
}

void TAboutBox::FormMouseMove() {
    Label4->setColour(Qt::blue);
}

void TAboutBox::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the labels, the image and the button reach the box too, as
    // those controls do not take them; only the bare box counts.
    if (childAt(event->position().toPoint()) == nullptr) {
        FormMouseMove();
    }
    FixedDialog::mouseMoveEvent(event);
}

}  // namespace zelvar::ui
