#include "ui/about_box.h"

#include <QMouseEvent>

#include "generated/maker_data.h"
#include "ui/app_icon.h"
#include "ui/button.h"
#include "ui/fonts.h"
#include "ui/label_placement.h"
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

    Label4 = new QLabel(email(), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextFormat(Qt::PlainText);
    QFont linkFont = fonts::windowFont();
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setToolTip(QStringLiteral("mailto: ") + email());
    Label4->setMouseTracking(true);
    Label4->installEventFilter(this);
    placeAutoSized(*Label4, {176, 56});
    setLinkColour(Qt::blue);

    Label5 = makeLabel(*this, QStringLiteral("Label5"), QStringLiteral("e-mail:"), {144, 56});
}

int TAboutBox::ShowModal() {
    return runModal();
}

void TAboutBox::Label4Click() {
    openLink(shell_, "mailto:" + std::string(maker::kEmail));
}

void TAboutBox::Label4MouseMove() {
    setLinkColour(Qt::black);
}

void TAboutBox::FormMouseMove() {
    setLinkColour(Qt::blue);
}

void TAboutBox::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the labels, the image and the button reach the box too, as
    // those controls do not take them; only the bare box counts.
    if (childAt(event->position().toPoint()) == nullptr) {
        FormMouseMove();
    }
    FixedDialog::mouseMoveEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label4) {
        if (event->type() == QEvent::MouseMove) {
            Label4MouseMove();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A click is a press and a release of the left button on the link.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                Label4->rect().contains(mouse->position().toPoint())) {
                Label4Click();
            }
        }
    }
    return FixedDialog::eventFilter(watched, event);
}

void TAboutBox::setLinkColour(Qt::GlobalColor colour) {
    QPalette palette = Label4->palette();
    palette.setColor(QPalette::WindowText, colour);
    Label4->setPalette(palette);
}

}  // namespace zelvar::ui
