// The main window as laid out: every control, the tab order, the window's
// own settings, and the frame's caption as the screen shows it.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>

#include "controls/scrolling_text.h"
#include "generated/maker_data.h"
#include "tests/ui/program_fixture.h"
#include "ui/link_label.h"
#include "ui/spin_edit.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ProgramTest;

// The widgets on the main window itself, not those of the dialogs and the
// tray menu, which belong to it as windows of their own.
template <class Widget>
QList<Widget*> onTheWindow(QWidget& window) {
    QList<Widget*> found;
    for (Widget* widget : window.findChildren<Widget*>()) {
        // findChildren goes down through all levels, including into dialogs. window() answers the
        // nearest enclosing window, so a dialog's controls name the dialog and drop out here.
        if (widget->window() == &window) {
            found << widget;
        }
    }
    return found;
}

struct Row {
    const char* name;
    // The full class name as inherits() compares it, with namespaces for the program's own
    // classes.
    const char* kind;
    const char* parent;
    QRect geometry;  // a label sizes itself to its text: width and height 0
    const char* caption;
};

const char* const kWebName = maker::kWebName;

// Places are relative to the parent, so a control in nested groups adds up: hodina at (56, 35) in
// GroupBox1 at (152, 13) in GroupBox at (16, 16) stands at (224, 64) on the window. Moving a group
// moves everything in it without touching the other rows.
const Row kLayout[] = {
    {"Label4", "QLabel", "Form1", {328, 248, 0, 0}, "Stav:"},
    {"Stav", "zelvar::controls::TScrollingText", "Form1", {359, 245, 74, 18}, "Neaktívne"},
    {"Label12", "QLabel", "Form1", {16, 248, 0, 0}, "Zostávajúci čas do vypnutia počítača:"},
    {"OKolko", "QLabel", "Form1", {200, 248, 0, 0}, "0h 0m 0s"},
    {"web", "QLabel", "Form1", {16, 278, 0, 0}, kWebName},
    {"SpeedButton1", "QToolButton", "Form1", {107, 274, 70, 22}, "O programe..."},
    {"Button1", "QPushButton", "Form1", {192, 272, 73, 25}, "Aktivovať"},
    {"Button2", "QPushButton", "Form1", {351, 272, 73, 25}, "Koniec"},
    {"Button3", "QPushButton", "Form1", {272, 272, 73, 25}, "Deaktivovať"},
    {"GroupBox", "QGroupBox", "Form1", {16, 16, 417, 209}, "Typ vypnutia"},
    {"Aktivovat", "QCheckBox", "Form1", {24, 183, 129, 17}, "Aktivovať po spustení"},
    {"Label5", "QLabel", "GroupBox", {24, 112, 0, 0}, "od spustenia Windows"},
    {"Bevel1", "QFrame", "GroupBox", {8, 132, 129, 2}, ""},
    {"GroupBox2", "QGroupBox", "GroupBox", {152, 86, 233, 94}, ""},
    {"Vyp1", "QRadioButton", "GroupBox", {8, 24, 137, 17}, "Vypnutie v zadaný čas"},
    {"GroupBox1", "QGroupBox", "GroupBox", {152, 13, 233, 68}, ""},
    {"Vyp2", "QRadioButton", "GroupBox", {8, 96, 129, 17}, "Vypnutie za daný čas"},
    {"Zvuk", "QCheckBox", "GroupBox", {8, 184, 121, 17}, "Gong pred vypnutím"},
    {"Tray", "QCheckBox", "GroupBox", {8, 152, 129, 17}, "Spustiť v Traybar móde"},
    {"Enter", "QCheckBox", "GroupBox", {8, 136, 105, 17}, "Potvrdiť vypnutie"},
    {"Label11", "QLabel", "GroupBox2", {16, 10, 0, 0}, "Čas od spustenia Windows:"},
    {"cas", "QLabel", "GroupBox2", {152, 10, 0, 0}, "0h 0m 0s"},
    {"Label6", "QLabel", "GroupBox2", {16, 34, 0, 0}, "Vypnúť PC po"},
    {"PoHod", "zelvar::ui::TSpinEdit", "GroupBox2", {88, 26, 57, 22}, "0"},
    {"Label9", "QLabel", "GroupBox2", {152, 34, 0, 0}, "hodine(ách)"},
    {"Label10", "QLabel", "GroupBox2", {72, 58, 0, 0}, "a"},
    {"PoMin", "zelvar::ui::TSpinEdit", "GroupBox2", {88, 52, 57, 22}, "0"},
    {"Label7", "QLabel", "GroupBox2", {152, 58, 0, 0}, "minúte(ách)"},
    {"Label8", "QLabel", "GroupBox2", {16, 74, 0, 0}, "od spustenia Windows."},
    {"Label1", "QLabel", "GroupBox1", {16, 12, 0, 0}, "Čas vypnutia Windows:"},
    {"Label2", "QLabel", "GroupBox1", {16, 44, 0, 0}, "Hodina:"},
    {"hodina", "zelvar::ui::TSpinEdit", "GroupBox1", {56, 35, 49, 22}, "0"},
    {"Label3", "QLabel", "GroupBox1", {112, 44, 0, 0}, "Minúta:"},
    {"Minuta", "zelvar::ui::TSpinEdit", "GroupBox1", {152, 35, 49, 22}, "0"},
};

