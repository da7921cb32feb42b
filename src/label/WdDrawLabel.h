#pragma once

#include "label/WdHandleTouchLabel.h"
#include "render/raster/PageRaster.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <functional>
#include <memory>
#include <mutex>

class AtBitmapHelper;
class Product;
class QPainter;
class WdLabel;
class WdRectObject;

// The label's drawing layer: its two drawing surfaces, the element walk and
// the drawing frame of one element, the 300 dpi preview, print and cover
// images, the screen pass of the canvas and the layer-list thumbnails, and
// the hooks to the canvas views.
//
// Threads: the live label is drawn on the main thread only. Images of a
// label may be rendered on another thread only from a copy made for it
// (copyForRendering), which fixes the printer the images are made for. The
// drawing part of every image rendering holds the label's own drawing lock
// (the "kLockDrawLabelToken" lock), and the printing and preview flags are
// set and cleared inside it. The lock guards what one rendering changes of
// its label (flags, surfaces); the caches the drawings share keep their own
// locks, so copies of a label render in parallel on as many threads.
class WdDrawLabel : public WdHandleTouchLabel {
    Q_OBJECT
    Q_PROPERTY(bool isDrawOutlineView READ isDrawOutlineView WRITE setIsDrawOutlineView)
public:
    explicit WdDrawLabel(QObject *parent = nullptr);
    ~WdDrawLabel() override;

    // Run by the top layer after the element list was reordered from sortArray.
    const Block &changeSortArrCallBack() const { return m_changeSortArrCallBack; }
    void setChangeSortArrCallBack(Block block) { m_changeSortArrCallBack = std::move(block); }

    // The canvas overlay the label is drawn into (held weakly); told the
    // label through its setLabel(QObject*) when it has one.
    QObject *labelContentView() const { return m_labelContentView.data(); }
    void setLabelContentView(QObject *view);
    // The label's background view of the canvas (its "scale" property is
    // the canvas zoom).
    QObject *labelView() const { return m_labelView.data(); }
    void setLabelView(QObject *view) override;
    // The canvas editor; its "editMode" and "isMultiple" properties answer below.
    QObject *labelEditor() const { return m_labelEditor.data(); }
    void setLabelEditor(QObject *editor) { m_labelEditor = editor; }

    // True while a layer-list thumbnail is drawn.
    bool isDrawOutlineView() const { return m_isDrawOutlineView; }
    void setIsDrawOutlineView(bool v) { m_isDrawOutlineView = v; }

    // Pixels per millimetre of the current drawing: 300 / 25.4 while an image
    // is rendered, else 100 / 25.4 (the canvas zooms on top).
    double DPIScale() const { return double(DPI()) / 25.4; }
    double LabelDPIScale() const { return double(lastPrinterDPI()) / 25.4; }
    // The resize-handle picture, shared by all labels.
    static QImage extendImage();

    int editMode() const override;
    bool isMultiple() const override;

    // Asks the overlay view to redraw, then runs the completion; nothing at
    // all without an overlay view.
    void reloadDraw(std::function<void()> completion) override;
    void clean() override;

    // ---- surfaces ----
    // The screen surface (canvas and thumbnails), made on first use.
    AtBitmapHelper *drawBitmapHelper();
    // The image surface (preview, print and cover images), made on first use.
    AtBitmapHelper *atBitmapHelper();

    // ---- images at 300 dpi ----
    static constexpr const char *kLockDrawLabelToken = "kLockDrawLabelToken";
    // The label's lock held while an image of it is drawn (recursive).
    std::recursive_mutex &drawLabelLock() const { return m_drawLabelLock; }
    static constexpr double kImageDotsPerMM = 300.0 / 25.4;
    // The longest side of a cover in pixels: what the start page shows, on
    // screens of up to twice the usual density.
    static constexpr int kCoverPixels = 184;

    // Print pages of this label (a render copy made for a printer) at the
    // printer's dots: the 300 dpi page drawn straight onto exactly this many
    // pixels, so the printer's raster is taken from it with no resampling.
    // An empty size (the default) gives the page at 300 dpi.
    void setPrintDotSize(QSize dots) { m_printDotSize = dots; }
    QSize printDotSize() const { return m_printDotSize; }

