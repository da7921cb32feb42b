/*
 * Draws a label and takes its pointer input and context menu. A paint either puts back a kept
 * picture of the last drawing, when nothing has changed and the pixels under the overlay match, or
 * draws the label afresh. A fresh drawing may run on a time budget, leaving the rest of the
 * element walk to timer-driven parts drawn onto the kept picture. m_generation counts every
 * request to draw again and ties the picture and pending parts to their drawing. Presses, drags
 * and releases become label coordinates for the label's handle methods, and menu actions carry
 * command names for CanvasCommands.
 */
#include "canvas/widgets/WdLabelDrawView.h"

#include "util/DzLanguage.h"
#include "canvas/CanvasCommands.h"
#include "label/WdLabel.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "render/ScreenPixelCache.h"
#include "render/edit/TextEditSession.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <any>
#include <cstring>

namespace {

WdLabelDrawView::MenuPresenter &menuPresenter()
{
    // One presenter for every view; while it is empty, menus run with exec.
    static WdLabelDrawView::MenuPresenter presenter;
    return presenter;
}

double dotsPerMM(const WdLabel *label)
{
    // Without a label 100 DPI is assumed, giving about 3.94 dots per mm.
    return (label ? label->DPI() : 100) / 25.4;
}

// Something the paste command could use: only whether it is there, never
// decoded or fetched.
bool clipboardHoldsPicture()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return false;
    if (data->hasImage())
        return true;
    // Any URL naming an existing local file counts, whatever kind of file it is.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return true;
    }
    return false;
}

// Elements to paste: ours on the desktop clipboard or the element clipboard.
bool elementClipboardHoldsSomething()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    return (data && data->hasFormat(QString::fromLatin1(CanvasCommands::kElementsMimeType)))
        || !CanvasCommands::readFromPasteBoard().isEmpty();
}

// The 32-bit image a painter paints on (the window's backing store or a
// grab), or null.
QImage *paintedImage(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    // Only the raster engine painting into a QImage yields an image. Other devices give null, and
    // so does a depth other than 32, since the copies below move 4 bytes a pixel.
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    return image->depth() == 32 ? image : nullptr;
}

// Copies the pixels of `region` (device pixels of `from`, less `origin` on
// `to`) between images of one format.
void copyPixels(const QImage &from, QPoint fromOrigin, QImage &to, QPoint toOrigin, const QRegion &region)
{
    // The region, less each origin, must lie inside both images. Each row moves width × 4 bytes,
    // so a 100-pixel-wide rectangle copies 400 bytes a line.
    for (const QRect &r : region) {
        const size_t row = size_t(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(to.scanLine(y - toOrigin.y()) + size_t(r.x() - toOrigin.x()) * 4,
                        from.constScanLine(y - fromOrigin.y()) + size_t(r.x() - fromOrigin.x()) * 4, row);
    }
}

bool samePixels(const QImage &device, const QImage &kept, QPoint keptOrigin, const QRegion &region)
{
    // The device is read at the region's own coordinates and the kept image less keptOrigin; the
    // first differing row returns false.
    for (const QRect &r : region) {
        const size_t row = size_t(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (std::memcmp(device.constScanLine(y) + size_t(r.x()) * 4,
                            kept.constScanLine(y - keptOrigin.y()) + size_t(r.x() - keptOrigin.x()) * 4, row)
                != 0)
                return false;
        }
    }
    return true;
}

} // namespace

WdLabelDrawView::WdLabelDrawView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("labelDrawView"));
    // Transparent with no system background, so what lies under the overlay shows through wherever
    // the label draws nothing.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // A font added while the program runs may change any text's look.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { redraw(); });
}

WdLabelDrawView::~WdLabelDrawView()
{
    // Clears the content view only while it is still this view.
    if (WdLabel *l = label(); l && l->labelContentView() == this)
        l->setLabelContentView(nullptr);
}

WdLabel *WdLabelDrawView::label() const
{
    return qobject_cast<WdLabel *>(m_label.data());
}

