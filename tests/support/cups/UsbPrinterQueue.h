#pragma once
// A private print server with a queue for a connected USB label printer, and
// the comparison of a printed page with the label's own image.
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "support/cups/CupsTestServer.h"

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

} // namespace usbqueue
