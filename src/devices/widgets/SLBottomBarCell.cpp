/*
 * Draws one printer row and its pictures. DevicePicture paints a downloaded image scaled to fit
 * and centred, or a named placeholder, and drops replies for an address that is no longer current.
 * SLBottomBarCell lays out the picture, name, optional Bluetooth mark and state line. It colours
 * its background from m_cellColor or the theme, uses the toolbar colour while hovered, and paints
 * a check mark and a focus frame on top. Clicks and keys only emit signals, and the list acts on
 * them.
 */
#include "devices/widgets/SLBottomBarCell.h"

#include "cloud/ImageLoader.h"
#include "printer/Product.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kBottomBarPicture = 36;
constexpr int kBottomBarMargin = 6;
}

DevicePicture::DevicePicture(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DevicePicture::setPlaceholder(const QString &name)
{
    m_placeholder = name;
    update();
}

void DevicePicture::loadUrl(const QString &url)
{
    // The same address reloads nothing, so repeated setProduct calls with one model do not fetch
    // again. A new address drops the old image at once, so the placeholder shows until the reply
    // arrives.
    if (url == m_url)
        return;
    m_url = url;
    m_image = QImage();
    update();
    if (url.isEmpty())
        return;
    ImageLoader::shared().loadImage(url, this, [this, url](const QImage &image) {
        // A late reply for an earlier address is dropped. For example, after loading A and then B,
        // an image for A that arrives once B is set is ignored, as is an empty image.
        if (url != m_url || image.isNull())
            return;
        m_image = image;
        update();
    });
}

void DevicePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_image.isNull()) {
        // Scaled to fit while keeping proportions. For example, a 100×50 image in a 36×36 widget
        // becomes 36×18 and is drawn 9 pixels from the top.
        const QSizeF s = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s), m_image);
    } else if (!m_placeholder.isEmpty()) {
        UiImage::draw(p, QRectF(rect()), m_placeholder);
    }
}

SLBottomBarCell::SLBottomBarCell(QWidget *parent)
    : SLBaseView(parent)
    , m_picture(new DevicePicture(this))
    , m_name(new QLabel(this))
    , m_bleMark(new DevicePicture(this))
    , m_state(new QLabel(this))
{
    setObjectName(QStringLiteral("SLBottomBarCell"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    m_picture->setPlaceholder(QStringLiteral("label printer"));
    m_bleMark->setPlaceholder(QStringLiteral("蓝牙"));
    m_bleMark->hide();
    for (QLabel *l : {m_name, m_state}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = l->font();
        f.setPixelSize(12);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Theme::Text.name()));
    }
    // Sample text until setProduct is called. The layout measures the font height, not the text.
    m_name->setText(QStringLiteral("HB395"));
    m_state->setText(DzLanguage::stringForKey(QStringLiteral("已连接")));
    paintRest();
}

void SLBottomBarCell::setProduct(const std::shared_ptr<Product> &product)
{
    m_product = product;
    // A null product is stored, but the labels, marks and check state stay as they were.
    if (!product)
        return;
    m_name->setText(product->productName().value_or(QString()));
    m_state->setText(DzLanguage::stringForKey(product->deviceIsConnected() ? QStringLiteral("已连接")
                                                                           : QStringLiteral("已断开连接")));
    // The check state is read only here, so a later change on the product shows only after
    // setProduct is called again.
    m_checked = product->isSelected();
    m_picture->loadUrl(product->productIconUrl().value_or(QString()));
    setIsBLEMode(product->isBLEMode());
    setAccessibleName(m_name->text() + QLatin1Char(' ') + m_state->text());
    update();
}

void SLBottomBarCell::setIsBLEMode(bool ble)
{
    m_isBLEMode = ble;
    m_bleMark->setVisible(ble);
    layoutParts();
}

void SLBottomBarCell::setCellColor(const std::optional<QColor> &color)
{
    m_cellColor = color;
    paintRest();
}

void SLBottomBarCell::setCheckMarkFrame(const QRect &frame)
{
    m_checkFrame = frame;
    update();
}

QString SLBottomBarCell::nameText() const { return m_name->text(); }
QString SLBottomBarCell::stateText() const { return m_state->text(); }
bool SLBottomBarCell::bleMarkShown() const { return !m_bleMark->isHidden(); }

void SLBottomBarCell::paintRest()
{
    setLayerBackground(m_cellColor.value_or(Theme::Control.color()));
}

void SLBottomBarCell::layoutParts()
{
    m_picture->setGeometry(kBottomBarMargin, kBottomBarMargin, kBottomBarPicture, kBottomBarPicture);
    const int left = kBottomBarMargin + kBottomBarPicture + kBottomBarMargin;
    const int textH = m_name->fontMetrics().height();
    // With margin 6 and picture 36, the text starts at x 48. Name and state stop 30 pixels short
    // of the right edge, where the check mark can sit; for example, a cell 200 wide gives them
    // 122.
    m_name->setGeometry(left, kBottomBarMargin, qMax(0, width() - left - 30), textH);
    m_bleMark->setGeometry(left, kBottomBarMargin + textH + 6, 13, 13);
    // In Bluetooth mode only, the state line moves right past the 13-pixel mark and a 3-pixel gap,
    // from 48 to 64. Its bottom lines up with the picture's bottom at y 42.
    const int stateLeft = m_isBLEMode ? left + 13 + 3 : left;
    m_state->setGeometry(stateLeft, kBottomBarMargin + kBottomBarPicture - textH, qMax(0, width() - stateLeft - 30), textH);
}

void SLBottomBarCell::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    layoutParts();
}

void SLBottomBarCell::enterEvent(QEnterEvent *event)
{
    SLBaseView::enterEvent(event);
    // The hover colour replaces the layer, and leaveEvent restores the chosen or theme colour
    // through paintRest.
    setLayerBackground(Theme::ToolBar.color());
}

void SLBottomBarCell::leaveEvent(QEvent *event)
{
    SLBaseView::leaveEvent(event);
    paintRest();
}

void SLBottomBarCell::mousePressEvent(QMouseEvent *event)
{
    // Accepted so the press does not travel on to the parent. The row is chosen on press, not on
    // release.
    event->accept();
    emit chosen();
}

void SLBottomBarCell::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit chosen();
        return;
    case Qt::Key_Escape:
        emit dismissRequested();
        return;
    default:
        SLBaseView::keyPressEvent(event);
    }
}

void SLBottomBarCell::focusInEvent(QFocusEvent *event)
{
    SLBaseView::focusInEvent(event);
    update();
}

void SLBottomBarCell::focusOutEvent(QFocusEvent *event)
{
    SLBaseView::focusOutEvent(event);
    update();
}

void SLBottomBarCell::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    if (m_checked && m_checkFrame.isValid())
        UiImage::draw(p, QRectF(m_checkFrame), QStringLiteral("选中勾-白色"));
    // The 1-pixel focus frame is inset by half a pixel so the whole line falls inside the widget.
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
