/*
 * Builds a label holding one 2D-code child whose settings type is 4, fills only some of its vCard
 * fields, and shows the property panel on a real X server. It waits until the panel's shown
 * content cell is its vCard cell, then checks that marks appear on the empty last-name and e-mail
 * rows and not on the filled name row. It also checks that no text is clipped or left in Chinese.
 * A grab of the panel is saved as a screenshot and then examined pixel by pixel for the marks'
 * position, text and colour, and for the ink in the filled name box.
 */
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLQRCode.h"
#include "elements/WdQRCode.h"
#include "panels/QrCodePropertyCells.h"
#include "panels/SLQrCodePropertyVC.h"
#include "panels/widgets/PropertyTextView.h"
#include "support/UiTest.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

// The 2D-code panel on a real X server, showing a vCard code whose last
// name and e-mail are missing: the rows with their counters and marks,
// whole, in English and where a user sees them.
TEST(QrCodePanelScreenshot, VcardRows)
{
    // The pixel checks need a real X server, so on any other platform the test stops here.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    DzLanguage::setLanguage(QStringLiteral("en"));
    qApp->setStyleSheet(Theme::styleSheet());
    auto label = WdLabel::initWithName(QStringLiteral("Q"), QStringLiteral("S"), 60, 40, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    // The guard clears the shared edit label on every exit from the test, including early ASSERT
    // returns, so no later test sees a pointer to this destroyed label.
    auto restore = qScopeGuard([] { MenuHelper::shared().setEditLabel(nullptr); });
    SLQRCode settings;
    settings.setQrCodeType(4);
    // The dynamic cast yields null when the created child is not a WdQRCode, and the ASSERT below
    // stops the test in that case.
    auto q = std::dynamic_pointer_cast<WdQRCode>(label->createChild(0x80, &settings));
    ASSERT_TRUE(q);
    q->setQrCodeType(4);
    q->setVcardName(QStringLiteral("Wei"));
    q->setVcardCompany(QStringLiteral("Tabrino"));
    q->setVcardPhone(QStringLiteral("13800138000"));
    // No last name is ever set, and this e-mail is also expected to be marked, which gives the two
    // marks checked below.
    q->setVcardEmail(QStringLiteral("wei@example"));
    q->setVcardAddress(QStringLiteral("1 Harbour Road, Shanghai"));
    SLQrCodePropertyVC panel;
    // The panel is given the right bar's 234-pixel width, and enough height to hold every row, so
    // the clipping check sees the rows whole.
    panel.resize(234, 960);
    panel.move(0, 0);
    panel.show();
    panel.showArrayProperty(label.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestEnv::kPatienceMs));
    // The panel may switch its content cell only after events are processed, so the test polls
    // rather than checking once.
    ASSERT_TRUE(UiTest::waitFor([&] { return panel.shownContentCell() == panel.vcardCell(); }));
    QrContentCell *rows = panel.vcardCell();
    EXPECT_TRUE(rows->isMarkShown(QStringLiteral("VcardLastName")));
    EXPECT_TRUE(rows->isMarkShown(QStringLiteral("VcardEmail")));
    EXPECT_FALSE(rows->isMarkShown(QStringLiteral("VcardName")));
    // On failure, the message joins the offending texts so the log names them.
    EXPECT_TRUE(UiTest::clippedTexts(&panel).isEmpty()) << UiTest::clippedTexts(&panel).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(UiTest::chineseTexts(&panel).isEmpty()) << UiTest::chineseTexts(&panel).join(QStringLiteral("; ")).toStdString();

    const QImage shot = panel.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(UiTest::screenshotPath(QStringLiteral("qrcode-panel-vcard.png"))));
    // Widget geometry is in logical units, but the grabbed image is in device pixels. For example,
    // at a ratio of 2, a 30x10 label at (12, 100) becomes the image rectangle (24, 200) of size
    // 60x20.
    const qreal dpr = shot.devicePixelRatio();
    const auto pixels = [&](QWidget *w) {
        const QRect r(w->mapTo(&panel, QPoint(0, 0)), w->size());
        return QRect(QPoint(int(r.x() * dpr), int(r.y() * dpr)), r.size() * dpr);
    };
    const QColor alert = Theme::Alert.color();
    // A colour counts as the warning colour when each channel lies within 40 of the theme's Alert
    // colour, which allows for antialiased text edges.
    const auto isAlert = [&](QColor c) {
        return std::abs(c.red() - alert.red()) < 40 && std::abs(c.green() - alert.green()) < 40
               && std::abs(c.blue() - alert.blue()) < 40;
    };
    // Each mark sits inside the panel under its own box, reads "Invalid
    // data" and is drawn in the warning colour.
    for (const QString &key : {QStringLiteral("VcardLastName"), QStringLiteral("VcardEmail")}) {
        auto *mark = rows->findChild<QWidget *>(QStringLiteral("qrMark_") + key);
        ASSERT_NE(mark, nullptr) << key.toStdString();
        const QRect at(mark->mapTo(&panel, QPoint(0, 0)), mark->size());
        EXPECT_TRUE(panel.rect().contains(at)) << key.toStdString();
        PropertyTextView *box = rows->box(key);
        ASSERT_NE(box, nullptr);
        // The mark's top must be at or below the bottom edge of its own box, mapped into panel
        // coordinates.
        EXPECT_GE(at.top(), box->mapTo(&panel, QPoint(0, box->height())).y()) << key.toStdString();
        auto *text = mark->findChild<QLabel *>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), QStringLiteral("Invalid data"));
        // More than 20 warning-coloured pixels inside the label's area show that the text is
        // actually drawn in that colour.
        EXPECT_GT(UiTest::countPixels(shot, pixels(text), isAlert), 20) << key.toStdString();
    }
    // The filled boxes show their text: ink on the box's background.
    PropertyTextView *name = rows->box(QStringLiteral("VcardName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->toPlainText(), QStringLiteral("Wei"));
    const QImage nameShot = name->viewport()->grab().toImage();
    // The background is sampled 3 pixels in from the bottom-right corner of the viewport. More
    // than 10 pixels differing in lightness by over 60 count as visible text.
    const QColor ground = nameShot.pixelColor(nameShot.width() - 3, nameShot.height() - 3);
    EXPECT_GT(UiTest::countPixels(nameShot, nameShot.rect(), [&](QColor c) { return std::abs(c.lightness() - ground.lightness()) > 60; }),
              10);
}
