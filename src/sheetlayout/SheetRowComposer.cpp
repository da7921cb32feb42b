/*
 * Lays a multi-column sheet label out as one image per printed row of cells, each cell drawn with
 * the printed image of its record. rowSize and rowCount fix a row's size in dots and how many rows
 * a run prints; composeRow draws one row and asks for just the records that row holds.
 * makePrintImage composes every row from images already made, SheetPageSource composes rows on
 * demand from a rendering copy, and getPrintImage composes the first sheet on its own queue and
 * hands the result to the main thread.
 */
#include "sheetlayout/SheetRowComposer.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "platform/SerialQueue.h"
#include "context/PrintDispatchHooks.h"
#include "document/WDMultiLineColumnInfo.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace SheetRowComposer {

QSize rowSize(const WDMultiLineColumnInfo &layout)
{
    if (!layout.isUsable())
        return {};
    // Bounded like every label image: a broken layout must not allocate without end.
    const double w = std::min(layout.width() * kDotsPerMM, 20000.0);
    const double h = std::min(layout.cellHeight() * kDotsPerMM, 20000.0);
    // Rounded, and at least one dot a side so a very small layout still gives a non-empty row.
    return {std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h)))};
}

int rowCount(const WDMultiLineColumnInfo &layout, int records)
{
    const int cells = layout.cellsPerSheet();
    if (!layout.isUsable() || cells <= 0)
        return 0;
    // Sheets rounded up and at least one even with no records: 25 records at 12 cells a sheet give
    // (25 + 11) / 12 = 3 sheets.
    const int sheets = std::max(1, (std::max(records, 0) + cells - 1) / cells);
    return sheets * layout.rowCount();
}

QImage composeRow(const WDMultiLineColumnInfo &layout, int row, int records,
                  const std::function<QImage(int record)> &recordImage)
{
    const QSize size = rowSize(layout);
    if (size.isEmpty() || row < 0)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // What no cell covers is paper: white, also once the row is a JPEG page.
    image.fill(Qt::white);
    // Rows are numbered through all sheets: with 4 rows a sheet, row 5 is row 1 of sheet 1.
    const int rowOnSheet = row % layout.rowCount();
    const int sheet = row / layout.rowCount();
    // Cells are placed relative to the top of their row, so every row image starts at y = 0.
    const double top = layout.cellRect(rowOnSheet, 0).y();
    QPainter painter(&image);
    for (int c = 0; c < layout.columnCount(); ++c) {
        // Records are 1-based and run row by row across each sheet: with 3 columns and 12 cells a
        // sheet, row 5 holds records 16, 17 and 18.
        const qint64 record = qint64(sheet) * layout.cellsPerSheet() + qint64(rowOnSheet) * layout.columnCount() + c + 1;
        // Later columns only have higher numbers, so the first record past the count ends the row.
        if (record > records)
            break;
        const QImage picture = recordImage ? recordImage(int(record)) : QImage();
        // A missing picture leaves its cell as white paper.
        if (picture.isNull())
            continue;
        const QRectF cell = layout.printedRect(rowOnSheet, c);
        painter.drawImage(QRectF(cell.x() * kDotsPerMM, (cell.y() - top) * kDotsPerMM, cell.width() * kDotsPerMM,
                                 cell.height() * kDotsPerMM),
                          picture);
    }
    return image;
}

QList<QImage> makePrintImage(const WDMultiLineColumnInfo &layout, const QList<QImage> &records)
{
    QList<QImage> rows;
    const int count = int(std::min<qsizetype>(records.size(), std::numeric_limits<int>::max()));
    const int total = rowCount(layout, count);
    for (int r = 0; r < total; ++r)
        rows << composeRow(layout, r, count, [&](int record) { return records.value(record - 1); });
    return rows;
}

namespace {

class SheetPageSource : public PrintPageSource {
public:
    SheetPageSource(std::unique_ptr<WdLabel> copy, const WDMultiLineColumnInfo &layout, int records)
        : m_copy(std::move(copy)), m_layout(layout), m_records(records)
    {
        // The copy of the layout is cut from its paper view.
        m_layout.setMultiLineColumnPaperView(nullptr);
    }