void WdLabelDrawView::setLabel(WdLabel *label)
{
    m_label = label;
    if (label)
        label->setLabelContentView(this);
    // Moves over the whole canvas reach the overlay, also outside the label.
    if (m_watchedCanvas)
        m_watchedCanvas->removeEventFilter(this);
    // The parent at the time of this call is the widget watched for hover moves.
    m_watchedCanvas = parentWidget();
    if (m_watchedCanvas)
        m_watchedCanvas->installEventFilter(this);
    redraw();
}

void WdLabelDrawView::setScale(double scale)
{
    // Zero, negative, NaN and infinite scales are ignored.
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    m_scale = scale;
    // The drag button's width is inversely proportional to the scale: doubling the scale halves
    // it.
    WdRect::setDragButtonWidth(52 / dotsPerMM(label()) / scale);
    redraw();
}

QPointF WdLabelDrawView::labelPoint(QPointF p) const
{
    const WdLabel *l = label();
    const QPointF origin = l ? l->reSetRect().topLeft() : QPointF();
    // Subtracts the placed rectangle's corner and divides by the scale. For example, (120, 70)
    // with the corner at (20, 20) and scale 10 gives (10, 5).
    return {(p.x() - origin.x()) / m_scale, (p.y() - origin.y()) / m_scale};
}

void WdLabelDrawView::reload(std::function<void()> block)
{
    // A null block keeps the previous finished-draw block.
    if (block)
        m_didFinishedDrawLabelBlock = std::move(block);
    ++m_generation;
    // While printing the generation still advances, so a kept picture is not reused, but no paint
    // is asked for.
    if (!MenuHelper::shared().isPrinting())
        update();
}

void WdLabelDrawView::setMenuPresenter(MenuPresenter presenter)
{
    menuPresenter() = std::move(presenter);
}

// ---- drawing ----

void WdLabelDrawView::reloadLabel()
{
    ++m_generation;
    // During a drag, repaints come from the drag's own redraws; the generation still advances.
    if (m_isDragged || MenuHelper::shared().isPrinting())
        return;
    update();
}

void WdLabelDrawView::redraw(const QRegion &region)
{
    ++m_generation;
    // An empty region repaints the whole widget.
    if (region.isEmpty())
        update();
    else
        update(region);
}

void WdLabelDrawView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize makes the kept picture stale.
    ++m_generation;
}

// A paint that comes while nothing has asked the overlay to draw again (a
// window or the save's progress sign over it, an expose) puts back the
// pixels the last drawing left where the pixels under it are the same as
// then: its cost follows the pixels painted, not the elements.
bool WdLabelDrawView::putBackPicture(QPainter &painter)
{
    // Reset on every paint. It is set again only when this paint's background was just saved, so
    // that keepPicture can pair it with the fresh drawing.
    m_picture.pending = QRegion();
    const WdLabel *l = label();
    QImage *image = paintedImage(painter);
    const QTransform t = painter.deviceTransform();
    // No put-back during a drag or move, with the pixel cache off, under rotation or shear, or
    // while text is being edited; such paints always draw afresh.
    if (!l || !image || m_isDragged || l->isObjMoving() || !ScreenPixelCache::shared().isEnabled()
        || t.type() > QTransform::TxScale || TextEditSession::shared().isOpen())
        return false;
    const QRect visible = t.mapRect(QRectF(rect())).toAlignedRect() & image->rect();
    const QRegion clip = painter.paintEngine()->systemClip();
    // The painted region is the system clip inside the overlay's box on the image; with no clip it
    // is the whole visible box.
    const QRegion painted = clip.isEmpty() ? QRegion(visible) : clip & visible;
    if (painted.isEmpty())
        return false;
    Picture &p = m_picture;
    // The picture still fits when it belongs to this generation, transform, format and box.
    const bool same = p.generation == m_generation && p.transform == t && p.under.format() == image->format()
        && QRect(p.origin, p.under.size()) == visible;
    // Puts back only when every painted pixel is in the picture and the background under it is
    // unchanged. A window moved off the label is such a case: its pixels are copied back without
    // walking the elements.
    if (same && painted.subtracted(p.drawn).isEmpty() && samePixels(*image, p.under, p.origin, painted)) {
        copyPixels(p.over, p.origin, *image, QPoint(), painted);
        ++m_picturesPutBack;
        return true;
    }
    // A new generation or box starts an empty picture; if either image cannot be allocated, the
    // label is drawn afresh.
    if (!same) {
        p.generation = m_generation;
        p.transform = t;
        p.origin = visible.topLeft();
        p.under = QImage(visible.size(), image->format());
        p.over = QImage(visible.size(), image->format());
        p.drawn = QRegion();
        if (p.under.isNull() || p.over.isNull())
            return false;
    }
    // Saves the background before the drawing. These pixels leave drawn until keepPicture copies
    // the new drawing over them.
    copyPixels(*image, QPoint(), p.under, p.origin, painted);
    p.drawn -= painted;
    p.pending = painted;
    return false;
}

