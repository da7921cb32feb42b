#pragma once
// A private print server with a queue for a connected USB label printer, and
// the comparison of a printed page with the label's own image.
#include "context/MenuHelper.h"
#include "context/SystemPrintHooks.h"
#include "label/WdLabel.h"
#include "pdf/PdfDoc.h"
#include "printer/Product.h"
#include "support/cups/CupsTestServer.h"
#include "support/sim/SimBleCentral.h"

#include <QImage>
#include <gtest/gtest.h>

namespace usbqueue {

// Starts the server, makes it the default and connects a USB printer whose
// queue it holds. Call through ASSERT_NO_FATAL_FAILURE.
inline void connectUsbPrinterQueue(CupsTestServer &server)
{
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    server.makeDefault();
    ASSERT_TRUE(server.addQueue(QStringLiteral("HB390"), QStringLiteral("usb://Presko/HB-390?serial=SN390"),
                                QStringLiteral("Presko HB-390"), &error))
        << error.toStdString();
    auto product = std::make_shared<Product>();
    product->setProductName(QStringLiteral("HB390"));
    product->setDriverName(QStringLiteral("LABEL PRINTER."));
    MenuHelper::shared().setConnectDevice(product);
}

inline bool isInk(QRgb c) { return qGray(c) < 128; }

// Dots that differ away from the edges of the expected image's ink (edge
// dots may move by resampling).
inline int differingInnerDots(const QImage &expected, const QImage &actual)
{
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 1; y + 1 < e.height(); ++y)
        for (int x = 1; x + 1 < e.width(); ++x) {
            const bool ink = isInk(e.pixel(x, y));
            if (ink == isInk(a.pixel(x, y)))
                continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx)
                    edge = isInk(e.pixel(x + dx, y + dy)) != ink;
            if (!edge)
                ++differing;
        }
    return differing;
}

// Prints every record of the edited label by the Print button's road into
// the server's queue (connectUsbPrinterQueue first) and expects one page per
// record, each equal to that record's own printed image (up to
// `allowedDots` away from ink edges: pictures are resampled to the
// printer's dots), neighbours told apart when the records differ. The label
// shows the record it showed before. Call through ASSERT_NO_FATAL_FAILURE.
inline void expectEveryRecordPrintsAsItself(CupsTestServer &server, WdLabel &label, int allowedDots = 0,
                                            bool recordsDiffer = true)
{
    const int records = label.maxPageNumber();
    const int shown = label.currentPageNumber();
    QStringList systemAlerts;
    SystemPrintHooks::shared().showAlert = [&](const QString &, const QString &m) { systemAlerts << m; };
    ASSERT_TRUE(MenuHelper::shared().checkIsInstallDriver());
    // Each record's image, made apart from the print road.
    QList<QImage> expected;
    {
        auto copy = label.copyForRendering();
        for (int n = 1; n <= records; ++n) {
            copy->jumpToPage(n, {});
            expected << copy->printedImage();
        }
    }
    bool rendered = false;
    MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
    ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 30000));
    ASSERT_EQ(MenuHelper::shared().printImageNames().size(), records);
    MenuHelper::shared().printImageWithCount(1, 0, true, 1, QString(), false, false);
    ASSERT_TRUE(sim::runUntil([] { return !MenuHelper::shared().isJoiningPages(); }, 30000));
    const auto job = server.waitForJob(1);
    SystemPrintHooks::shared() = SystemPrintHooks();
    ASSERT_TRUE(job) << server.logTail().toStdString() << systemAlerts.join(' ').toStdString();
    EXPECT_TRUE(systemAlerts.isEmpty());

    const auto opened = PdfDoc::openData(job->data);
    ASSERT_TRUE(opened.document) << opened.error.message().toStdString();
    ASSERT_EQ(opened.document->pageCount(), records);
    for (int n = 0; n < records; ++n) {
        SCOPED_TRACE(n + 1);
        const QImage page = opened.document->render(n, expected.at(n).size());
        ASSERT_EQ(page.size(), expected.at(n).size());
        EXPECT_LE(differingInnerDots(expected.at(n), page), allowedDots);
        if (recordsDiffer && records > 1)
            EXPECT_GT(differingInnerDots(expected.at((n + 1) % records), page), 0);
    }
    EXPECT_EQ(label.currentPageNumber(), shown);
}

} // namespace usbqueue
