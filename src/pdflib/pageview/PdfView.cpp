/*
 * A scrolling widget that lays out a document's pages in rows, maps points between page space and
 * the view, and paints pages with their selection highlight and notes. It also moves between pages
 * by keys, by hand scrolling and by dragging out the selected text. Each page's box, rotation and
 * size are read into per-page arrays whenever the document or box changes. layoutPages turns these
 * into rectangles in document space, which documentOrigin shifts into the view. Page pictures are
 * rendered on a serial worker queue: requestVisiblePictures records the wanted sizes in a
 * mutex-guarded shared object, each job checks it before drawing, and pictureArrived keeps only
 * results of the current generation. Each layout-changing setter runs inside keepPointWhile, so
 * the page point at the view's top-left corner stays put.
 */
#include "pdflib/pageview/PdfView.h"

#include "util/ImageFactory.h"
#include "pdflib/notes/Note.h"
#include "pdf/PDFPageExt.h"
#include "pdf/PageBoxes.h"
#include "pdf/PdfDoc.h"
#include "pdflib/display/EventExt.h"
#include "pdflib/display/SelectionHandles.h"
#include "pdflib/desktop/ViewEventExt.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QDrag>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QMutex>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// Page keys keep this much of the last screen in sight (six steps of ten points).
constexpr int kPageKeyOverlap = 60;
// Pictures of pages out of sight are dropped beyond this many bytes.
constexpr qint64 kPictureBytes = 256LL * 1024 * 1024;

} // namespace

// The pictures the view wants now, by page; read by the worker before it
// draws, so that pages scrolled past are never drawn.
struct PdfView::RenderWants {
    // Guards wanted, which the UI thread writes and the render jobs read.
    QMutex lock;
    // Page index to picture size in pixels. A job draws only if its size still matches the entry
    // here.
    QHash<int, QSize> wanted;
};

PdfView::PdfView(QWidget *parent)
    : QAbstractScrollArea(parent), m_wants(std::make_shared<RenderWants>()),
      m_renderQueue(std::make_unique<SerialQueue>(QStringLiteral("pdfview.render")))
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    Color::makeHighlightColors();
    refreshBackground();
    // A change to either background default refreshes the background.
    UserDefaults::standard().addObserver(this,
                                         QStringList{QStringLiteral("SKBackgroundColor"),
                                                     QStringLiteral("SKDarkBackgroundColor")},
                                         [this](const Notification &) { refreshBackground(); });
}

PdfView::~PdfView()
{
    // Nothing is wanted any more: queued pages are skipped, and the queue
    // waits only for the page being drawn.
    {
        QMutexLocker lock(&m_wants->lock);
        m_wants->wanted.clear();
    }
    // Resetting the queue lets the one running job finish. Jobs still queued read an empty wants
    // map and skip drawing.
    m_renderQueue.reset();
}

void PdfView::setDocument(std::shared_ptr<PdfDoc> document)
{
    // Any hand or text drag on the old document ends first, which also restores the cursor.
    endPointerDrags();
    m_document = std::move(document);
    m_selection = {};
    // -1 means no current page, which is the case for an empty document.
    m_current = pageCount() > 0 ? 0 : -1;
    readPages();
    layoutPages();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    emit currentPageChanged(m_current);
}

int PdfView::pageCount() const
{
    return m_document ? m_document->pageCount() : 0;
}

PdfPage PdfView::page(int index) const
{
    return m_document ? m_document->page(index) : PdfPage();
}

int PdfView::indexForPage(const PdfPage &page) const
{
    if (page.isNull())
        return -1;
    // A page's own index is its place in its file, which a merged document
    // may have moved.
    if (this->page(page.pageIndex()) == page)
        return page.pageIndex();
    for (int i = 0; i < pageCount(); ++i) {
        if (this->page(i) == page)
            return i;
    }
    return -1;
}

void PdfView::setDisplayMode(PDFView::DisplayMode mode)
{
    if (mode == m_mode)
        return;
    keepPointWhile([&] { m_mode = mode; });
}

void PdfView::setDisplaysAsBook(bool book)
{
    if (book == m_book)
        return;
    keepPointWhile([&] { m_book = book; });
}

void PdfView::setDisplayBox(PdfBox box)
{
    if (box == m_displayBox)
        return;
    keepPointWhile([&] {
        m_displayBox = box;
        readPages();
    });
}