    // The print preview: roll colours, background picture, no paper blanks.
    QImage previewImage();
    // The print page: with the paper blanks the printer needs, no background.
    QImage printedImage();
    // The print page straight as the desktop printers' 1-bit raster, for a
    // copy with its dot size set: drawn 1:1 a band of rows at a time into a
    // band buffer this label keeps (laid with paper once), each band
    // thresholded right after drawing, so a long label never holds its whole
    // page; rows no element reaches are paper without being read. Any other
    // page (round labels, no dot size) is thresholded from printedImage().
    // `thresholdCpuMs` gets the processor time of the threshold step. With a
    // `turn`, the raster is of the page turned and mirrored that way (the
    // page's dots are those before the turn).
    PageRaster printedRaster(double *thresholdCpuMs = nullptr, const PageTurn &turn = {});
    // The document cover, at most kCoverPixels on its longest side; leaves
    // the preview flag alone.
    QImage coverImage();
    QImage creatImageByisPrinting(bool isPrinting, bool isCover);
    // The renderer of the desktop family with a fixed print offset.
    QImage creat5ZL527ImageByisPrinting(bool isPrinting, bool isCover);
    // The background picture of the label size, or the paper colour, into
    // the drawing. Asks for the picture once when it has not been fetched.
    void makeBgImage(QPainter *painter);

    // The element walk: one element (as a thumbnail) or all of them in list
    // order, onto the surface's painter; nothing without one.
    void drawWithPrinting(bool printing, AtBitmapHelper *surface, WdRectObject *obj,
                          bool isCreatePreviewOrPrintView, bool isCover);
    // The drawing frame of one element: paper colours, pixel rectangle,
    // family offset, quarter turn or thumbnail fit, the kind's drawing, then
    // the selection marks and handles on the canvas.
    void drawRectObject(WdRectObject &obj, bool printing, AtBitmapHelper &surface, bool isOutlineView,
                        bool isCreatePreviewOrPrintView, bool isCover);

    // ---- screen ----
    // Draws the whole label with the canvas's painter at the zoom scale; the
    // width and height are not used.
    void drawInWidth(QPainter *painter, double width, double height, double scale);
    // Draws one element alone fitted into the 54 × 33 layer-list thumbnail.
    void drawOutlineViewWithObj(QPainter *painter, WdRectObject *obj);
    // The alignment guide lines of the current drag.
    void drawGuideLineWithBitmapHelper(AtBitmapHelper *surface);
    // Tiles a picture across a rectangle from the left (no callers yet).
    static void repeatDrawImage(QPainter *painter, const QImage &image, const QRectF &rect);
    // A blue 1-pixel line dashed 3 on 3 off (no callers yet).
    static void drawWithBitmapHelper(AtBitmapHelper *surface, QPointF startPoint, QPointF endPoint);
    void drawUnPrinterArea() {}

    // Where the unprintable strips of the desktop family are drawn on the
    // canvas, in label pixels before the zoom: the "slash2" tiles when the
    // label has a background picture, else the two dashed lines. Empty for
    // other printers.
    QList<QRectF> unprintableStripTiles() const;
    QList<QLineF> unprintableStripLines() const;

    // Alignment guide lines: candidate segments in label pixels, and the
    // snapping values the canvas reads afterwards.
    struct GuideLine {
        QPointF PointA;
        QPointF PointB;
    };
    // Finds the candidates for a label and gives the snap distance in pixels.
    using GuideLineSource = std::function<QList<GuideLine>(WdDrawLabel &label, double &delta)>;
    static void setGuideLineSource(GuideLineSource source);
    double minDelta() const { return m_minDelta; }
    double guideLineX() const { return m_guideLineX; }
    double guideLineY() const { return m_guideLineY; }

    // ---- printer and copies ----
    // The printer the drawing is made for: the one fixed for a render copy,
    // else the connected printer (main thread).
    std::shared_ptr<Product> renderPrinter() const;
    // Fixes the printer (none is a valid choice) for a copy drawn off the main thread.
    void setRenderPrinter(std::shared_ptr<Product> printer);
    // The Bluetooth link's selected printer with its link state (connected,
    // Bluetooth mode) as it was when a render copy was made; null otherwise.
    const std::shared_ptr<Product> &renderLinkPrinter() const { return m_renderLinkPrinter; }
    void setRenderLinkPrinter(std::shared_ptr<Product> printer) { m_renderLinkPrinter = std::move(printer); }
    // "5ZL", "557", or a name beginning "527".
    static bool isDesktopFamily(const Product *printer);

    // Makes an independent label from a label (through its file text once
    // the file layer offers that). Set once at start-up.
    using RenderCopier = std::function<std::unique_ptr<WdLabel>(const WdLabel &)>;
    static void setRenderCopier(RenderCopier copier);
    // The copier of every label unless another was set: through the label's
    // file text (`WdLabel::textCopyMaker`), in two halves.
    static void setTextRenderCopier();
    static bool hasRenderCopier();
    // A copy for rendering on another thread, with the connected printer
    // fixed; null without a copier. Main thread.
    std::unique_ptr<WdLabel> copyForRendering() const;
    // The same in two halves: what the copy needs of this label and of the
    // program is taken now (main thread); the maker makes the copy later on
    // any thread, once. With the text copier only the records are taken
    // here, so a large label never stalls the window for its copy. Empty
    // without a copier.
    using RenderCopyMaker = std::function<std::unique_ptr<WdLabel>()>;
    RenderCopyMaker renderCopyMaker() const;

