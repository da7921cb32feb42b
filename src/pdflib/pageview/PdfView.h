#pragma once

#include "pdf/PdfFile.h"
#include "pdf/PdfSelection.h"
#include "pdflib/display/PdfViewExt.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QCursor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>

class Note;
class PdfDoc;
class QSinglePointEvent;
class SerialQueue;

// A view of the pages of a PDF document, in one of four display modes:
// one page, every page one below the other, two pages side by side, or
// every pair one below the other; pairs start at even pages, or, shown as
// a book, at odd pages (the first page alone on the right).
//
// Page pictures come from PdfPage::render, drawn on a worker of the view
// for the pages in sight only; until a picture is ready its page shows
// blank. Notes handed to the view are drawn over their pages. Page space is
// the file's own (points, bottom-up); view points are the viewport's pixels. A left drag scrolls the pages by hand, or
// drags the selected text when it starts on it. In the two modes that show
// only some pages, Space, Shift+Space, the arrow keys and Page Up/Down
// scroll within the pages shown and go on to the next or previous pages
// at their ends.
class PdfView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Largest side of a page picture in pixels; a page shown larger is
    // drawn from a picture of this size.
    static constexpr int kMaxPictureSide = 4096;

    explicit PdfView(QWidget *parent = nullptr);
    ~PdfView() override;

    // Shows the document from its first page; null shows nothing.
    void setDocument(std::shared_ptr<PdfDoc> document);
    const std::shared_ptr<PdfDoc> &document() const { return m_document; }
    int pageCount() const;
    // The document's page; a null page outside it.
    PdfPage page(int index) const;
    // The index of the document's page; -1 for a page of another document.
    int indexForPage(const PdfPage &page) const;

    PDFView::DisplayMode displayMode() const { return m_mode; }
    void setDisplayMode(PDFView::DisplayMode mode);
    bool displaysAsBook() const { return m_book; }
    void setDisplaysAsBook(bool book);
    // The box of every page that is shown (the crop box unless set).
    PdfBox displayBox() const { return m_displayBox; }
    void setDisplayBox(PdfBox box);

    // View points per page point, kept between the minimum and maximum.
    double scaleFactor() const { return m_scale; }
    void setScaleFactor(double scale);
    // The view's own limits once set, else 0.1 and 20.
    double minimumScaleFactor() const { return m_minimumScale.value_or(PDFView::kMinimumScaleFactor); }
    double maximumScaleFactor() const { return m_maximumScale.value_or(PDFView::kMaximumScaleFactor); }
    void setMinimumScaleFactor(double scale);
    void setMaximumScaleFactor(double scale);
    // The scale relative to the page's real size on this screen.
    double physicalScaleFactor() const;
    void setPhysicalScaleFactor(double scale);

    // Room around the pages (view points) and 8 between them; none at all
    // without page breaks. 8 on every side unless set.
    bool displaysPageBreaks() const { return m_pageBreaks; }
    void setDisplaysPageBreaks(bool breaks);
    QMarginsF pageBreakMargins() const { return m_pageBreakMargins; }
    void setPageBreakMargins(const QMarginsF &margins);
    // The room a page takes at the current scale: its shown size with the
    // room around it; empty outside the document.
    QSizeF rowSizeForPage(int index) const;

    // -1 without pages.
    int currentPageIndex() const { return m_current; }
    bool canGoToPreviousPage() const;
    bool canGoToNextPage() const;
    void goToPage(int index);
    // Scrolls the point of the page (page space) to the view's top-left corner.
    void goToPageAtIndex(int index, QPointF point);
    void goToPreviousPage();
    void goToNextPage();
    void goToFirstPage();
    void goToLastPage();

    PDFView::PageRange displayedPageIndexRange() const;
    bool isPageAtIndexDisplayed(int index) const { return displayedPageIndexRange().contains(index); }
    QList<PdfPage> displayedPages() const;

    // The page under a viewport point; with `nearest`, the nearest page
    // shown when none is under it.
    std::optional<int> pageIndexForPoint(QPointF point, bool nearest) const;
    // The page under the pointer event; `pagePoint` (when given) gets the
    // event's location on that page and is left alone when there is none.
    std::optional<int> pageAndPoint(QPointF *pagePoint, const QSinglePointEvent &event, bool nearest) const;
    // The current page, and (when given) the view's top-left corner on it.
    int currentPageIndexAndPoint(QPointF *point) const;
    // The page's displayed box in page space.
    QRectF pageBounds(int index) const;
    // Page space to viewport points for a page shown (identity otherwise).
    QTransform pageTransform(int index) const;
    QPointF convertPointToPage(QPointF point, int index) const;
    QPointF convertPointFromPage(QPointF point, int index) const;
    QRectF convertRectToPage(const QRectF &rect, int index) const;
    QRectF convertRectFromPage(const QRectF &rect, int index) const;

    // Repaints the rectangle of the page (page space), grown by 1 and
    // rounded outwards; nothing for a page not shown.
    void setNeedsDisplayInRect(const QRectF &rect, int index);
    // Repaints the whole view.
    void requiresDisplay();
    // One view point in page points.
    double unitWidthOnPage(int index) const;
    // The rectangle (page space) with each edge moved to the nearest edge of
    // the screen's pixels on the page as shown.
    QRectF backingAlignedRect(const QRectF &rect, int index) const;

    // Notes shown over the pages: each on its own page, when that is a page
    // of this view's document; drawn while they should be displayed.
    const QList<std::shared_ptr<Note>> &annotations() const { return m_notes; }
    void setAnnotations(const QList<std::shared_ptr<Note>> &notes);
    // The notes on the page (a copy of the list), in drawing order.
    QList<std::shared_ptr<Note>> annotationsOnPage(int index) const;
    // The index of the note's page in this view; -1 when it lies on none.
    int pageIndexForAnnotation(const Note &note) const;
    // Repaints the note's display rectangle on the page, then tells that the
    // page's notes changed; the second uses the note's own page.
    void setNeedsDisplayForAnnotation(const Note &note, int index);
    void setNeedsDisplayForAnnotation(const Note &note);
    // Tells whoever listens that the notes of the page changed.
    void annotationsChangedOnPage(int index);

    // The text picked in the view, shown highlighted.
    const PdfSelection &currentSelection() const { return m_selection; }
    void setCurrentSelection(const PdfSelection &selection);

    // Starts scrolling by hand from a press: the pages follow the pointer
    // until the button is released.
    void doDragWithEvent(const QMouseEvent &press);
    // True when the press lies on the selected text: moving it by the drag
    // distance then drags the text out (as copied text).
    bool doDragTextWithEvent(const QMouseEvent &press);

    // Whether page pictures are being drawn.
    bool isRendering() const { return !m_pending.isEmpty(); }
    // Whether the page's picture is there to be shown.
    bool hasPagePicture(int index) const { return m_pictures.contains(index); }
    // The colour around the pages: the user's default, or the one set here
    // (a transparent one lets what lies under the view show).
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);

