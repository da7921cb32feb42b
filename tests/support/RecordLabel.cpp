/*
 * Builds fixtures for record-driven labels. make creates a label with one text element bound to a
 * table's first column and fills that table with generated rows. sheetLayout describes a sheet of
 * several labels whose cell size follows from its size, counts, margins and gaps.
 */
#include "RecordLabel.h"

#include "datasource/DzExcel.h"
#include "document/WDMultiLineColumnInfo.h"
#include "label/WdLabel.h"
#include "elements/WdText.h"

#include <QList>
#include <QStringList>

namespace RecordLabel {

std::unique_ptr<WdLabel> make(int records, double w, double h, const QRectF &textRect, double fontHeight,
                              const QString &prefix, qint64 gapType)
{
    auto label = WdLabel::initWithName(QStringLiteral("Records"), QStringLiteral("S"), w, h, 0, gapType, false);
    auto text = std::make_shared<WdText>();
    const auto rect = WdRect::rectWithX(textRect.x(), textRect.y(), textRect.width(), textRect.height());
    text->setRect(rect);
    // Both rect and tranRect receive the same rectangle.
    text->setTranRect(rect);
    label->addChild(text, true);
    text->setIsCreated(true);
    text->setFontName(QStringLiteral("DejaVu Sans"));
    text->setFontHeight(fontHeight);
    text->setIsAutoSize(false);
    text->setContentType(WdContentObject::Data);
    // data_1 names the table's first column, the only one the rows below have.
    text->setTextDataFormat(QStringLiteral("$[([*data_1*])]"));
    auto table = std::make_shared<DzExcel>();
    QList<QStringList> rows;
    // Rows are numbered from 1. With records = 3 and prefix "R" the rows are "R1", "R2" and "R3";
    // records = 0 leaves the table empty.
    for (int r = 1; r <= records; ++r)
        rows.append({prefix + QString::number(r)});
    table->setSheetRows(rows);
    label->setExcel(table);
    // Called last, once the text and the table are both attached.
    label->checkMaxPage();
    return label;
}

std::shared_ptr<WDMultiLineColumnInfo> sheetLayout(double w, double h, int cols, int rows)
{
    auto info = std::make_shared<WDMultiLineColumnInfo>();
    info->setWidth(w);
    info->setHeight(h);
    info->setColumnCount(cols);
    info->setRowCount(rows);
    // Fixed 2 mm side margins and 2 mm gaps in both directions.
    info->setMarginLeft(2);
    info->setMarginRight(2);
    info->setPaddingWidth(2);
    info->setPaddingHeight(2);
    // The template size is copied from cellWidth and cellHeight. These are read only after the
    // size, counts, margins and gaps are set.
    info->setTemplateWidth(info->cellWidth());
    info->setTemplateHeight(info->cellHeight());
    return info;
}

} // namespace RecordLabel
