/*
 * Shows one screen's frozen picture, darkened, as a frameless topmost window. On it the user drags
 * a rectangle, which is painted undarkened from the full-resolution picture with a size tag.
 * Press, move and release track an anchor and a dragging flag. When a drag ends with a non-empty
 * rectangle, placeBar shows the Cancel/Save/Insert bar beside it. take turns the rectangle into
 * picture pixels and emits finished; Escape or Cancel emit cancelled. selectionStarted lets the
 * caller clear other screens' rectangles.
 */
#include "document_window/capture/CaptureOverlay.h"

#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

namespace {

// Below this a press that moves is still a click.
constexpr int kDragStart = 3;
// Gap between the rectangle and the button bar.
constexpr int kBarGap = 6;
// Height of the size tag; kTagWidth caps its width.
constexpr int kTagHeight = 22;
constexpr int kTagWidth = 120;

QColor veilColor()
{
    QColor veil = Theme::Black.color();
    veil.setAlphaF(0.45);
    return veil;
}

} // namespace

CaptureOverlay::CaptureOverlay(const QImage &picture, const QRect &screenGeometry, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("captureOverlay"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setGeometry(screenGeometry);

    // Converted once to RGB32. The device pixel ratio is picture width over screen width; for
    // example, a 3840-px picture on a 1920-wide screen gives 2.
    m_picture = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    if (screenGeometry.width() > 0)
        m_picture.setDevicePixelRatio(double(m_picture.width()) / screenGeometry.width());
    m_veiled = m_picture.copy();
    {
        QPainter veil(&m_veiled);
        veil.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The fill uses the device-independent size because the painter works in the image's
        // logical units.
        veil.fillRect(QRectF(QPointF(0, 0), m_veiled.deviceIndependentSize()), veilColor());
    }

    m_hint = new QLabel(DzLanguage::stringForKey(QStringLiteral("拖动鼠标选择区域，回车或双击插入，Esc取消")), this);
    m_hint->setObjectName(QStringLiteral("captureHint"));
    m_hint->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; padding: 6px 12px; border-radius: 4px; }")
                              .arg(Theme::ToolBar.name(), Theme::Text.name()));
    m_hint->adjustSize();

    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("captureBar"));
    m_bar->setAttribute(Qt::WA_StyledBackground);
    m_bar->setStyleSheet(QStringLiteral("#captureBar { background: %1; border-radius: 4px; }").arg(Theme::Panel.name()));
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);
    // Each button is added to the bar's row in call order.
    const auto button = [this, row](const QString &text) {
        auto *b = new QPushButton(text, m_bar);
        // Keys stay with the overlay: Return and Escape always mean the same.
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
        return b;
    };
    m_cancel = button(DzLanguage::stringForKey(QStringLiteral("取消")));
    m_save = button(DzLanguage::stringForKey(QStringLiteral("保存")));
    m_insert = button(DzLanguage::stringForKey(QStringLiteral("插入")));
    // Insert is the default action, the same as Return.
    m_insert->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &CaptureOverlay::cancelled);
    connect(m_save, &QPushButton::clicked, this, [this] { take(true); });
    connect(m_insert, &QPushButton::clicked, this, [this] { take(false); });
    m_bar->adjustSize();
    clearSelection();
}

// Scales a logical rectangle by the picture's ratio and clips it to the picture. For example, (10,
// 10, 100, 50) at ratio 1.5 gives (15, 15, 150, 75).
QRect CaptureOverlay::pictureRect(const QRect &logical) const
{
    const double ratio = m_picture.devicePixelRatio();
    const QRect scaled(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                       qRound(logical.height() * ratio));
    return scaled.intersected(m_picture.rect());
}

QImage CaptureOverlay::selectedImage() const
{
    const QRect source = pictureRect(m_selection);
    // An empty selection, or one outside the picture, yields a null image, so take emits nothing.
    if (m_selection.isEmpty() || source.isEmpty())
        return {};
    QImage image = m_picture.copy(source);
    // The ratio is reset so the copy is used at its pixel size.
    image.setDevicePixelRatio(1);
    return image;
}

QRect CaptureOverlay::paintedArea(const QRect &selection)
{
    if (selection.isEmpty())
        return {};
    // The tag band runs from above to below the top edge, because paintEvent puts the tag either
    // just above the rectangle or just inside it.
    const QRect tag(selection.left() - 2, selection.top() - kTagHeight - 4, kTagWidth, 2 * kTagHeight + 8);
    return selection.adjusted(-2, -2, 2, 2).united(tag);
}

void CaptureOverlay::setSelection(const QRect &selection)
{
    // The selection is clipped to the widget. An unchanged rectangle repaints nothing; otherwise
    // only the union of the old and new painted areas is updated.
    const QRect next = selection.intersected(rect());
    if (next == m_selection)
        return;
    const QRect dirty = paintedArea(m_selection).united(paintedArea(next));
    m_selection = next;
    update(dirty);
}

