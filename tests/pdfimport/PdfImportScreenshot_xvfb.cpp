/*
 * Grabs screenshots of the PDF import style step and the label property panel on a real X server.
 * The style step is shown in English, German and Simplified Chinese, with checks on its background
 * colour and on whether its paper captions fit. The property panel is then shown with a 5ZL
 * printer connected and a 100 by 150 mm cloud label size chosen. A last bare panel is grabbed
 * after a width is typed into it.
 */
#include "cloud/LabelSizeList.h"
#include "context/MenuHelper.h"
#include "new_label/widgets/LabelNameMenuView.h"
#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include <QLabel>
#include "ui/SLTextField.h"
#include "ui/PreNextBtn.h"
#include "ui/TouchTextFiled.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The app setting and DzLanguage are switched together so that widgets built afterwards pick up
// the new language.
void setLanguage(const QString &code)
{
    MenuHelper::shared().setAppLanguage(code);
    DzLanguage::setLanguage(code);
}

// The style step and the property panel as a person sees them.
TEST(PdfImportScreens, StyleStepAndPropertyPanel)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TestEnv::freshHome();
    Theme::apply(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    // Parks the cursor far from the windows placed at 40,40 so that it does not hover over
    // anything grabbed.
    QCursor::setPos(1590, 990);
    MenuHelper::shared().setIsMmUnit(true);
    for (const char *language : {"en", "de", "zh-Hans"}) {
        SCOPED_TRACE(language);
        setLanguage(QString::fromUtf8(language));
        // English shots carry no suffix; the others get "-de" or "-zh-Hans" in their file names.
        const QString suffix = QString::fromUtf8(language) == "en" ? QString() : "-" + QString::fromUtf8(language);
        PDFStyleVC step;
        step.move(40, 40);
        step.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&step, TestEnv::kPatienceMs));
        const QImage shot = UiTest::grabScreen("pdf-import-style" + suffix + ".png");
        // The pixel at (20,300) inside the step must show the theme background; QColor::name()
        // gives lowercase hex, hence "#32323a".
        EXPECT_EQ(shot.pixelColor(step.mapToGlobal(QPoint(20, 300))).name(), "#32323a");
        // Every caption fits inside the window.
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(step.paperCaption(i)->mapTo(&step, QPoint(step.paperCaption(i)->width(), 0)).x(), step.width());
    }

    setLanguage(QStringLiteral("en"));
    auto printer = std::make_shared<Product>();
    // "5ZL" is one of the names that isCloudSizeModel accepts.
    printer->setProductName(QStringLiteral("5ZL"));
    MenuHelper::shared().setConnectDevice(printer);
    QWidget host;
    // Only the host's own background: a bare rule would reach the panel's buttons too.
    host.setObjectName(QStringLiteral("editorHost"));
    host.setStyleSheet(QStringLiteral("QWidget#editorHost { background: #32323A; }"));
    host.resize(460, 580);
    host.move(40, 40);
    auto *panel = new PDFLabelPropertyView(&host);
    panel->move(24, 24);
    auto record = std::make_shared<LabelSizeList>();
    record->sizeName = QStringLiteral("Waybill");
    record->mmWideSize = 100;
    record->mmHighSize = 150;
    record->displayMm = QStringLiteral("100mm*150mm");
    record->shape = QStringLiteral("Rectangle");
    // The record is put into the name menu first and then chosen, which fills both sizes; the
    // import button is enabled only afterwards.
    panel->labelNameMenuView()->reloadWithDataArray({record});
    panel->chooseLabelSize(record);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, TestEnv::kPatienceMs));
    UiTest::grabScreen(QStringLiteral("pdf-import-property-panel.png"));
    EXPECT_TRUE(panel->importBtn()->isEnabled());
    // Disconnects the printer again so that the bare panel below is built with no device.
    MenuHelper::shared().setConnectDevice(nullptr);
    host.hide();

    PDFLabelPropertyView typed;
    typed.move(40, 40);
    typed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&typed, TestEnv::kPatienceMs));
    // The width is typed without leaving the field, so this shot shows the field while it is still
    // being edited.
    QTest::keyClicks(typed.printWTextFiled(), "80");
    UiTest::grabScreen(QStringLiteral("pdf-import-property-panel-typed.png"));
}

} // namespace
