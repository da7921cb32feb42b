#include "context/MenuHelper.h"
#include "print/system/widgets/AddPrinterWarning.h"
#include "printer/Product.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <cups/cups.h>
#include <gtest/gtest.h>

TEST(AddPrinterWarning, NamesThePrinterAndOpensThePrinterSettings)
{
    qputenv("CUPS_SERVER", "127.0.0.1:8631");
    cupsSetServer("127.0.0.1:8631");
    auto product = std::make_shared<Product>();
    product->setProductName(QStringLiteral("HB390"));
    MenuHelper::shared().setConnectDevice(product);
    QList<QUrl> opened;
    AddPrinterWarning::setOpener([&](const QUrl &url) { opened << url; });

    QWidget window;
    window.show();
    for (const char *choice : {"取消", "前往设置"}) {
        QPointer<QMessageBox> box = AddPrinterWarning::showWaringTipsInWidows(&window);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), "添加打印机-HB390");
        EXPECT_TRUE(box->informativeText().startsWith("请在“系统偏好设置-打印机与扫描仪”"));
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        ASSERT_EQ(box->buttons().size(), 2);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QString::fromUtf8(choice))
                button->click();
        }
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl("http://127.0.0.1:8631/admin"));

    MenuHelper::shared().setConnectDevice(nullptr);
    AddPrinterWarning::setOpener({});
    cupsSetServer(nullptr);
    qunsetenv("CUPS_SERVER");
}
