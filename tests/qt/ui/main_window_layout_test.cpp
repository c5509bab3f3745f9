// The main window as laid out: every control, the tab order, the window's
// own settings, and the frame's caption as the screen shows it.
#include <gmock/gmock.h>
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

#include <string>
#include <vector>

#include "form/caption_width.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "generated/maker_data.h"
#include "qt/controls/scrolling_text.h"
#include "qt/ui/form_widgets.h"
#include "qt/ui/link_label.h"
#include "qt/ui/spin_edit.h"
#include "tests/qt/ui/program_fixture.h"
#include "tests/support/overlapping_controls.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ProgramTest;

// The widgets on the main window itself, not those of the dialogs and the
// tray menu, which belong to it as windows of their own.
template <class Widget>
QList<Widget*> onTheWindow(QWidget& window) {
    QList<Widget*> found;
    for (Widget* widget : window.findChildren<Widget*>()) {
        if (widget->window() == &window) {
            found << widget;
        }
    }
    return found;
}

// The Qt class each kind of the form's controls is made as.
const char* ClassOf(const form::Control& control) {
    switch (control.kind) {
        case form::Kind::Label:
            return form::IsLink(control) ? "zelvar::ui::LinkLabel" : "QLabel";
        case form::Kind::Button:
            return "QPushButton";
        case form::Kind::SpeedButton:
            return "QToolButton";
        case form::Kind::GroupBox:
            return "QGroupBox";
        case form::Kind::RadioButton:
            return "QRadioButton";
        case form::Kind::CheckBox:
            return "QCheckBox";
        case form::Kind::SpinEdit:
            return "zelvar::ui::TSpinEdit";
        case form::Kind::Bevel:
            return "QFrame";
        case form::Kind::ScrollingText:
            return "zelvar::controls::TScrollingText";
        case form::Kind::Image:
            return "QLabel";
        case form::Kind::Timer:
            return "QTimer";
    }
    return "";
}

// The controls of the main window's form that have an area on it.
std::vector<const form::Control*> visualControls() {
    std::vector<const form::Control*> controls;
    for (const form::Control& control : form::Form1().controls) {
        if (form::IsVisual(control.kind)) {
            controls.push_back(&control);
        }
    }
    return controls;
}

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
    void SetUp() override { start(); }
    QWidget* find(std::string_view name) { return form().findChild<QWidget*>(TextOf(name)); }
};

TEST_F(MainWindowLayout, EveryControlHasItsKindParentPlaceAndCaption) {
    for (const form::Control* control : visualControls()) {
        SCOPED_TRACE(std::string(control->name));
        QWidget* widget = find(control->name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(ClassOf(*control))) << widget->metaObject()->className();
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), TextOf(control->parent));
        const form::Bounds& bounds = control->bounds;
        EXPECT_EQ(widget->pos(), QPoint(bounds.left, bounds.top));
        if (form::HasMark(control->kind)) {
            // As wide as the style asks for the caption beside its mark, where
            // that is wider than the layout, never narrower.
            const int caption = widget->fontMetrics().horizontalAdvance(captionOf(widget));
            EXPECT_EQ(widget->width(), form::WidthForCaption(*control, caption, form::kDesignDpi,
                                                             widget->sizeHint().width() - caption));
            EXPECT_GE(widget->width(), bounds.width);
            EXPECT_EQ(widget->height(), bounds.height);
        } else if (form::SizesToItsText(*control)) {
            EXPECT_EQ(widget->size(), widget->sizeHint());
        } else {
            EXPECT_EQ(widget->size(), QSize(bounds.width, bounds.height));
        }
        EXPECT_EQ(captionOf(widget), TextOf(control->caption));
    }
}