void WdLabelDrawView::continueLater(int from)
{
    QPointer<WdLabelDrawView> self(this);
    const quint64 generation = m_generation;
    // The generation at scheduling time travels with the timer, so a change before it fires makes
    // continueDrawing return without drawing; the QPointer covers a deleted view.
    QTimer::singleShot(0, this, [self, generation, from] {
        if (self)
            self->continueDrawing(generation, from);
    });
}

// The next part of a walk left unfinished, drawn onto the picture, which the
// next paint puts back; a change meanwhile starts a drawing of its own.
void WdLabelDrawView::continueDrawing(quint64 generation, int from)
{
    WdLabel *l = label();
    Picture &p = m_picture;
    // Stops for a new generation, a stale or missing picture, or a picture with no drawn pixels to
    // extend.
    if (!l || generation != m_generation || p.generation != generation || p.over.isNull() || p.drawn.isEmpty())
        return;
    {
        QPainter painter(&p.over);
        // The paint's device transform, shifted so the picture's origin is its (0,0).
        painter.setTransform(p.transform * QTransform::fromTranslate(-p.origin.x(), -p.origin.y()));
        l->setScreenWalkBudgetMs(kWalkBudgetMs);
        l->continueScreenWalk(&painter, m_scale / dotsPerMM(l), from);
        // The budget holds only for this part; 0 is what the other drawing runs with.
        l->setScreenWalkBudgetMs(0);
    }
    // Asks for a paint of the picture's drawn pixels, mapped back to widget coordinates, so that
    // putBackPicture shows the new part.
    update(p.transform.inverted().map(p.drawn.translated(p.origin)));
    // Continues only while the walk moves forward; a resume point not past from ends the parts.
    if (const int next = l->lastScreenWalk().resumeAt; next > from)
        continueLater(next);
}

void WdLabelDrawView::keepPicture(QPainter &painter)
{
    Picture &p = m_picture;
    QImage *image = paintedImage(painter);
    // Only a background saved by this generation's putBackPicture is paired with the drawing,
    // which makes those pixels eligible to be put back.
    if (p.pending.isEmpty() || !image || p.generation != m_generation)
        return;
    copyPixels(*image, QPoint(), p.over, p.origin, p.pending);
    p.drawn += p.pending;
    p.pending = QRegion();
}

QRegion WdLabelDrawView::selectionDamage() const
{
    // Screen region of everything the selection draws: each selected element's tranRect, rotated
    // rectangle and group box, mapped the reverse of labelPoint and grown by reach, plus a band
    // for each guide line.
    QRegion region;
    const WdLabel *l = label();
    if (!l)
        return region;
    const QPointF origin = l->reSetRect().topLeft();
    const auto toView = [&](const QRectF &mm) {
        return QRectF(origin.x() + mm.x() * m_scale, origin.y() + mm.y() * m_scale, mm.width() * m_scale,
                      mm.height() * m_scale);
    };
    // Handles, the rotate button and the marks reach this far past a box.
    const int reach = 40;
    for (const auto &e : l->selectedChildren()) {
        if (!e)
            continue;
        for (const WdRectPtr &r : {e->tranRect(), e->roteDashTranRect(), e->tranGroupRect()}) {
            if (r)
                region += toView(r->bounds()).toAlignedRect().adjusted(-reach, -reach, reach, reach);
        }
    }
    const MenuHelper &context = MenuHelper::shared();
    const QRectF labelBox = toView(QRectF(0, 0, l->trueLabelWidth(), l->trueLabelHeight()));
    // A guide line at 0 counts as none. Each band is 6 points thick and reaches 60 points past the
    // label at both ends, so a 400-point-tall label gets a 520-point band.
    if (context.guideLineX() != 0)
        region += QRectF(origin.x() + context.guideLineX() * m_scale - 3, labelBox.y() - 60, 6, labelBox.height() + 120)
                      .toAlignedRect();
    if (context.guideLineY() != 0)
        region += QRectF(labelBox.x() - 60, origin.y() + context.guideLineY() * m_scale - 3, labelBox.width() + 120, 6)
                      .toAlignedRect();
    return region;
}

