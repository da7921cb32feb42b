#pragma once
// A4 sheets of the bundled 21-label layout (63.5 × 38.1 mm, 3 columns × 7
// rows) whose printed cells say which cell they are: a square in the middle
// and, along the top, five small squares giving in binary
// page × 21 + row-major cell index + 1. Any picture of one cell, at any
// scale, reads back that number.
#include "pdfimport/widgets/PDFEditFormatVC.h"
#include "pdfimport/widgets/PDFSelectedFormatView.h"
#include "support/pdf/PaintedPdf.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"

#include <QImage>
#include <QList>
#include <QTest>
#include <gtest/gtest.h>

namespace codedsheets {

// In the PDF editor, picks this layout and goes on to cutting.
inline void chooseA4AndCut(PDFEditFormatVC *editor)
{
    editor->formatView()->setUpSelectedPdfFormatModelWithTitle(
        DzLanguage::stringForKey(QStringLiteral("每页A4纸最多21个标签(63.5*38.1毫米)")));
    QTest::mouseClick(editor->formatView()->nextBtn(), Qt::LeftButton);
}

// A cell in points: 750 × 450 px at 300 ppi.
constexpr double kCellW = 180, kCellH = 108;
constexpr int kBits = 5;

inline QRectF cellRect(int column, int row)
{
    const double k = 72.0 / 300.0;
    return QRectF((85 + column * 780) * k, (179 + row * 450) * k, kCellW, kCellH);
}

// Centre of bit `b` and of the middle square, as fractions of the cell.
inline QPointF bitCentre(int b) { return QPointF((10 + b * 34 + 10) / kCellW, 16 / kCellH); }
inline QPointF middleCentre() { return QPointF(0.5, 0.5); }

inline int codeOf(int page, int row, int column) { return page * 21 + row * 3 + column + 1; }

// Every page prints its first `printed[page]` cells, row by row.
inline std::shared_ptr<PdfDoc> a4(const QList<int> &printed)
{
    auto opened = paintedpdf::open(QPageSize(QPageSize::A4), int(printed.size()), [&](QPainter &p, int page) {
        for (int i = 0; i < printed[page]; ++i) {
            const QRectF cell = cellRect(i % 3, i / 3);
            p.fillRect(QRectF(cell.x() + 70, cell.y() + 34, 40, 40), Qt::black);
            const int code = codeOf(page, i / 3, i % 3);
            for (int b = 0; b < kBits; ++b)
                if (code & (1 << b))
                    p.fillRect(QRectF(cell.x() + 10 + b * 34, cell.y() + 6, 20, 20), Qt::black);
        }
    });
    EXPECT_TRUE(opened.document) << opened.error.message().toStdString();
    return opened.document;
}

// Whether the spot around a fraction of the picture is mostly ink.
inline bool inkAt(const QImage &picture, QPointF fraction)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int cx = int(fraction.x() * image.width()), cy = int(fraction.y() * image.height());
    const int r = std::max(1, image.width() / 80);
    int ink = 0, all = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            if (!image.valid(x, y))
                continue;
            ++all;
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    return all > 0 && ink * 2 > all;
}

// The number a cell picture shows (upright, as on the sheet); -1 without
// the middle square, 0 for an empty cell.
inline int readCode(const QImage &cell)
{
    if (cell.isNull())
        return -1;
    bool any = false;
    int code = 0;
    for (int b = 0; b < kBits; ++b)
        if (inkAt(cell, bitCentre(b))) {
            code |= 1 << b;
            any = true;
        }
    if (!inkAt(cell, middleCentre()))
        return any ? -1 : 0;
    return code;
}

} // namespace codedsheets