signals:
    void currentPageChanged(int index);
    void scaleFactorChanged(double scale);
    void pagePictureReady(int index);
    void pageAnnotationsChanged(int index);

protected:
    // Draws the page into its rectangle (viewport coordinates): its picture,
    // the selected text on it and its notes.
    virtual void drawPage(QPainter &painter, int index);
    // The page's rectangle in the viewport; empty for a page not shown.
    QRectF pageRectInView(int index) const;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct RenderWants;

    void readPages();
    void layoutPages();
    void updateScrollBars();
    QPointF documentOrigin() const;
    double pageGap() const { return m_pageBreaks ? kPageGap : 0; }
    QMarginsF documentMargins() const { return m_pageBreaks ? m_pageBreakMargins : QMarginsF(); }
    void setCurrent(int index);
    void updateCurrentFromScroll();
    void goTo(int index, std::optional<QPointF> point);
    void scrollTo(QPointF documentPoint);
    void keepPointWhile(const std::function<void()> &change);
    void requestVisiblePictures();
    void pictureArrived(int index, QSize pixels, quint64 generation, bool attempted, const QImage &image);
    QSize pictureSize(int index) const;
    void refreshBackground();
    void startTextDrag();
    void endPointerDrags();

    std::shared_ptr<PdfDoc> m_document;
    PDFView::DisplayMode m_mode = PDFView::DisplayMode::SinglePageContinuous;
    bool m_book = false;
    PdfBox m_displayBox = PdfBox::Crop;
    double m_scale = 1;
    std::optional<double> m_minimumScale;
    std::optional<double> m_maximumScale;
    bool m_pageBreaks = true;
    QMarginsF m_pageBreakMargins{8, 8, 8, 8};
    static constexpr double kPageGap = 8;
    int m_current = -1;
    bool m_settingPage = false;
    PdfSelection m_selection;
    QColor m_background;
    std::optional<QColor> m_ownBackground;
    QList<std::shared_ptr<Note>> m_notes;

    // Per page: the displayed box in page space, its stored rotation, its
    // shown size in points and its rectangle in the laid-out document
    // (view points, empty when not shown).
    QList<QRectF> m_boxes;
    QList<int> m_rotations;
    QList<QSizeF> m_sizes;
    QList<QRectF> m_rects;
    QSizeF m_documentSize;

    std::shared_ptr<RenderWants> m_wants;
    std::unique_ptr<SerialQueue> m_renderQueue;
    QHash<int, QImage> m_pictures;
    QHash<int, QSize> m_pending;
    QHash<int, QSize> m_failed;
    quint64 m_generation = 0;

    std::optional<QPointF> m_handStart;
    QPoint m_handScroll;
    // The viewport's own cursor while the hand cursor shows (none: it had none).
    std::optional<QCursor> m_savedCursor;
    std::optional<QPointF> m_textDragStart;
};