void WdLabelDrawView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    WdLabel *l = label();
    if (!l)
        return;
    // The painter keeps the repainted region as its system clip: elements
    // outside it are skipped, and with no clip of its own the canvas can put
    // back the pixels of unchanged texts.
    QPainter painter(this);
    if (!putBackPicture(painter)) {
        painter.save();
        // Only the window's own paints whose picture is kept: its next parts
        // are drawn onto the picture.
        QBackingStore *store = window() ? window()->backingStore() : nullptr;
        // Parts run only when this paint saved a background for the picture and paints the
        // window's backing store; grabs and other devices get one whole drawing.
        const bool inParts = !m_isDragged && !m_picture.pending.isEmpty() && store
            && painter.paintEngine()->paintDevice() == store->paintDevice();
        l->setScreenWalkBudgetMs(inParts ? kWalkBudgetMs : 0);
        l->drawInWidth(&painter, width(), height(), m_scale / dotsPerMM(l));
        l->setScreenWalkBudgetMs(0);
        painter.restore();
        // Runs after restore so the copy sees the finished drawing of this paint.
        keepPicture(painter);
        // What the walk left is drawn onto the picture in parts, the window
        // answering in between.
        if (const int from = inParts ? l->lastScreenWalk().resumeAt : -1; from > 0)
            continueLater(from);
    }
    // Guide lines found in this pass that the damaged region missed.
    const QPointF lines(MenuHelper::shared().guideLineX(), MenuHelper::shared().guideLineY());
    // Remembering the lines means a repaint happens only when they moved.
    if (m_isDragged && lines != m_paintedGuideLines) {
        m_paintedGuideLines = lines;
        redraw(selectionDamage());
    }
    // Never re-lays out anything: the block only hears that a frame was drawn.
    if (m_didFinishedDrawLabelBlock) {
        // Copied before the call, so the block may replace itself through reload while it runs.
        const auto block = m_didFinishedDrawLabelBlock;
        block();
    }
}

// ---- pointer ----

void WdLabelDrawView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Hover enter and exit are only announced; selection is not touched.
    NotificationCenter::shared().post(QStringLiteral("SLMouseEnteredLabelViewNotic"));
}

void WdLabelDrawView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    NotificationCenter::shared().post(QStringLiteral("SLMouseExitedLabelViewNotic"));
}