void PdfView::setMinimumScaleFactor(double scale)
{
    // Rejects zero, negative, NaN and infinite scales. The negated comparison is what catches NaN.
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    m_minimumScale = scale;
    // The maximum is raised to match, so the clamp in setScaleFactor gets a valid range. The
    // current scale is then clamped again.
    if (m_maximumScale && *m_maximumScale < scale)
        m_maximumScale = scale;
    setScaleFactor(m_scale);
}

void PdfView::setMaximumScaleFactor(double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    m_maximumScale = scale;
    // The minimum is lowered to match, keeping minimum no greater than maximum.
    if (m_minimumScale && *m_minimumScale > scale)
        m_minimumScale = scale;
    setScaleFactor(m_scale);
}

void PdfView::setDisplaysPageBreaks(bool breaks)
{
    if (breaks == m_pageBreaks)
        return;
    keepPointWhile([&] { m_pageBreaks = breaks; });
}

void PdfView::setPageBreakMargins(const QMarginsF &margins)
{
    if (margins == m_pageBreakMargins)
        return;
    keepPointWhile([&] { m_pageBreakMargins = margins; });
}

QSizeF PdfView::rowSizeForPage(int index) const
{
    if (index < 0 || index >= m_sizes.size())
        return {};
    const QMarginsF m = documentMargins();
    // For example, a 612 by 792 page at scale 1.5 with 10-point margins on every side gives a row
    // of 938 by 1208.
    return QSizeF(m_sizes[index].width() * m_scale + m.left() + m.right(),
                  m_sizes[index].height() * m_scale + m.top() + m.bottom());
}

void PdfView::setScaleFactor(double scale)
{
    if (!std::isfinite(scale))
        return;
    // std::clamp needs the minimum not to exceed the maximum.
    scale = std::clamp(scale, minimumScaleFactor(), maximumScaleFactor());
    if (scale == m_scale)
        return;
    // The change runs inside keepPointWhile, so the layout is redone and the same page point stays
    // at the top-left.
    keepPointWhile([&] { m_scale = scale; });
    emit scaleFactorChanged(m_scale);
}

double PdfView::physicalScaleFactor() const
{
    const QScreen *s = screen();
    // Without a screen, the physical scale is the plain scale. setPhysicalScaleFactor below
    // applies the inverse ratio.
    return s ? m_scale * PDFView::physicalScaleRatio(s->physicalSize(), s->geometry().width()) : m_scale;
}

void PdfView::setPhysicalScaleFactor(double scale)
{
    const QScreen *s = screen();
    setScaleFactor(s ? scale / PDFView::physicalScaleRatio(s->physicalSize(), s->geometry().width()) : scale);
}

// ---- pages and layout ----

void PdfView::readPages()
{
    // Pictures of the old pages or box are of no use any more.
    ++m_generation;
    // With the generation raised, pictureArrived ignores results from jobs queued before this
    // point.
    m_pictures.clear();
    m_pending.clear();
    m_failed.clear();
    {
        // Emptying the wants makes jobs already queued skip drawing.
        QMutexLocker lock(&m_wants->lock);
        m_wants->wanted.clear();
    }
    const int n = pageCount();
    m_boxes.resize(n);
    m_rotations.resize(n);
    m_sizes.resize(n);
    for (int i = 0; i < n; ++i) {
        const PdfPage p = page(i);
        m_boxes[i] = PDFPage::boundsForBox(p, m_displayBox);
        m_rotations[i] = PDFPage::intrinsicRotation(p);
        // Pages turned 90 or 270 degrees swap width and height. For example, a 612 by 792 box at
        // rotation 90 is laid out as 792 by 612.
        m_sizes[i] = m_rotations[i] % 180 ? m_boxes[i].size().transposed() : m_boxes[i].size();
    }
}

PDFView::PageRange PdfView::displayedPageIndexRange() const
{
    return PDFView::displayedPageIndexRange(pageCount(), m_mode, m_book, m_current);
}

QList<PdfPage> PdfView::displayedPages() const
{
    QList<PdfPage> pages;
    const PDFView::PageRange range = displayedPageIndexRange();
    for (int i = range.first; i < range.first + range.count; ++i)
        pages << page(i);
    return pages;
}

