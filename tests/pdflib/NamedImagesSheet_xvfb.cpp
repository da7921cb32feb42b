// Every named picture drawn in code, three times its size (the tall ones
// fitted to their cell), on a grey backdrop,
// with the laser spots in their seven colours: a sheet for review.
#include "support/UiTest.h"

#include "pdflib/pictures/NamedImages.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kCell = 130, kRow = 96, kColumns = 12;
const QColor kBackdrop(0xb4, 0xb4, 0xb4);

class Sheet : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), kBackdrop);
        QFont small = font();
        small.setPixelSize(9);
        p.setFont(small);
        const QStringList names = Image::registeredNames();
        for (int i = 0; i <= names.size(); ++i) {
            const QRect cell((i % kColumns) * kCell, (i / kColumns) * kRow, kCell, kRow);
            if (i == names.size()) {
                for (int c = 0; c < 7; ++c)
                    Image::laserPointerImageWithColor(c).paint(&p, QRect(cell.x() + c * 52, cell.y() + 8, 48, 48));
                break;
            }
            const QIcon icon = Image::named(names[i]);
            const QSize size = (icon.availableSizes().value(0) * 3).boundedTo(QSize(kCell - 4, kRow - 18));
            icon.paint(&p, QRect(QPoint(cell.x() + (kCell - size.width()) / 2, cell.y() + 4), size));
            p.setPen(Qt::black);
            p.drawText(QRect(cell.x(), cell.bottom() - 12, kCell, 12), Qt::AlignCenter, names[i]);
        }
    }
};

} // namespace

TEST(NamedImagesScreens, EveryPictureOnAGreyBackdrop)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    Image::makeImages();
    Sheet sheet;
    const int rows = int(Image::registeredNames().size()) / kColumns + 1;
    sheet.resize(kColumns * kCell, rows * kRow);
    sheet.move(0, 0);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet, TestEnv::kPatienceMs));
    const QImage shot = UiTest::grabScreen(QStringLiteral("named_pictures_sheet.png"));
    ASSERT_FALSE(shot.isNull());
    const QPoint origin = sheet.mapToGlobal(QPoint(0, 0));
    // The backdrop between the pictures, and the black shaft of the line
    // note's arrow (the eighth picture, "LineNote": y 10–11 from below).
    EXPECT_EQ(shot.pixelColor(origin + QPoint(kCell - 3, 50)), kBackdrop);
    const QPoint line = origin + QPoint(7 * kCell + (kCell - 63) / 2 + 3 * 8, 4 + 3 * (19 - 10) - 1);
    EXPECT_EQ(shot.pixelColor(line), QColor(Qt::black));
}
