#pragma once

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "elements/WdText.h"
#include "platform/Paths.h"
#include "context/PrintDispatchHooks.h"
#include "context/SystemPrintHooks.h"
#include "print/widgets/PrintVC.h"
#include "print/widgets/PrinterButton.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "document/WDMultiLineColumnInfo.h"
#include "support/RecordLabel.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/SLBaseView.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace dialogtest {

// A label of `records` records: a bound text "R<N>" in a large font at
// the top left, so pages, turns and mirrors all show in the pixels.
inline std::unique_ptr<WdLabel> recordLabel(int records, double w = 40, double h = 30, qint64 gapType = 0)
{
    return RecordLabel::make(records, w, h, QRectF(2, 2, w - 4, 9), 5, QStringLiteral("R"), gapType);
}

using RecordLabel::sheetLayout;

inline std::shared_ptr<Product> printer(const QString &name, const QString &instructionType = QStringLiteral("1"))
{
    auto p = Product::initWithDictionary({{QStringLiteral("productName"), name},
                                          {QStringLiteral("bluetoothName"), name},
                                          {QStringLiteral("instructionType"), instructionType}});
    p->setProductDpi(203);
    return p;
}

// A question answered by the test (the alert presenter hook).
struct Question {
    QString message;
    QStringList buttons;
};

// The dialog on a label, a connected printer and the print roads answered
// by the test: what reaches printPanelDidEnd is recorded.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        Paths::resetForTesting();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        MenuHelper::shared().setAppLanguage(QStringLiteral("zh-Hans"));
        savedRoad = SystemPrintHooks::shared().printWithBLE;
        SystemPrintHooks::shared().printWithBLE = [this](const QString &name, int count) {
            handed.append({name, count});
            return true;
        };
        COLUIHelper::setAsker([this](const QString &, const QString &message, const QStringList &buttons) {
            questions.append({message, buttons});
            return nextAnswer;
        });
        COLUIHelper::setPresenter([this](const QString &, const QString &message, const QString &) {
            warnings << message;
        });
        label = recordLabel(3);
        MenuHelper &m = MenuHelper::shared();
        m.setEditLabel(label.get());
        m.setIsConnectAnyDevice(true);
        // A connected Bluetooth printer: no driver check stands in the way.
        device = printer(QStringLiteral("DT-100"));
        device->setDeviceIsConnected(true);
        m.setConnectDevice(device);
        BLEHelper::shared().setSelectedDeviceObj(device);
        BLEHelper::shared().setIsPrinting(false);
    }

    void TearDown() override
    {
        dialog.reset();
        QCoreApplication::processEvents();
        COLUIHelper::setAsker({});
        COLUIHelper::setPresenter({});
        SystemPrintHooks::shared().printWithBLE = savedRoad;
        PrintDispatchHooks::shared() = PrintDispatchHooks();
        BLEHelper::shared().setSelectedDeviceObj(nullptr);
        BLEHelper::shared().setIsPrinting(false);
        MenuHelper &m = MenuHelper::shared();
        m.setConnectDevice(nullptr);
        m.setIsConnectAnyDevice(false);
        m.setEditLabel(nullptr);
        m.setAppLanguage(QString());
        DzLanguage::setLanguage(QString());
    }

    // Opens a dialog and waits until its page files are written.
    PrintVC *open()
    {
        dialog.reset(new PrintVC);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), TestEnv::kPatienceMs));
        EXPECT_TRUE(waitReady());
        return dialog.get();
    }
    bool waitReady(int ms = 20000)
    {
        return UiTest::waitFor([this] { return dialog && dialog->readyPrint() && !dialog->previewSource().isNull() &&
                                               !dialog->previewFiles().isEmpty(); },
                               ms);
    }
    template <typename T = QWidget>
    T *child(const QString &name)
    {
        return UiTest::find<T>(dialog.get(), name);
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Runs what a press set off: the queued dispatcher call and any page
    // join it started. What the press prints has been handed on by then.
    bool settlePrint()
    {
        return UiTest::waitFor([] {
            QCoreApplication::sendPostedEvents();
            return !MenuHelper::shared().isJoiningPages();
        }, 20000);
    }
    // Presses Print and waits until what it set off has run.
    void pressPrint()
    {
        click(child<PrinterButton>(QStringLiteral("printBtn")));
        EXPECT_TRUE(settlePrint());
    }

    std::unique_ptr<WdLabel> label;
    std::shared_ptr<Product> device;
    std::unique_ptr<PrintVC> dialog;
    std::function<bool(const QString &, int)> savedRoad;
    QList<std::pair<QString, int>> handed;
    QList<Question> questions;
    QStringList warnings;
    int nextAnswer = 0;
};

} // namespace dialogtest