bool WdLabelDrawView::eventFilter(QObject *watched, QEvent *event)
{
    // Takes buttonless moves over the watched canvas, mapped into overlay points; presses and
    // drags arrive through the overlay's own events. The canvas still gets the event.
    if (watched == m_watchedCanvas && event->type() == QEvent::MouseMove && watched != this) {
        auto *move = static_cast<QMouseEvent *>(event);
        if (move->buttons() == Qt::NoButton)
            pointerMoved(mapFrom(static_cast<QWidget *>(watched), move->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

void WdLabelDrawView::pointerMoved(QPointF overlayPoint)
{
    const QPointF p = labelPoint(overlayPoint);
    // Posts the label point as a zero-size rectangle; the cursor changes only when the label names
    // one for that point.
    NotificationCenter::shared().post(QStringLiteral("SLDidMovedMouseNotic"), nullptr,
                                      {{QStringLiteral("object"),
                                        QVariant::fromValue(WdRect::rectWithX(p.x(), p.y(), 0, 0))}});
    if (WdLabel *l = label()) {
        if (const auto cursor = l->handleResizeWithPoint(p))
            setCursor(*cursor);
    }
}

void WdLabelDrawView::mousePressEvent(QMouseEvent *event)
{
    // Other buttons go to the default handling, which leaves the context menu to contextMenuEvent.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    routePress(event, false);
}

void WdLabelDrawView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    routePress(event, true);
}

void WdLabelDrawView::routePress(QMouseEvent *event, bool doubleClick)
{
    m_pressed = true;
    m_isDragged = false;
    // The press point is kept so the drag can later begin where the button went down.
    m_pressPoint = event->position();
    // Both callbacks run before the label sees the press.
    if (m_mouseDownCallBack)
        m_mouseDownCallBack();
    if (m_unSelectLayerCallBack)
        m_unSelectLayerCallBack();
    const QPointF p = labelPoint(event->position());
    WdLabel *l = label();
    // A double click is handled as such and then also passes through the single-press path below.
    if (l && doubleClick)
        l->handleClickTwiceWithPoint(p);
    if (l) {
        const Qt::KeyboardModifiers mods = event->modifiers();
        // Shift or Ctrl adds to the selection. Multi-select mode is opened on the editor by name,
        // unless it is already on.
        if (mods & (Qt::ShiftModifier | Qt::ControlModifier)) {
            QObject *editor = l->labelEditor();
            if (editor && !l->isMultiple())
                QMetaObject::invokeMethod(editor, "openMultiple");
            l->handleBeginDragWithPoint(p, mods);
            // With Shift, when the last selected text is a table cell and more than one cell of
            // its table is selected, the table gets the whole selected set.
            if (mods & Qt::ShiftModifier) {
                WdText *cell = nullptr;
                for (const auto &e : l->selectedChildren()) {
                    if (auto *t = qobject_cast<WdText *>(e.get()))
                        cell = t;
                }
                if (auto *table = cell ? qobject_cast<WdTable *>(cell->parentTable()) : nullptr) {
                    QList<std::shared_ptr<WdText>> cells;
                    if (const auto &all = table->cellDt()) {
                        for (const auto &[key, c] : *all)
                            if (c && c->isSelected())
                                cells.append(c);
                    }
                    if (cells.size() > 1)
                        table->selectedCellsWith(cells);
                }
            }
        } else {
            l->handleClickOnceWithPoint(p);
            l->handleTouchDownWithPoint(p);
        }
        QPointer<WdLabel> weak(l);
        // Deselecting closes multi-select mode on the editor. The label is held weakly, so the
        // callback does nothing once the label is gone.
        l->setDeselectCallBack([weak] {
            if (!weak || !weak->isMultiple())
                return;
            if (QObject *editor = weak->labelEditor())
                QMetaObject::invokeMethod(editor, "closeMultiple");
        });
    }
    // Layer selection is offered only when the press is not on an already selected graphic.
    if ((!l || !l->clickedGraphicIsSelectedBy(p)) && m_selectLayerCallBack)
        m_selectLayerCallBack(event);
    // Text being typed elsewhere ends when the label is pressed.
    if (QWidget *focus = QApplication::focusWidget(); focus && focus != this)
        focus->clearFocus();
}

void WdLabelDrawView::mouseMoveEvent(QMouseEvent *event)
{
    // Without a left-button press in progress, a move counts as a hover.
    if (!(event->buttons() & Qt::LeftButton) || !m_pressed) {
        pointerMoved(event->position());
        return;
    }
    WdLabel *l = label();
    if (!l)
        return;
    const QPointF p = labelPoint(event->position());
    // The first move of a press starts the drag, and the handles stay hidden until release.
    if (!m_isDragged) {
        m_isDragged = true;
        l->setIsHidingHandles(true);
        // Measured from where the button went down, so the element follows
        // the pointer exactly and the handle pressed is the one dragged.
        l->handleBeginDragWithPoint(labelPoint(m_pressPoint), event->modifiers());
        redraw();
    }
    // The damage before and after the move is repainted, so the old position is wiped and the new
    // one drawn.
    const QRegion before = selectionDamage();
    l->handleDragingWithPoint(p, event->modifiers() & Qt::ShiftModifier);
    redraw(before + selectionDamage());
}

void WdLabelDrawView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    const QPointF p = labelPoint(event->position());
    if (WdLabel *l = label()) {
        if (m_isDragged) {
            l->setIsHidingHandles(false);
            // m_isDragged is cleared before handleEndDragWithPoint, so any reloadLabel from there
            // is not skipped.
            m_isDragged = false;
            redraw();
            NotificationCenter::shared().post(QStringLiteral("SLDidEndMovedObjectNotic"));
            l->handleEndDragWithPoint(p);
        } else {
            l->handleClickOnceUpWithPoint(p);
        }
    }
    // Runs on every left release, whether it ended a drag or a click.
    if (m_unSelectLayerCallBack)
        m_unSelectLayerCallBack();
}

// ---- menus ----

QMenu *WdLabelDrawView::contextMenuForSelection(QWidget *parent)
{
    // Parented to the caller; contextMenuEvent deletes it later.
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("labelContextMenu"));
    menu->setTitle(QStringLiteral("Contextual Menu"));
    // Each action carries its command name as data, which runCommand reads back; titles come from
    // DzLanguage by key.
    const auto add = [menu](const QString &key, const char *command, bool enabled) {
        QAction *action = menu->addAction(DzLanguage::stringForKey(key));
        action->setData(QString::fromLatin1(command));
        action->setEnabled(enabled);
    };
    WdLabel *l = label();
    const auto selected = l ? l->selectedChildren() : WdLabel::ElementList{};
    auto *cell = selected.isEmpty() ? nullptr : qobject_cast<WdText *>(selected.last().get());
    auto *table = cell ? qobject_cast<WdTable *>(cell->parentTable()) : nullptr;
    // A last selected table cell gets only the table menu; deleting rows or columns is enabled
    // only while the table has more than one.
    if (table) {
        // Both start false because checkCellTogether may leave them unwritten.
        bool together = false, split = false;
        CanvasCommands::checkCellTogether(*l, &together, &split);
        add(QStringLiteral("删除行"), "deleteSelectedTableRows", table->rows() > 1);
        add(QStringLiteral("删除列"), "deleteSelectedTableCols", table->cols() > 1);
        add(QStringLiteral("上方插入行"), "addTableRowsAbove", true);
        add(QStringLiteral("左侧插入列"), "addTableColLeft", true);
        add(QStringLiteral("合并单元格"), "editCellTogether", together);
        add(QStringLiteral("拆分单元格"), "editCellSplit", split);
        return menu;
    }
    const bool any = !selected.isEmpty();
    // With a selection, paste is offered for elements or a picture; without one, only for
    // elements.
    const bool canPaste = any ? elementClipboardHoldsSomething() || clipboardHoldsPicture()
                              : elementClipboardHoldsSomething();
    add(QStringLiteral("复制"), "copySelectedChildren", any);
    add(QStringLiteral("粘贴"), "pasteSelectedChildren", canPaste);
    add(QStringLiteral("剪切"), "cutSelectedChildren", any);
    add(QStringLiteral("删除"), "deleteSelectedChildren", any);
    // With two or more selected, multi-select mode offers grouping. Otherwise a first element in a
    // group offers ungrouping, and grouping is shown disabled.
    if (selected.size() >= 2) {
        if (l->isMultiple())
            add(QStringLiteral("组合"), "groupSelectedChildren", true);
        else if (selected.first()->isInGroup())
            add(QStringLiteral("取消组合"), "cancelGroupSelectedChildren", true);
        else
            add(QStringLiteral("组合"), "groupSelectedChildren", false);
    }
    return menu;
}

void WdLabelDrawView::runCommand(const QString &command)
{
    // Unknown command names do nothing.
    if (WdLabel *l = label())
        CanvasCommands::runCommand(*l, command);
}

void WdLabelDrawView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenuForSelection(this);
    QPointer<WdLabelDrawView> self(this);
    // The view is held weakly, so an action triggered after it is gone does nothing.
    connect(menu, &QMenu::triggered, this, [self](QAction *action) {
        if (self)
            self->runCommand(action->data().toString());
    });
    // A presenter, when set, shows the menu in place of exec.
    if (menuPresenter())
        menuPresenter()(menu, event->globalPos());
    else
        menu->exec(event->globalPos());
    menu->deleteLater();
}