    // ---- values the element drawings share ----
    // Paper background and foreground: the roll's colours when the label
    // has a roll record, else its paper colours.
    QString paperBGColor() const;
    QString paperFGColor() const;
    // Whether the label's group text lists the element.
    static bool isElementInGroup(const WdDrawLabel &label, const WdRectObject &element);
    // The fixed print offset (mm) of the desktop family for this label; 0 otherwise.
    double familyFixedOffset() const;

    // What the last walk of all elements on the screen drew: the elements
    // and the selected ones given frames and handles (the walk leaves out
    // those outside the repainted region).
    struct ScreenWalk {
        int elements = 0;
        int decorated = 0;
        // The first element left for a later part (frames and handles wait
        // for the last part); -1 when the walk drew everything it reached.
        int resumeAt = -1;
    };
    const ScreenWalk &lastScreenWalk() const { return m_lastScreenWalk; }
    // How long the canvas's walk of all elements may draw before it leaves
    // the rest (0: no limit). At least kWalkedBeforeBudget elements are
    // drawn each time, so a walk of a few elements is never cut.
    static constexpr int kWalkedBeforeBudget = 1000;
    void setScreenWalkBudgetMs(qint64 ms) { m_screenWalkBudgetMs = ms; }
    // Draws the elements from `from` on over what the walk's first parts
    // left on the painter's device (the canvas's picture of them), then,
    // with the last part, every selected element's frame and handles.
    void continueScreenWalk(QPainter *painter, double scale, int from);

private:
    // What the frames and handles of one pass share, read once for all.
    struct DecorationPass {
        double lineWidth = 1;
        bool hidingHandles = false;
        int editMode = 0;
        bool labelLocked = false;
    };
    DecorationPass decorationPass() const;
    void drawSelectionDecorations(WdRectObject &obj, AtBitmapHelper &surface, bool isOutlineView, double x,
                                  double y, const DecorationPass &pass);
    void drawBackgroundPicture(QPainter &painter);
    void requestBackgroundPicture();
    QImage decodedBackground() const;
    QImage renderImage(double widthMM, double heightMM, bool isPrinting, bool isCover, double shiftX,
                       double shiftY, bool withBackground, double borderShrinkW, double borderShrinkH);
    double viewScale(const QObject *view) const;

    Block m_changeSortArrCallBack;
    QPointer<QObject> m_labelContentView;
    QPointer<QObject> m_labelView;
    QPointer<QObject> m_labelEditor;
    bool m_isDrawOutlineView = false;
    ScreenWalk m_lastScreenWalk;
    qint64 m_screenWalkBudgetMs = 0;
    int m_screenWalkFrom = 0;
    std::unique_ptr<AtBitmapHelper> m_drawBitmapHelper;
    std::unique_ptr<AtBitmapHelper> m_atBitmapHelper;
    bool m_hasRenderPrinter = false;
    std::shared_ptr<Product> m_renderPrinter;
    std::shared_ptr<Product> m_renderLinkPrinter;
    double m_minDelta = 0;
    double m_guideLineX = 0;
    double m_guideLineY = 0;
    // The last decoded background picture and the text it came from.
    mutable QString m_backgroundText;
    mutable QImage m_backgroundImage;
    mutable std::recursive_mutex m_drawLabelLock;
    QSize m_printDotSize;
    // The raster pass's band buffer and what the last pass drew into it.
    struct RasterPage {
        QImage buffer;
        QRgb paper = 0;
        int drawnTop = 0; // rows [drawnTop, drawnBottom) may hold ink
        int drawnBottom = 0;
        // The rows of the last raster (and of the last turned one), used
        // again for the next one when its caller has let it go.
        QByteArray rows;
        QByteArray turnedRows;
        // The 32-bit strip text on a gray band is drawn through.
        QImage textStrip;
    };
    std::unique_ptr<RasterPage> m_rasterPage;
    bool m_rasterPass = false;
    // Rows of the current raster pass's band that elements may reach.
    int m_passTop = 0;
    int m_passBottom = 0;
    // The band of page rows the raster pass draws, and whether it did.
    int m_bandTop = 0;
    int m_bandRows = 0;
    bool m_bandDrawn = false;
    QRgb rasterPaperColor() const;
    void rowsElementsReach(double shiftY, double scaleY, int height, int *top, int *bottom) const;
};