    // Rows come one after another: each record is drawn once, for its row.
    QImage pageImage(int pageNumber) override
    {
        // Page numbers start at 1 and rows at 0.
        return composeRow(m_layout, pageNumber - 1, m_records, [this](int record) {
            // A record pager from the dispatch hooks, when set, moves the copy to the record in
            // place of jumpToPage.
            if (const auto &pager = PrintDispatchHooks::shared().recordPager)
                pager(*m_copy, record);
            else
                m_copy->jumpToPage(record, {});
            return m_copy->printedImage();
        });
    }

private:
    std::unique_ptr<WdLabel> m_copy;
    WDMultiLineColumnInfo m_layout;
    int m_records;
};

bool isSheetLabel(const WdLabel &label)
{
    return label.gapType() == 2 && label.multiLineInfo() && label.multiLineInfo()->isUsable();
}

} // namespace

int printRowCount(const WdLabel &label)
{
    return isSheetLabel(label) ? rowCount(*label.multiLineInfo(), std::max(1, label.maxPageNumber())) : 0;
}

int rowsPerSheet(const WdLabel &label)
{
    return isSheetLabel(label) ? label.multiLineInfo()->rowCount() : 0;
}

QList<QStringList> sheetsOfRows(const QStringList &rowFiles, int rowsPerSheet)
{
    QList<QStringList> sheets;
    const int per = std::max(1, rowsPerSheet);
    // Files go into consecutive groups, the last one possibly short: 10 files at 4 a sheet give 4,
    // 4 and 2; a count of 0 or less is taken as 1.
    for (qsizetype first = 0; first < rowFiles.size(); first += per)
        sheets.append(rowFiles.mid(first, per));
    return sheets;
}

std::unique_ptr<PrintPageSource> makePageSource(WdLabel &label)
{
    if (!isSheetLabel(label))
        return nullptr;
    std::unique_ptr<WdLabel> copy = label.copyForRendering();
    if (!copy)
        return nullptr;
    return std::make_unique<SheetPageSource>(std::move(copy), *label.multiLineInfo(),
                                             std::max(1, label.maxPageNumber()));
}

bool getPrintImage(WdLabel &label, Completion completion)
{
    // False when nothing is started; completion is then not called.
    if (!isSheetLabel(label))
        return false;
    const auto &info = label.multiLineInfo();
    std::shared_ptr<WdLabel> copy(label.copyForRendering());
    if (!copy)
        return false;
    // The layout and the record count are taken now: a change while the run
    // goes on neither stops nor shortens it.
    auto layout = std::make_shared<WDMultiLineColumnInfo>(*info);
    layout->setMultiLineColumnPaperView(nullptr);
    const int records = std::max(1, label.maxPageNumber());
    // Cleared on the main thread once the run's task has finished.
    MenuHelper::shared().setIsPrinting(true);
    // Each run has its queue; the main thread owns it, so it never ends on
    // its own thread.
    static std::vector<std::unique_ptr<SerialQueue>> queues;
    queues.push_back(std::make_unique<SerialQueue>(QStringLiteral("com.kovi.serialQueue")));
    SerialQueue *queue = queues.back().get();
    queue->async([queue, copy, layout, records, completion = std::move(completion)]() mutable {
        QList<QImage> rows;
        QList<QImage> firstSheet;
        // The preview shows one sheet; printing composes every sheet row by
        // row (makePageSource), so memory stays within one sheet here too.
        const int total = std::min(rowCount(*layout, records), layout->rowCount());
        const int cells = layout->cellsPerSheet();
        for (int r = 0; r < total; ++r) {
            rows << composeRow(*layout, r, records, [&](int record) {
                copy->jumpToPage(record, {});
                QImage picture = copy->printedImage();
                // Records numbered up to the cells of a sheet are those of the first sheet, and go
                // to the second list too.
                if (record <= cells)
                    firstSheet << picture;
                return picture;
            });
        }
        // The rendering copy is released on the worker thread, before the results go to the main
        // thread.
        copy.reset();
        MainQueue::async([queue, rows, firstSheet, completion] {
            MenuHelper::shared().setIsPrinting(false);
            if (completion)
                completion(rows, firstSheet);
            // The run's task has returned; its thread ends with the queue.
            const auto it = std::find_if(queues.begin(), queues.end(),
                                         [queue](const std::unique_ptr<SerialQueue> &q) { return q.get() == queue; });
            // The queue is removed from the list only after completion has been called.
            if (it != queues.end())
                queues.erase(it);
        });
    });
    return true;
}

} // namespace SheetRowComposer