// Each kind of widget keeps its text under a different call, so the first cast that succeeds
// decides. QAbstractButton covers push, tool, check and radio buttons alike; a spin box answers
// its number as text. Anything else, such as the Bevel1 line, has no caption and gives an empty
// string.
QString captionOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
        return spin->text();
    }
    if (const auto* status = qobject_cast<const controls::TScrollingText*>(widget)) {
        return status->Text();
    }
    return {};
}

// The room a control leaves for its caption, beside its own drawing.
int captionRoom(const QWidget* widget) {
    if (qobject_cast<const QCheckBox*>(widget) != nullptr ||
        qobject_cast<const QRadioButton*>(widget) != nullptr) {
        // The style decides how much the box or circle and its gap take, so it is asked for the
        // contents rectangle. It needs the widget's size, font and state, which initFrom copies
        // into the option.
        QStyleOptionButton option;
        option.initFrom(widget);
        const bool radio = qobject_cast<const QRadioButton*>(widget) != nullptr;
        return widget->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                             &option, widget)
            .width();
    }
    return widget->width();
}

class MainWindowLayout : public ProgramTest {
protected:
    // Every test begins with a started program whose main window exists but is still hidden.
    void SetUp() override { start(); }
    QWidget* find(const char* name) {
        // Answers null for an unknown name, so the callers assert before they use it.
        return form().findChild<QWidget*>(QString::fromLatin1(name));
    }
};

TEST_F(MainWindowLayout, EveryControlHasItsKindParentPlaceAndCaption) {
    for (const Row& row : kLayout) {
        SCOPED_TRACE(row.name);
        QWidget* widget = find(row.name);
        ASSERT_NE(widget, nullptr);
        // inherits() also accepts a subclass, so a control may be specialised without breaking the
        // table.
        EXPECT_TRUE(widget->inherits(row.kind)) << widget->metaObject()->className();
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        // Checked for every row, while the size checks below depend on the kind. Labels, with
        // width 0 in the table, get no size check here.
        EXPECT_EQ(widget->pos(), row.geometry.topLeft());
        if (qobject_cast<QCheckBox*>(widget) != nullptr ||
            qobject_cast<QRadioButton*>(widget) != nullptr) {
            // Wider where the font needs it, never narrower.
            EXPECT_GE(widget->width(), row.geometry.width());
            EXPECT_EQ(widget->height(), row.geometry.height());
        } else if (row.geometry.width() > 0) {
            EXPECT_EQ(widget->size(), row.geometry.size());
        }
        EXPECT_EQ(captionOf(widget), QString::fromUtf8(row.caption));
    }
}

TEST_F(MainWindowLayout, EveryTextFitsItsBox) {
    for (const Row& row : kLayout) {
        QWidget* widget = find(row.name);
        ASSERT_NE(widget, nullptr) << row.name;
        const QString caption = captionOf(widget);
        if (caption.isEmpty() || qobject_cast<QAbstractSpinBox*>(widget) != nullptr ||
            qobject_cast<controls::TScrollingText*>(widget) != nullptr) {
            continue;
        }
        const QFontMetrics metrics(widget->font());
        EXPECT_LE(metrics.horizontalAdvance(caption), captionRoom(widget)) << row.name;
        EXPECT_LE(metrics.height(), widget->height()) << row.name;
    }
    // The longest times the two displays show still fit in their frames. A
    // hidden window's displays are measured when it is shown.
    form().setText("cas", "1193h 2m 47s");
    form().setText("OKolko", "1193h 2m 47s");
    showActive();
    ASSERT_TRUE(form().cas->isVisible());
    EXPECT_LE(form().cas->geometry().right(), form().GroupBox2->contentsRect().right());
    EXPECT_LE(form().OKolko->geometry().right(), form().Label4->x());
    const auto fitsItsText = [](const QLabel* label) -> ::testing::AssertionResult {
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        // Fractional letter spacing rounds the advance; the label's own
        // measure rounds up.
        if (label->width() >= advance && label->width() <= advance + 1) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << label->objectName().toStdString() << " is "
                                             << label->width() << " wide for a text of " << advance;
    };
    EXPECT_TRUE(fitsItsText(form().cas));
    EXPECT_TRUE(fitsItsText(form().OKolko));
    // On the screen a display follows its text at once.
    form().setText("cas", "0h 0m 1s");
    form().setText("OKolko", "99h 59m 59s");
    EXPECT_TRUE(fitsItsText(form().cas));
    EXPECT_TRUE(fitsItsText(form().OKolko));
}