void CaptureOverlay::clearSelection()
{
    setSelection({});
    m_pressed = m_dragging = false;
    m_bar->hide();
    // With no rectangle there is nothing to take, so Insert and Save are disabled.
    for (QPushButton *b : {m_insert, m_save})
        b->setEnabled(false);
    m_hint->show();
}

void CaptureOverlay::placeBar()
{
    const bool chosen = !m_selection.isEmpty();
    for (QPushButton *b : {m_insert, m_save})
        b->setEnabled(chosen);
    m_hint->setVisible(!chosen && !m_dragging);
    if (!chosen || m_dragging) {
        m_bar->hide();
        return;
    }
    const QSize size = m_bar->sizeHint();
    // The bar goes below the rectangle by default. If it would leave the widget it goes above, and
    // if that passes the top edge it goes inside, against the rectangle's bottom.
    int y = m_selection.bottom() + 1 + kBarGap;
    if (y + size.height() > height())
        y = m_selection.top() - kBarGap - size.height();
    if (y < 0)
        y = m_selection.bottom() - kBarGap - size.height();
    // The bar is right-aligned with the rectangle and clamped into the widget. For example, a
    // 240-wide bar and a rectangle ending at x 100 give clamp(−139, 0, 1680) = 0 on a 1920-wide
    // overlay.
    const int x = std::clamp(m_selection.right() + 1 - size.width(), 0, std::max(0, width() - size.width()));
    m_bar->setGeometry(x, std::max(0, y), size.width(), size.height());
    m_bar->show();
    m_bar->raise();
}

void CaptureOverlay::resizeEvent(QResizeEvent *)
{
    // The hint is centred horizontally, 24 px below the top.
    m_hint->move((width() - m_hint->width()) / 2, 24);
    placeBar();
}

void CaptureOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_veiled);
    if (m_selection.isEmpty())
        return;
    // The chosen area comes from the undarkened picture, mapping the logical rectangle onto its
    // picture pixels.
    p.drawImage(m_selection, m_picture, pictureRect(m_selection));
    p.setPen(QPen(Theme::Primary.color(), 1));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one on the right and bottom, so the 1-px frame lies within the rectangle.
    p.drawRect(m_selection.adjusted(0, 0, -1, -1));
    // The size in the pixels the label will get, above the rectangle when
    // there is room, else inside it.
    const QRect pixels = pictureRect(m_selection);
    const QString size = QStringLiteral("%1 × %2").arg(pixels.width()).arg(pixels.height());
    // The tag is the text width plus 12 px of padding, at most kTagWidth.
    const int tagWidth = std::min(kTagWidth, p.fontMetrics().horizontalAdvance(size) + 12);
    // The tag goes above the rectangle when its top is at least 24 px down; otherwise it goes 2 px
    // inside. For example, a top of 10 puts the tag at y 12.
    const int top = m_selection.top() >= kTagHeight + 2 ? m_selection.top() - kTagHeight - 2 : m_selection.top() + 2;
    const QRect tag(m_selection.left(), top, tagWidth, kTagHeight);
    p.fillRect(tag, Theme::ToolBar.color());
    p.setPen(Theme::Text.color());
    p.drawText(tag, Qt::AlignCenter, size);
}

void CaptureOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press alone keeps the current rectangle; only a drag replaces it.
    m_pressed = true;
    m_dragging = false;
    m_anchor = event->position().toPoint();
}

void CaptureOverlay::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint at = event->position().toPoint();
    if (!m_dragging) {
        // A click (or the first press of a double-click) keeps the rectangle.
        if ((at - m_anchor).manhattanLength() < kDragStart)
            return;
        m_dragging = true;
        m_bar->hide();
        m_hint->hide();
        emit selectionStarted();
    }
    // The rectangle is normalized, so dragging in any direction from the anchor gives a positive
    // width and height.
    setSelection(QRect(QPoint(std::min(at.x(), m_anchor.x()), std::min(at.y(), m_anchor.y())),
                       QSize(std::abs(at.x() - m_anchor.x()), std::abs(at.y() - m_anchor.y()))));
}

void CaptureOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // A release without a drag leaves the earlier rectangle and bar as they were.
    if (!m_dragging)
        return;
    m_dragging = false;
    // A drag that ends back at the anchor leaves an empty rectangle; clearing it hides the bar and
    // shows the hint again.
    if (m_selection.isEmpty())
        clearSelection();
    else
        placeBar();
}

void CaptureOverlay::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double-clicks outside the rectangle are ignored.
    if (event->button() == Qt::LeftButton && m_selection.contains(event->position().toPoint()))
        take(false);
}

void CaptureOverlay::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        emit cancelled();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        take(false);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Emits nothing when there is no usable rectangle, so the overlay stays open.
void CaptureOverlay::take(bool needSave)
{
    const QImage image = selectedImage();
    if (!image.isNull())
        emit finished(image, needSave);
}