void PdfView::layoutPages()
{
    const int n = pageCount();
    // There is one rectangle per page. Pages outside the displayed range keep empty rectangles,
    // which pageRectInView treats as not shown.
    m_rects = QList<QRectF>(n);
    if (n == 0) {
        m_documentSize = {};
        updateScrollBars();
        viewport()->update();
        return;
    }
    const bool twoUp = m_mode == PDFView::DisplayMode::TwoUp || m_mode == PDFView::DisplayMode::TwoUpContinuous;
    // A pair starts at an even page, or at an odd one in a book.
    auto startsPair = [&](int i) { return i % 2 == (m_book ? 1 : 0); };
    const PDFView::PageRange range = displayedPageIndexRange();

    QList<QList<int>> rows;
    for (int i = range.first; i < range.first + range.count; ++i) {
        // A page joins the last row only if that row holds just its predecessor and the
        // predecessor starts a pair. Otherwise it starts a new row.
        if (twoUp && !startsPair(i) && !rows.isEmpty() && rows.last().size() == 1 && rows.last().first() == i - 1
            && startsPair(i - 1))
            rows.last() << i;
        else
            rows << QList<int>{i};
    }
    // Left pages end at a centre line and right pages start at it, so the
    // pairs line up as in a book.
    double leftWidth = 0, rightWidth = 0;
    for (const QList<int> &row : rows) {
        for (int i : row) {
            const double w = m_sizes[i].width() * m_scale;
            if (twoUp && !startsPair(i))
                rightWidth = std::max(rightWidth, w);
            else
                leftWidth = std::max(leftWidth, w);
        }
    }
    // A page alone keeps its side: the other side takes as much room.
    if (twoUp)
        leftWidth = rightWidth = std::max(leftWidth, rightWidth);
    const double gap = pageGap();
    const QMarginsF margins = documentMargins();
    const double width = twoUp ? leftWidth + gap + rightWidth : leftWidth;
    // The centre line lies mid-gap between the columns, or mid-column for a single column. For
    // example, with column widths of 600, a gap of 10 and a left margin of 20, the centre is 625.
    // A left page starts at 20 and a right page at 630.
    const double centre = twoUp ? margins.left() + leftWidth + gap / 2 : margins.left() + width / 2;
    double y = margins.top();
    for (const QList<int> &row : rows) {
        double rowHeight = 0;
        for (int i : row)
            rowHeight = std::max(rowHeight, m_sizes[i].height() * m_scale);
        for (int i : row) {
            const QSizeF size = m_sizes[i] * m_scale;
            double x;
            if (!twoUp)
                x = centre - size.width() / 2;
            else if (startsPair(i))
                x = centre - gap / 2 - size.width();
            else
                x = centre + gap / 2;
            // A page shorter than its row is centred vertically in it.
            m_rects[i] = QRectF(QPointF(x, y + (rowHeight - size.height()) / 2), size);
        }
        y += rowHeight + gap;
    }
    // Subtracting gap removes the gap added after the last row.
    m_documentSize = QSizeF(margins.left() + width + margins.right(), y - gap + margins.bottom());
    updateScrollBars();
    viewport()->update();
}