TEST_F(MainWindowLayout, TheWindowIsFixedWithMinimizeAndCloseOnly) {
    EXPECT_EQ(form().objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Zelvar"));
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    EXPECT_EQ(form().minimumSize(), QSize(446, 307));
    EXPECT_EQ(form().maximumSize(), QSize(446, 307));
    const Qt::WindowFlags flags = form().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_FALSE(form().isVisible()) << "created hidden";
    // QFontInfo reports the font actually in use, not the one asked for, so a machine without this
    // family fails here rather than in the text measurements.
    EXPECT_EQ(QFontInfo(form().font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(form().font().pixelSize(), 11);
}

TEST_F(MainWindowLayout, FontsOfTheTimeTheLinkAndTheFlatButton) {
    EXPECT_TRUE(form().OKolko->font().bold());
    EXPECT_TRUE(form().web->font().underline());
    EXPECT_EQ(form().web->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(form().web->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(form().SpeedButton1->autoRaise());
    // Without focus the flat button is left out of the tab round and a click on it doesn't take
    // the focus from another control.
    EXPECT_EQ(form().SpeedButton1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form().Bevel1->frameShape(), QFrame::HLine);
    EXPECT_EQ(form().Bevel1->frameShadow(), QFrame::Sunken);
}

TEST_F(MainWindowLayout, OnlyTheLinkAndEnterHaveTooltips) {
    // Takes in the widgets inside other controls too, such as the edit field of a spin box, so
    // those may not have a tooltip either.
    for (QWidget* widget : onTheWindow<QWidget>(form())) {
        if (widget == form().web) {
            EXPECT_EQ(widget->toolTip(), QString::fromUtf8(maker::kWebAddress));
        } else if (widget == form().Enter) {
            EXPECT_EQ(widget->toolTip(),
                      QString::fromUtf8("Počká 10s na stlačenie Zružiť a potom vypne."));
        } else {
            EXPECT_TRUE(widget->toolTip().isEmpty()) << widget->objectName().toStdString();
        }
    }
}

// No button is a default button: see main_window_keys_test.cpp.
TEST_F(MainWindowLayout, NoCaptionHasAnAccelerator) {
    for (QWidget* widget : onTheWindow<QWidget>(form())) {
        EXPECT_FALSE(captionOf(widget).contains(QLatin1Char('&')));
    }
}

TEST_F(MainWindowLayout, TheSpinBoxesHaveTheirRangesAndTheNamesOfTheirLabels) {
    struct Case {
        const char* name;
        int maximum;
        const char* label;
    };
    // Hours of the day end at 23 and minutes at 59, while the hours to wait go up to 99.
    const Case cases[] = {{"hodina", 23, "Hodina:"},
                          {"Minuta", 59, "Minúta:"},
                          {"PoHod", 99, "Vypnúť PC po"},
                          {"PoMin", 59, "a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* spin = form().findChild<TSpinEdit*>(QString::fromLatin1(c.name));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), c.maximum);
        // Stepping up from the maximum stays there instead of starting again at 0.
        EXPECT_FALSE(spin->wrapping());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spin);
        ASSERT_NE(accessible, nullptr);
        // A spin box has no caption of its own, so a screen reader takes the name from the label
        // tied to it. For PoMin that is just "a", the word between the two boxes.
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.label));
    }
    // The other controls announce their own captions.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form().Button1);
    EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8("Aktivovať"));
}

TEST_F(MainWindowLayout, TheStatusTextHasItsStoredValues) {
    EXPECT_EQ(form().Stav->Speed(), 80);
    EXPECT_EQ(form().Stav->EdgeFadeWidth(), 10);
    EXPECT_EQ(form().Stav->PixelJump(), 4);
}

TEST_F(MainWindowLayout, TheTimerTicksEverySecondFromTheCreation) {
    auto* timer = form().findChild<QTimer*>(QStringLiteral("Timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    // Qt's default coarse timer may be off by some five percent, which would show in a display
    // that counts seconds.
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(form().isVisible());

    // 3,723,000 ms are 3723 seconds: 3600 for the hour, 120 for two minutes, and 3 left over.
    clock.tickCount = 3'723'000;
    // Fires the timer's signal by name and runs its handlers before returning, so the test need
    // not wait a second.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(form().cas->text(), QStringLiteral("1h 2m 3s"));
}

// The focus as Tab moves it from Button1, once round the window.
std::vector<std::string> tabRound(QWidget& window, QWidget* first) {
    // Gives the round a known start. If the window isn't active there is no focus widget, and the
    // answer is an empty list.
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> order;
    QWidget* widget = QApplication::focusWidget();
    // The limit ends the walk if Tab never comes back to the first control; a full round here has
    // ten stops.
    for (int step = 0; step < 20 && widget != nullptr; ++step) {
        order.push_back(widget->objectName().toStdString());
        // Sent to the widget that has the focus, since that is where a real key press would
        // arrive.
        QTest::keyClick(widget, Qt::Key_Tab);
        widget = QApplication::focusWidget();
        // Stops before the first control is added again, so it appears once, at the front.
        if (widget == first) {
            break;
        }
    }
    (void)window;
    return order;
}

TEST_F(MainWindowLayout, TabGoesRoundTheWholeWindowSkippingDisabledControls) {
    showActive();
    using List = std::vector<std::string>;
    EXPECT_EQ(tabRound(form(), form().Button1),
              (List{"Button1", "Button2", "Button3", "Vyp1", "hodina", "Minuta", "Zvuk", "Tray",
                    "Enter", "Aktivovat"}));
    form().controller().select("Vyp2");
    EXPECT_EQ(tabRound(form(), form().Button1),
              (List{"Button1", "Button2", "Button3", "PoMin", "PoHod", "Vyp2", "Zvuk", "Tray",
                    "Enter", "Aktivovat"}));
}

// What the screen shows of a widget of the shown window.
QImage onTheScreen(QWidget& window, const QWidget& widget) {
    const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first row from `from` down in which column x is not the background.
int firstRowNotBackground(const QImage& image, int x, int from, QRgb background) {
    for (int y = from; y < image.height(); ++y) {
        if (image.pixel(x, y) != background) {
            return y;
        }
    }
    return -1;
}

TEST_F(MainWindowLayout, TheFramesCaptionSitsInItsTopBorder) {
    showActive();
    const QImage frame = onTheScreen(form(), *form().GroupBox);
    const QRgb background = frame.pixel(2, 0);
    ASSERT_EQ(background, frame.pixel(frame.width() - 10, 0));

    // The top line, read where nothing else is drawn: right of the inner frames.
    const int line = firstRowNotBackground(frame, frame.width() - 10, 0, background);
    ASSERT_GT(line, 0);
    const QRgb lineColour = frame.pixel(frame.width() - 10, line);

    // The caption: whatever is drawn above the line, and the rows it spans.
    int left = frame.width();
    int right = -1;
    for (int y = 0; y < line; ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LT(left, right) << "the caption reaches above the line";
    ASSERT_GE(left, 3);
    ASSERT_LT(right + 3, frame.width());
    const auto inked = [&](int y) {
        for (int x = left; x <= right; ++x) {
            if (frame.pixel(x, y) != background && frame.pixel(x, y) != lineColour) {
                return true;
            }
        }
        return false;
    };
    int top = line;
    while (top > 0 && inked(top - 1)) {
        --top;
    }
    int bottom = line;
    while (bottom + 1 < frame.height() && inked(bottom + 1)) {
        ++bottom;
    }
    EXPECT_GE(line - top, 2) << "the caption stands on the line, not below it";
    EXPECT_GE(bottom - line, 2) << "the caption reaches below the line, not above it";

    // The line runs up to the caption, stops under it and goes on after it.
    EXPECT_EQ(frame.pixel(left - 3, line), lineColour);
    EXPECT_EQ(frame.pixel(right + 3, line), lineColour);
    int crossed = 0;
    for (int x = left; x <= right; ++x) {
        crossed += frame.pixel(x, line) == lineColour ? 1 : 0;
    }
    // A few of the letters' smoothed edges may have the line's grey.
    EXPECT_LT(crossed, (right - left) / 8) << "the caption interrupts the line";

    // The clock-time frame inside has a top line of its own, apart from it.
    const int inner = form().GroupBox1->geometry().center().x();
    const int innerLine = firstRowNotBackground(frame, inner, line + 2, background);
    EXPECT_GE(innerLine - line, 4) << "the inner frame's line runs into the outer one's";
    EXPECT_EQ(frame.pixel(inner, line), lineColour);
}

}  // namespace
}  // namespace zelvar::ui
