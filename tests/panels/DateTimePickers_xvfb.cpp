/*
 * Screenshot tests, run under the xcb platform, that open the QR-code property panel in English
 * with one code selected, click its date or time field and check the picker that drops down. Each
 * test checks the picker's frame height, its title text, that it fits inside the panel, and that
 * no Chinese or clipped text shows, then saves a grab of the panel as a PNG. The EnglishPanel
 * helper builds the label, its single QR child and the shown panel. Each test then sets the code's
 * format and offsets and calls showArrayProperty again, so the field is read from those values
 * before it is clicked.
 */
#include "context/MenuHelper.h"
#include "document/settings/SLQRCode.h"
#include "elements/WdQRCode.h"
#include "elements/WdTimeCalendar.h"
#include "label/WdLabel.h"
#include "panels/QrCodeDateTimeCells.h"
#include "panels/SLQrCodePropertyVC.h"
#include "panels/widgets/SLCalendarMenuView.h"
#include "panels/widgets/SLTimePickerMenuView.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct EnglishPanel {
    // The panel member is already built when this body runs. The language and style sheet are
    // switched first, and the final showArrayProperty call is what fills the panel from the
    // selected code.
    EnglishPanel(qint64 encoding, qint64 kind)
    {
        DzLanguage::setLanguage(QStringLiteral("en"));
        MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
        qApp->setStyleSheet(Theme::styleSheet());
        label = WdLabel::initWithName(QStringLiteral("Q"), QStringLiteral("S"), 60, 40, 0, 0, false);
        // MenuHelper gets only a raw pointer, and the destructor below clears it again.
        MenuHelper::shared().setEditLabel(label.get());
        SLQRCode settings;
        settings.setEncodingType(encoding);
        settings.setQrCodeType(kind);
        // The settings only seed the new child. Encoding and kind are set again on the cast code
        // just below.
        code = std::dynamic_pointer_cast<WdQRCode>(label->createChild(0x80, &settings));
        code->setEncodingType(encoding);
        code->setQrCodeType(kind);
        // Only the new code is selected, so the panel shows that one element's properties.
        label->deselectAllChildren();
        label->selectChild(code);
        // The height leaves room below the fields for the dropped-down frame, which the
        // containment checks need.
        panel.resize(234, 900);
        panel.move(0, 0);
        panel.show();
        panel.showArrayProperty(label.get());
    }
    // This body runs before the members are destroyed, so MenuHelper's pointer is cleared while
    // the label still exists.
    ~EnglishPanel() { MenuHelper::shared().setEditLabel(nullptr); }
    std::unique_ptr<WdLabel> label;
    std::shared_ptr<WdQRCode> code;
    SLQrCodePropertyVC panel;
};

} // namespace

// The calendar open under the 2D-code panel's day field, in English: the
// month, the weekday titles, the chosen day and the buttons, inside the panel.
TEST(DateTimePickersScreenshot, CalendarUnderTheQrPanel)
{
    // The exposure, grab and pixel checks need a real X display. On any other platform the test
    // stops here.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    EnglishPanel p(2, 7);
    p.code->setDateFormat(QStringLiteral("yyyy-MM-dd"));
    p.code->setDateOffset(WdTimeCalendar::storedDay(2026, 3, 5));
    // Shown again so the panel reads the format and date that were just set.
    p.panel.showArrayProperty(p.label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.panel, TestEnv::kPatienceMs));
    SLCalendarMenuView *field = p.panel.dateCell()->calendar();
    ASSERT_TRUE(UiTest::waitFor([&] { return field->isVisible(); }));
    // The click on the day field opens the calendar frame.
    QTest::mouseClick(field, Qt::LeftButton);
    QWidget *frame = field->containerView();
    ASSERT_TRUE(frame);
    // The frame grows while it opens. Waiting for its full 240 keeps the checks below from
    // measuring it halfway.
    ASSERT_TRUE(UiTest::waitFor([&] { return frame->height() == 240; }));
    // The title is year and month, with no leading zero on the month.
    EXPECT_EQ(field->calendarView()->titleText(), QStringLiteral("2026-3"));
    // The dropped-down frame must lie wholly within the panel's bounds.
    EXPECT_TRUE(p.panel.rect().contains(frame->geometry()));
    // On failure the message lists every Chinese text found, joined by semicolons.
    EXPECT_TRUE(UiTest::chineseTexts(&p.panel).isEmpty())
        << UiTest::chineseTexts(&p.panel).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(UiTest::clippedTexts(frame).isEmpty())
        << UiTest::clippedTexts(frame).join(QStringLiteral("; ")).toStdString();
    const QImage shot = p.panel.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(UiTest::screenshotPath(QStringLiteral("qrcode-panel-calendar.png"))));
    // The chosen day (5 March) is marked in the accent blue.
    LXMCalendarDayCell *chosen = field->calendarView()->dayCell(int(field->calendarView()->frontBlankCount()) + 4);
    ASSERT_TRUE(chosen->model().isSelected);
    const qreal dpr = shot.devicePixelRatio();
    // A point just inside the cell is mapped to panel coordinates, then scaled because the grab is
    // in device pixels. At ratio 2, (30, 40) reads pixel (60, 80).
    const QPoint c = chosen->mapTo(&p.panel, QPoint(2, 2)) * dpr;
    EXPECT_EQ(shot.pixelColor(c), Theme::Primary.color());
}

// The three-column time picker open under the 2D-code panel's time field.
TEST(DateTimePickersScreenshot, ThreeColumnTimePicker)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    EnglishPanel p(1, 6);
    p.code->setTimeFormat(QStringLiteral("HH:mm:ss"));
    // With the HH:mm:ss format, 14, 5 and 9 are expected to show zero-padded as "14:05:09".
    p.code->setHourOffset(14);
    p.code->setMinuteOffset(5);
    p.code->setSecondOffset(9);
    p.panel.showArrayProperty(p.label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.panel, TestEnv::kPatienceMs));
    SLTimePickerMenuView *field = p.panel.timeCell()->picker();
    ASSERT_TRUE(UiTest::waitFor([&] { return field->isVisible(); }));
    QTest::mouseClick(field, Qt::LeftButton);
    QWidget *frame = field->containerView();
    ASSERT_TRUE(frame);
    // The time frame opens to 209, and the test waits for that full height before measuring.
    ASSERT_TRUE(UiTest::waitFor([&] { return frame->height() == 209; }));
    ASSERT_TRUE(field->pickerView()->centerContentView());
    // The three-column picker is expected to be 171 wide.
    EXPECT_EQ(field->pickerView()->width(), 171);
    EXPECT_EQ(field->pickerView()->titleText(), QStringLiteral("14:05:09"));
    EXPECT_TRUE(p.panel.rect().contains(frame->geometry()));
    EXPECT_TRUE(UiTest::chineseTexts(&p.panel).isEmpty())
        << UiTest::chineseTexts(&p.panel).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(UiTest::clippedTexts(frame).isEmpty())
        << UiTest::clippedTexts(frame).join(QStringLiteral("; ")).toStdString();
    const QImage shot = p.panel.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(UiTest::screenshotPath(QStringLiteral("qrcode-panel-time-picker.png"))));
}