TEST_F(MainWindowLayout, EveryTextFitsItsBox) {
    for (const form::Control* control : visualControls()) {
        QWidget* widget = find(control->name);
        ASSERT_NE(widget, nullptr) << control->name;
        const QString caption = captionOf(widget);
        if (caption.isEmpty() || qobject_cast<QAbstractSpinBox*>(widget) != nullptr ||
            qobject_cast<controls::TScrollingText*>(widget) != nullptr) {
            continue;
        }
        const QFontMetrics metrics(widget->font());
        EXPECT_LE(metrics.horizontalAdvance(caption), captionRoom(widget)) << control->name;
        EXPECT_LE(metrics.height(), widget->height()) << control->name;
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
    const form::Window& laidOut = form::Form1();
    EXPECT_EQ(form().objectName(), TextOf(laidOut.name));
    EXPECT_EQ(form().windowTitle(), TextOf(laidOut.caption));
    const QSize client(laidOut.clientSize.width, laidOut.clientSize.height);
    EXPECT_EQ(form().minimumSize(), client);
    EXPECT_EQ(form().maximumSize(), client);
    const Qt::WindowFlags flags = form().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_FALSE(form().isVisible()) << "created hidden";
    EXPECT_EQ(QFontInfo(form().font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(form().font().pixelSize(), -laidOut.font.height);
}

TEST_F(MainWindowLayout, FontsOfTheTimeTheLinkAndTheFlatButton) {
    EXPECT_TRUE(form().OKolko->font().bold());
    EXPECT_TRUE(form().web->font().underline());
    EXPECT_EQ(form().web->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(form().web->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(form().SpeedButton1->autoRaise());
    EXPECT_EQ(form().SpeedButton1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form().Bevel1->frameShape(), QFrame::HLine);
    EXPECT_EQ(form().Bevel1->frameShadow(), QFrame::Sunken);
}

TEST_F(MainWindowLayout, OnlyTheLinkAndEnterHaveTooltips) {
    for (QWidget* widget : onTheWindow<QWidget>(form())) {
        const form::Control* laidOut =
            form::FindControl(form::Form1(), widget->objectName().toStdString());
        if (widget == form().web) {
            // The link's tip is the address it opens, which the build knows.
            EXPECT_EQ(widget->toolTip(), QString::fromUtf8(maker::kWebAddress));
        } else if (laidOut != nullptr && !TextOf(laidOut->hint).isEmpty()) {
            EXPECT_EQ(widget, form().Enter) << "only Enter has a tip of its own";
            EXPECT_EQ(widget->toolTip(), TextOf(laidOut->hint));
        } else {
            EXPECT_TRUE(widget->toolTip().isEmpty()) << widget->objectName().toStdString();
        }
    }
    EXPECT_FALSE(form().Enter->toolTip().isEmpty());
}

// No button is a default button: see main_window_keys_test.cpp.
TEST_F(MainWindowLayout, NoCaptionHasAnAccelerator) {
    for (QWidget* widget : onTheWindow<QWidget>(form())) {
        EXPECT_FALSE(captionOf(widget).contains(QLatin1Char('&')));
    }
}

TEST_F(MainWindowLayout, TheSpinBoxesHaveTheirRangesAndTheNamesOfTheirLabels) {
    int spins = 0;
    for (const form::Control& laidOut : form::Form1().controls) {
        if (laidOut.kind != form::Kind::SpinEdit) {
            continue;
        }
        ++spins;
        SCOPED_TRACE(std::string(laidOut.name));
        auto* spin = form().findChild<TSpinEdit*>(TextOf(laidOut.name));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->minimum(), laidOut.spin.minimum);
        EXPECT_EQ(spin->maximum(), laidOut.spin.maximum);
        EXPECT_FALSE(spin->wrapping());
        const form::Control* label = form::LabelInFrontOf(form::Form1(), laidOut);
        ASSERT_NE(label, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spin);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), TextOf(label->caption));
    }
    EXPECT_EQ(spins, 4) << "hodina, Minuta, PoHod, PoMin";
    // The other controls announce their own captions.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form().Button1);
    EXPECT_EQ(button->text(QAccessible::Name),
              TextOf(form::ControlNamed(form::Form1(), "Button1").caption));
}

TEST_F(MainWindowLayout, TheStatusTextHasItsStoredValues) {
    const form::ScrollingTextValues& stored = form::ControlNamed(form::Form1(), "Stav").scrolling;
    ASSERT_TRUE(stored.Speed && stored.EdgeFadeWidth && stored.PixelJump);
    EXPECT_EQ(form().Stav->Speed(), *stored.Speed);
    EXPECT_EQ(form().Stav->EdgeFadeWidth(), *stored.EdgeFadeWidth);
    EXPECT_EQ(form().Stav->PixelJump(), *stored.PixelJump);
}

TEST_F(MainWindowLayout, TheTimerTicksEverySecondFromTheCreation) {
    auto* timer = form().findChild<QTimer*>(QStringLiteral("Timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), form::ControlNamed(form::Form1(), "Timer").interval);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(form().isVisible());

    clock.tickCount = 3'723'000;
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    // The hidden window's label takes the tick's text when it is shown.
    showActive();
    EXPECT_EQ(form().cas->text(), QStringLiteral("1h 2m 3s"));
}

// The focus as Tab moves it from Button1, once round the window.
std::vector<std::string> tabRound(QWidget& window, QWidget* first) {
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> order;
    QWidget* widget = QApplication::focusWidget();
    for (int step = 0; step < 20 && widget != nullptr; ++step) {
        order.push_back(widget->objectName().toStdString());
        QTest::keyClick(widget, Qt::Key_Tab);
        widget = QApplication::focusWidget();
        if (widget == first) {
            break;
        }
    }
    (void)window;
    return order;
}

// The form's tab order of the controls that can take the focus now: the
// enabled ones, of a radio group only the selected button.
std::vector<std::string> tabOrderNow(QWidget& window) {
    std::vector<std::string> order;
    for (const form::Control* control : form::TabOrder(form::Form1())) {
        auto* widget = window.findChild<QWidget*>(TextOf(control->name));
        const auto* radio = qobject_cast<const QRadioButton*>(widget);
        if (widget != nullptr && widget->isEnabled() && (radio == nullptr || radio->isChecked())) {
            order.emplace_back(control->name);
        }
    }
    return order;
}

TEST_F(MainWindowLayout, TabGoesRoundTheWholeWindowSkippingDisabledControls) {
    showActive();
    using List = std::vector<std::string>;
    // A first run, in the clock-time mode: the uptime inputs are disabled.
    const List clockTime = tabOrderNow(form());
    EXPECT_THAT(clockTime, ::testing::Contains("hodina"));
    EXPECT_THAT(clockTime, ::testing::Not(::testing::Contains("PoHod")));
    EXPECT_EQ(tabRound(form(), form().Button1), clockTime);
    form().controller().select("Vyp2");
    const List uptime = tabOrderNow(form());
    EXPECT_THAT(uptime, ::testing::Contains("PoHod"));
    EXPECT_THAT(uptime, ::testing::Not(::testing::Contains("hodina")));
    EXPECT_EQ(tabRound(form(), form().Button1), uptime);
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

// A colour no control of the window is drawn in.
QColor fill(int index) {
    return QColor::fromHsv((index * 97) % 360, 255, 200);
}

// Where two controls overlap, the one the form puts on top is drawn over the
// other: each filled with a colour of its own, the screen shows the upper
// one's colour in the rows they share and nothing of the lower one's.
TEST_F(MainWindowLayout, WhereControlsOverlapTheUpperOneOfTheFormIsDrawnOverTheOther) {
    showActive();
    const auto areaOf = [&](const form::Control* control) {
        const QWidget* widget = find(control->name);
        return QRect(widget->mapTo(&form(), QPoint(0, 0)), widget->size());
    };
    const auto overlaps = test_overlaps::OverlappingControls(
        form::Form1(), [&](const form::Control& lower, const form::Control& upper) {
            return areaOf(&lower).intersects(areaOf(&upper));
        });
    const std::vector<std::string> names = test_overlaps::NamesOf(overlaps);
    // The layout's overlap.
    ASSERT_THAT(names, ::testing::IsSupersetOf({"Tray/Aktivovat", "GroupBox/Aktivovat"}));

    for (std::size_t index = 0; index < overlaps.size(); ++index) {
        const auto& overlap = overlaps[index];
        SCOPED_TRACE(names[index]);
        const QColor lowerColour = fill(2 * static_cast<int>(index));
        const QColor upperColour = fill(2 * static_cast<int>(index) + 1);
        std::vector<std::pair<QWidget*, QPalette>> painted;
        for (const auto& [control, colour] :
             {std::pair{overlap.lower, lowerColour}, {overlap.upper, upperColour}}) {
            QWidget* widget = find(control->name);
            painted.emplace_back(widget, widget->palette());
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, colour);
            palette.setColor(QPalette::Button, colour);
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
        }
        form().repaint();
        const QRect shared = areaOf(overlap.lower).intersected(areaOf(overlap.upper));
        const QImage shown = form()
                                 .screen()
                                 ->grabWindow(form().winId(), shared.x(), shared.y(),
                                              shared.width(), shared.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        int upperPixels = 0;
        int lowerPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                upperPixels += shown.pixel(x, y) == upperColour.rgb() ? 1 : 0;
                lowerPixels += shown.pixel(x, y) == lowerColour.rgb() ? 1 : 0;
            }
        }
        EXPECT_GT(upperPixels, 0);
        EXPECT_EQ(lowerPixels, 0) << "of " << shown.width() << " x " << shown.height();
        for (auto& [widget, palette] : painted) {
            widget->setAutoFillBackground(false);
            widget->setPalette(palette);
        }
    }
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