void PdfView::updateScrollBars()
{
    QSize view = viewport()->size();
    // A document that fits once the scroll bars are gone needs none: else
    // bars shown once would keep taking the room that made them needed.
    const QSize whole = maximumViewportSize();
    // The test uses the viewport size without scroll bars. The 1e-6 keeps a length such as
    // 800.0000001 from rounding up to 801.
    if (std::ceil(m_documentSize.width() - 1e-6) <= whole.width()
        && std::ceil(m_documentSize.height() - 1e-6) <= whole.height())
        view = whole;
    // A document that fills the view to within rounding does not scroll.
    const auto room = [](double length, int shown) {
        // For example, a document 1000.3 high in an 800-pixel view gets a range of 201. A document
        // shorter than the view gets 0.
        return std::max(0, int(std::ceil(length - 1e-6)) - shown);
    };
    horizontalScrollBar()->setRange(0, room(m_documentSize.width(), view.width()));
    verticalScrollBar()->setRange(0, room(m_documentSize.height(), view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

QPointF PdfView::documentOrigin() const
{
    // A document smaller than the view sits in its middle.
    const QSize view = viewport()->size();
    // Whole pixels, so that page edges stay sharp.
    const double x = m_documentSize.width() < view.width() ? std::floor((view.width() - m_documentSize.width()) / 2)
                                                           : -horizontalScrollBar()->value();
    const double y = m_documentSize.height() < view.height() ? std::floor((view.height() - m_documentSize.height()) / 2)
                                                             : -verticalScrollBar()->value();
    return QPointF(x, y);
}

QRectF PdfView::pageRectInView(int index) const
{
    // Returns an empty rectangle for an index out of range and for a page outside the displayed
    // range.
    if (index < 0 || index >= m_rects.size() || m_rects[index].isEmpty())
        return {};
    return m_rects[index].translated(documentOrigin());
}

QRectF PdfView::pageBounds(int index) const
{
    return m_boxes.value(index);
}

QTransform PdfView::pageTransform(int index) const
{
    const QRectF rect = pageRectInView(index);
    if (rect.isEmpty())
        return {};
    // Page space to the box turned upright (bottom-up, at 0, 0), then to the
    // page's rectangle in the view (top-down).
    const QTransform upright = PDFPage::affineTransformForBox(m_boxes[index], m_rotations[index]);
    // Flips y and moves page y 0 to the rectangle's bottom, at rect.y plus the scaled height, so y
    // grows upward on screen.
    const QTransform toView(m_scale, 0, 0, -m_scale, rect.x(), rect.y() + m_sizes[index].height() * m_scale);
    // QTransform applies the left operand first, so upright runs first and toView second.
    return upright * toView;
}

QPointF PdfView::convertPointToPage(QPointF point, int index) const
{
    // For a page that is not shown, the transform is the identity and the point comes back
    // unchanged.
    return pageTransform(index).inverted().map(point);
}

QPointF PdfView::convertPointFromPage(QPointF point, int index) const
{
    return pageTransform(index).map(point);
}

QRectF PdfView::convertRectToPage(const QRectF &rect, int index) const
{
    return pageTransform(index).inverted().mapRect(rect);
}

QRectF PdfView::convertRectFromPage(const QRectF &rect, int index) const
{
    return pageTransform(index).mapRect(rect);
}

std::optional<int> PdfView::pageIndexForPoint(QPointF point, bool nearest) const
{
    std::optional<int> best;
    double bestDistance = 0;
    const PDFView::PageRange range = displayedPageIndexRange();
    for (int i = range.first; i < range.first + range.count; ++i) {
        const QRectF r = pageRectInView(i);
        if (r.isEmpty())
            continue;
        // Right and bottom edges are exclusive, so a point on a shared edge belongs to only one
        // page.
        if (point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() && point.y() < r.bottom())
            return i;
        if (!nearest)
            continue;
        // Each axis distance is zero when the point lies within the rectangle's span on that axis.
        // The sum is left squared because only the order matters.
        const double dx = std::max({r.left() - point.x(), 0.0, point.x() - r.right()});
        const double dy = std::max({r.top() - point.y(), 0.0, point.y() - r.bottom()});
        const double distance = dx * dx + dy * dy;
        // Strictly closer wins, so ties go to the earlier page.
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<int> PdfView::pageAndPoint(QPointF *pagePoint, const QSinglePointEvent &event, bool nearest) const
{
    const QPointF location = Event::locationInView(event, viewport());
    const std::optional<int> index = pageIndexForPoint(location, nearest);
    if (index && pagePoint)
        *pagePoint = convertPointToPage(location, *index);
    return index;
}

int PdfView::currentPageIndexAndPoint(QPointF *point) const
{
    // The point is the page coordinate under the view's top-left corner, which keepPointWhile
    // restores after a change.
    if (point)
        *point = m_current >= 0 ? convertPointToPage(QPointF(0, 0), m_current) : QPointF();
    return m_current;
}

void PdfView::setNeedsDisplayInRect(const QRectF &rect, int index)
{
    if (!isPageAtIndexDisplayed(index))
        return;
    // The page rectangle is widened by one page unit on each side before mapping. toAlignedRect
    // then rounds it outward to whole pixels.
    const QRect area = convertRectFromPage(rect.adjusted(-1, -1, 1, 1), index).toAlignedRect();
    if (!area.isEmpty())
        viewport()->update(area);
}

void PdfView::requiresDisplay()
{
    viewport()->update();
}

double PdfView::unitWidthOnPage(int /*index*/) const
{
    // One view pixel in page units. At scale 2 it is 0.5, and the device pixel ratio plays no
    // part.
    return 1.0 / m_scale;
}

QRectF PdfView::backingAlignedRect(const QRectF &rect, int index) const
{
    const double dpr = viewport()->devicePixelRatioF();
    const QRectF shown = convertRectFromPage(rect, index);
    // For example, at a device pixel ratio of 2, an edge at 10.3 rounds to 10.5, the nearest
    // device pixel.
    const auto edge = [dpr](double v) { return std::round(v * dpr) / dpr; };
    const QRectF aligned(QPointF(edge(shown.left()), edge(shown.top())), QPointF(edge(shown.right()), edge(shown.bottom())));
    return convertRectToPage(aligned, index);
}

// ---- notes ----

void PdfView::setAnnotations(const QList<std::shared_ptr<Note>> &notes)
{
    m_notes = notes;
    requiresDisplay();
}

int PdfView::pageIndexForAnnotation(const Note &note) const
{
    return indexForPage(note.page());
}

QList<std::shared_ptr<Note>> PdfView::annotationsOnPage(int index) const
{
    QList<std::shared_ptr<Note>> notes;
    for (const std::shared_ptr<Note> &note : m_notes) {
        // Null entries are skipped. Each note's page index comes from indexForPage, so every call
        // scans all notes.
        if (note && pageIndexForAnnotation(*note) == index)
            notes << note;
    }
    return notes;
}

void PdfView::setNeedsDisplayForAnnotation(const Note &note, int index)
{
    setNeedsDisplayInRect(note.displayRect(), index);
    annotationsChangedOnPage(index);
}

void PdfView::setNeedsDisplayForAnnotation(const Note &note)
{
    const int index = pageIndexForAnnotation(note);
    // A note whose page is not found in the document gets no redraw.
    if (index >= 0)
        setNeedsDisplayForAnnotation(note, index);
}

void PdfView::annotationsChangedOnPage(int index)
{
    emit pageAnnotationsChanged(index);
}

// ---- going to pages ----

void PdfView::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    emit currentPageChanged(index);
}

bool PdfView::canGoToPreviousPage() const
{
    // Requires both a displayed range that starts after page 0 and a current page after 0.
    return pageCount() > 0 && displayedPageIndexRange().first > 0 && m_current > 0;
}

bool PdfView::canGoToNextPage() const
{
    if (pageCount() == 0)
        return false;
    // Continuous modes step one page at a time. The other modes step past the displayed range.
    if (PDFView::isContinuous(m_mode))
        return m_current < pageCount() - 1;
    const PDFView::PageRange range = displayedPageIndexRange();
    return range.first + range.count < pageCount();
}

void PdfView::goToPage(int index)
{
    goTo(index, std::nullopt);
}

void PdfView::goToPageAtIndex(int index, QPointF point)
{
    goTo(index, point);
}

void PdfView::goTo(int index, std::optional<QPointF> point)
{
    if (index < 0 || index >= pageCount())
        return;
    const int before = m_current;
    // While this flag is set, updateCurrentFromScroll does nothing, so scrolling here cannot
    // replace the page just chosen.
    m_settingPage = true;
    if (!PDFView::isContinuous(m_mode)) {
        // Non-continuous modes lay out only the range around the current page. The layout must be
        // redone before the target rectangle is read, or m_rects would still be empty for the new
        // page.
        const PDFView::PageRange shown = displayedPageIndexRange();
        m_current = index;
        if (displayedPageIndexRange() != shown)
            layoutPages();
    }
    m_current = index;
    // Without a point, the page's top-left corner with the room around it.
    QPointF target;
    if (point) {
        // Mapping to the view and subtracting the origin gives document coordinates, which are
        // what scroll bar values measure.
        target = convertPointFromPage(*point, index) - documentOrigin();
    } else {
        const QRectF r = m_rects[index];
        // For example, a page rectangle at (20, 1228) with 20-point margins scrolls to (0, 1208),
        // showing the page with its margin.
        target = QPointF(r.left() - documentMargins().left(), r.top() - documentMargins().top());
    }
    scrollTo(target);
    m_settingPage = false;
    if (m_current != before)
        emit currentPageChanged(m_current);
}

void PdfView::goToPreviousPage()
{
    if (!canGoToPreviousPage())
        return;
    if (PDFView::isContinuous(m_mode)) {
        goToPage(m_current - 1);
        return;
    }
    goToPage(displayedPageIndexRange().first - 1);
}

void PdfView::goToNextPage()
{
    if (!canGoToNextPage())
        return;
    if (PDFView::isContinuous(m_mode)) {
        goToPage(m_current + 1);
        return;
    }
    const PDFView::PageRange range = displayedPageIndexRange();
    goToPage(range.first + range.count);
}

void PdfView::goToFirstPage()
{
    goToPage(0);
}

void PdfView::goToLastPage()
{
    goToPage(pageCount() - 1);
}

void PdfView::scrollTo(QPointF documentPoint)
{
    // Scroll bar values are whole numbers, and the bar clamps values outside its range.
    horizontalScrollBar()->setValue(int(std::round(documentPoint.x())));
    verticalScrollBar()->setValue(int(std::round(documentPoint.y())));
}

void PdfView::keepPointWhile(const std::function<void()> &change)
{
    QPointF point;
    // The page and page point under the view's top-left are read before the change.
    const int index = currentPageIndexAndPoint(&point);
    change();
    // If that page no longer exists after the change, the layout is redone without scrolling.
    if (index >= pageCount()) {
        layoutPages();
        return;
    }
    // The old page is made current again before layout, so a non-continuous mode lays out the
    // range that holds it.
    if (!PDFView::isContinuous(m_mode))
        m_current = index;
    layoutPages();
    if (index >= 0)
        goToPageAtIndex(index, point);
}

void PdfView::updateCurrentFromScroll()
{
    // Does nothing while goTo is scrolling, in non-continuous modes, and when there are no pages.
    if (m_settingPage || !PDFView::isContinuous(m_mode) || pageCount() == 0)
        return;
    // The page that shows most.
    const QRectF view(QPointF(0, 0), viewport()->size());
    int best = m_current;
    double bestArea = 0;
    for (int i = 0; i < m_rects.size(); ++i) {
        const QRectF shown = pageRectInView(i).intersected(view);
        const double area = shown.width() * shown.height();
        // Only a strictly larger visible area wins, so ties go to the earlier page. If no page is
        // visible, the current page stays.
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    setCurrent(best);
}

// ---- drawing ----

void PdfView::refreshBackground()
{
    // The view's own colour comes first, then the default colour, then the theme's divider colour.
    m_background = m_ownBackground.value_or(PDFView::defaultBackgroundColor().value_or(Theme::Divider.color()));
    viewport()->update();
}

void PdfView::setBackgroundColor(const QColor &color)
{
    m_ownBackground = color;
    refreshBackground();
}

QSize PdfView::pictureSize(int index) const
{
    const double dpr = viewport()->devicePixelRatioF();
    // For example, a 612 by 792 page at scale 2 on a screen with ratio 2 asks for 2448 by 3168
    // pixels, which is shrunk if its longer side exceeds kMaxPictureSide.
    QSizeF pixels = m_sizes.value(index) * m_scale * dpr;
    const double longest = std::max(pixels.width(), pixels.height());
    if (longest > kMaxPictureSide)
        pixels *= kMaxPictureSide / longest;
    // Each side is at least one pixel, so a tiny page still gets a picture to render.
    return QSize(std::max(1, int(std::lround(pixels.width()))), std::max(1, int(std::lround(pixels.height()))));
}

void PdfView::drawPage(QPainter &painter, int index)
{
    const QRectF rect = pageRectInView(index);
    painter.fillRect(rect, PDFView::defaultPageBackgroundColor());
    const auto picture = m_pictures.constFind(index);
    if (picture != m_pictures.constEnd()) {
        painter.save();
        // Smooth scaling is used only when the stored picture's size differs from what the current
        // scale needs, as when an older picture is shown during a zoom.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, picture->size() != pictureSize(index));
        painter.drawImage(rect, *picture);
        painter.restore();
    } else if (m_failed.contains(index)) {
        // Not white as a blank page: it could not be drawn.
        Image::drawPdfPagePlaceholder(painter, rect);
    }
    // The highlight covers the bounding rectangle of the selection on this page, in page space.
    if (PDFSelection::hasCharactersOnPage(m_selection, page(index))) {
        const QRectF bounds = m_selection.boundsForPage(page(index));
        if (const auto color = Color::selectionHighlightInteriorColor(hasFocus())) {
            painter.save();
            painter.setTransform(pageTransform(index), true);
            // Multiplied, so the text under the highlight stays readable.
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.fillRect(bounds, *color);
            painter.restore();
        }
    }
    // Notes are drawn last, above the picture and the highlight, in page coordinates.
    const QList<std::shared_ptr<Note>> notes = annotationsOnPage(index);
    if (notes.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(pageTransform(index), true);
    for (const std::shared_ptr<Note> &note : notes) {
        if (note->shouldDisplay())
            note->draw(painter);
    }
    painter.restore();
}

void PdfView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    // A fully transparent background skips the fill.
    if (m_background.alpha() > 0)
        painter.fillRect(event->rect(), m_background);
    const QRectF area(event->rect());
    const PDFView::PageRange range = displayedPageIndexRange();
    for (int i = range.first; i < range.first + range.count; ++i) {
        const QRectF rect = pageRectInView(i);
        if (rect.isEmpty() || !rect.intersects(area))
            continue;
        painter.save();
        // The clip keeps each page's picture, highlight and notes inside its own rectangle and the
        // dirty area.
        painter.setClipRect(rect.intersected(area));
        drawPage(painter, i);
        painter.restore();
    }
    painter.end();
    // Pictures are requested after each paint, for the pages now in sight.
    requestVisiblePictures();
}

void PdfView::requestVisiblePictures()
{
    const QRectF view(QPointF(0, 0), viewport()->size());
    QHash<int, QSize> wanted;
    const PDFView::PageRange range = displayedPageIndexRange();
    for (int i = range.first; i < range.first + range.count; ++i) {
        if (pageRectInView(i).intersects(view))
            wanted.insert(i, pictureSize(i));
    }
    {
        QMutexLocker lock(&m_wants->lock);
        // The map is replaced, not merged, so jobs for pages that left the view find no match and
        // skip drawing.
        m_wants->wanted = wanted;
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const int index = it.key();
        const QSize pixels = it.value();
        // Sizes already drawn, queued or failed are skipped. A new size, for example after a zoom,
        // is requested again.
        if (m_pictures.value(index).size() == pixels || m_pending.value(index) == pixels
            || m_failed.value(index) == pixels)
            continue;
        m_pending.insert(index, pixels);
        const PdfPage page = this->page(index);
        const PdfBox box = m_displayBox;
        const quint64 generation = m_generation;
        // The job holds its own reference to the shared wants, and copies of the page, box, size
        // and generation, so it needs nothing else from the view while it runs.
        m_renderQueue->async([this, wants = m_wants, page, box, index, pixels, generation] {
            bool stillWanted;
            {
                QMutexLocker lock(&wants->lock);
                // Checked again just before drawing, so pages scrolled past while the job waited
                // are not drawn.
                stillWanted = wants->wanted.value(index) == pixels;
            }
            QImage image;
            if (stillWanted) {
                const PdfPage drawn = PDFPage::drawingForBox(page, box).page;
                if (!drawn.isNull())
                    image = drawn.render(pixels);
            }
            // The view waits for this queue before it goes, so it is there.
            QMetaObject::invokeMethod(
                this, [this, index, pixels, generation, stillWanted, image = std::move(image)] {
                    pictureArrived(index, pixels, generation, stillWanted, image);
                },
                Qt::QueuedConnection);
        });
    }
}

void PdfView::pictureArrived(int index, QSize pixels, quint64 generation, bool attempted, const QImage &image)
{
    // Results from before the last readPages are dropped.
    if (generation != m_generation)
        return;
    if (m_pending.value(index) == pixels)
        m_pending.remove(index);
    if (image.isNull()) {
        // A page that cannot be drawn is not asked for again at this size.
        if (attempted)
            m_failed.insert(index, pixels);
        return;
    }
    m_pictures.insert(index, image);
    qint64 bytes = 0;
    for (const QImage &p : std::as_const(m_pictures))
        bytes += p.sizeInBytes();
    // Over the byte limit, every picture not currently wanted is dropped. Wanted pictures stay
    // even if the total is still over the limit.
    if (bytes > kPictureBytes) {
        QHash<int, QSize> wanted;
        {
            QMutexLocker lock(&m_wants->lock);
            wanted = m_wants->wanted;
        }
        for (auto it = m_pictures.begin(); it != m_pictures.end();)
            it = wanted.contains(it.key()) ? std::next(it) : m_pictures.erase(it);
    }
    viewport()->update(pageRectInView(index).toAlignedRect());
    emit pagePictureReady(index);
}

// ---- events ----

void PdfView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // A resize can change which page shows most.
    updateCurrentFromScroll();
}

void PdfView::scrollContentsBy(int, int)
{
    // Everything is repainted because every page moves in the view.
    viewport()->update();
    updateCurrentFromScroll();
}

void PdfView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refreshBackground();
}

void PdfView::setCurrentSelection(const PdfSelection &selection)
{
    m_selection = selection;
    viewport()->update();
}

void PdfView::doDragWithEvent(const QMouseEvent &press)
{
    // The press point and the scroll position are saved, so each move is measured from the start
    // of the drag.
    m_handStart = press.position();
    m_handScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    m_savedCursor.reset();
    // The cursor is saved only if the viewport had one set, so ending the drag either restores it
    // or unsets it.
    if (viewport()->testAttribute(Qt::WA_SetCursor))
        m_savedCursor = viewport()->cursor();
    viewport()->setCursor(Qt::ClosedHandCursor);
}

bool PdfView::doDragTextWithEvent(const QMouseEvent &press)
{
    if (!PDFSelection::hasCharacters(m_selection))
        return false;
    QPointF point;
    const std::optional<int> index = pageAndPoint(&point, press, false);
    if (!index)
        return false;
    const QRectF bounds = m_selection.boundsForPage(page(*index));
    // Only a press inside the selection's bounds on that page starts a text drag.
    if (!bounds.contains(point))
        return false;
    // The press becomes a drag once the pointer moves the drag distance.
    m_textDragStart = press.position();
    return true;
}

void PdfView::startTextDrag()
{
    // Clearing the start first keeps later moves from starting a second drag.
    m_textDragStart.reset();
    auto *mime = new QMimeData;
    mime->setText(m_selection.string());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    const double dpr = devicePixelRatioF();
    const QIcon icon = QIcon::fromTheme(QStringLiteral("text-x-generic"), style()->standardIcon(QStyle::SP_FileIcon));
    QPixmap pixmap = icon.pixmap(QSize(32, 32), dpr);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(16, 16));
    // exec runs until the drag ends and offers only a copy.
    drag->exec(Qt::CopyAction);
}

void PdfView::endPointerDrags()
{
    m_textDragStart.reset();
    if (!m_handStart)
        return;
    // The hand cursor is undone only if a hand drag was running.
    m_handStart.reset();
    if (m_savedCursor)
        viewport()->setCursor(*m_savedCursor);
    else
        viewport()->unsetCursor();
    m_savedCursor.reset();
}

void PdfView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // A press on the selection starts a text drag, and any other left press starts hand scrolling.
    if (!doDragTextWithEvent(*event))
        doDragWithEvent(*event);
    event->accept();
}

void PdfView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_textDragStart) {
        if ((event->position() - *m_textDragStart).manhattanLength() >= QApplication::startDragDistance())
            startTextDrag();
        return;
    }
    if (m_handStart) {
        const QPointF moved = event->position() - *m_handStart;
        // Moving the pointer right scrolls left, so the page follows the pointer.
        horizontalScrollBar()->setValue(m_handScroll.x() - int(std::round(moved.x())));
        verticalScrollBar()->setValue(m_handScroll.y() - int(std::round(moved.y())));
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void PdfView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && (m_handStart || m_textDragStart)) {
        endPointerDrags();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void PdfView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = Event::standardModifierFlags(*event);
    int key = event->key();
    const bool space = Event::firstCharacter(*event) == U' ';
    // Space alone means page down and Shift+Space means page up. Space with any other modifier
    // keeps its own key.
    if (space && !(modifiers & ~Qt::ShiftModifier))
        key = modifiers == Qt::ShiftModifier ? Qt::Key_PageUp : Qt::Key_PageDown;
    const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    // Continuous modes, keys other than up and down, and modified keys other than space go to the
    // standard scroll handling.
    if (PDFView::isContinuous(m_mode) || (!down && !up) || (!space && modifiers)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    QScrollBar *bar = verticalScrollBar();
    const bool arrow = key == Qt::Key_Down || key == Qt::Key_Up;
    // For example, a 700-pixel viewport with a single step of 20 pages by 640, keeping 60 pixels
    // of the last screen in sight.
    const int step = arrow ? bar->singleStep() : std::max(bar->singleStep(), viewport()->height() - kPageKeyOverlap);
    const int before = bar->value();
    bar->setValue(before + (down ? step : -step));
    // A move of more than one pixel means there was still room to scroll. Otherwise the end of the
    // shown pages was reached.
    if (std::abs(bar->value() - before) > 1)
        return;
    // At the end of the pages shown: on to the next (previous) ones, at their
    // top (bottom), keeping the horizontal position.
    const int x = horizontalScrollBar()->value();
    if (down && canGoToNextPage()) {
        goToNextPage();
        // Going forward, the new pages show from their top; going back, from their bottom.
        bar->setValue(bar->minimum());
    } else if (up && canGoToPreviousPage()) {
        goToPreviousPage();
        bar->setValue(bar->maximum());
    } else {
        return;
    }
    horizontalScrollBar()->setValue(x);
}
