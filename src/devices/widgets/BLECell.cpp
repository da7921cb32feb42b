/*
 * Builds one Bluetooth printer row: a device picture and three labels laid out by hand, filled
 * from a BLEModel in setModel. Hovering swaps the background colour, focus draws a one-pixel
 * frame, and the selected row gets a painted check mark at the right. Clicks and keys become
 * chosen or cleared signals for the list to act on.
 */
#include "devices/widgets/BLECell.h"

#include "devices/widgets/SLBottomBarCell.h"
#include "printer/ble/BLEModel.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kPicture = 36;
constexpr int kBLEMargin = 6;
constexpr int kCheck = 12;

// The labels ignore the mouse, so a click anywhere on the row reaches the cell's own
// mousePressEvent.
QLabel *cellLabel(QWidget *parent, int pixelSize, const QColor &colour)
{
    auto *l = new QLabel(parent);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(colour.name()));
    return l;
}
} // namespace

BLECell::BLECell(QWidget *parent)
    : SLBaseView(parent)
    , m_picture(new DevicePicture(this))
    , m_name(cellLabel(this, 15, Theme::Text))
    , m_mac(cellLabel(this, 12, Theme::RulerInk))
    , m_state(cellLabel(this, 12, Theme::Text))
{
    setObjectName(QStringLiteral("BLECell"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    m_picture->setPlaceholder(QStringLiteral("label printer"));
    m_name->setObjectName(QStringLiteral("bleName"));
    m_mac->setObjectName(QStringLiteral("bleMac"));
    m_state->setObjectName(QStringLiteral("bleState"));
    // Shown only until setModel fills the row.
    m_name->setText(QStringLiteral("HB395"));
    m_state->setText(DzLanguage::stringForKey(QStringLiteral("未连接")));
    setLayerBackground(Theme::ToolBar.color());
}

void BLECell::setModel(const std::shared_ptr<BLEModel> &model)
{
    m_model = model;
    // A null model clears the stored pointer but leaves the previous texts and check mark on
    // screen.
    if (!model)
        return;
    m_name->setText(model->BTName());
    m_mac->setText(model->MAC().value_or(QString()));
    // The check state is read only here, so the mark changes only when setModel is called again.
    m_checked = model->isSelected();
    m_picture->loadUrl(model->productIconUrl());
    m_state->setText(DzLanguage::stringForKey(model->isConnected() ? QStringLiteral("已连接")
                                                                   : QStringLiteral("未连接")));
    setAccessibleName(m_name->text() + QLatin1Char(' ') + m_state->text());
    layoutParts();
    update();
}

QString BLECell::nameText() const { return m_name->text(); }
QString BLECell::macText() const { return m_mac->text(); }
QString BLECell::stateText() const { return m_state->text(); }

void BLECell::layoutParts()
{
    m_picture->setGeometry(kBLEMargin, (height() - kPicture) / 2, kPicture, kPicture);
    const int left = kBLEMargin + kPicture + kBLEMargin;
    // Width left after the picture column and the 27 px, check and margin reserved at the right.
    // For example, a 366 px row gives 366-48-27-12-6 = 273. Never below 0.
    const int textW = qMax(0, width() - left - 27 - kCheck - kBLEMargin);
    const int nameH = m_name->fontMetrics().height();
    const int smallH = m_mac->fontMetrics().height();
    m_name->setGeometry(left, 1, textW, nameH);
    // A row without a MAC keeps the state line in place.
    m_mac->setGeometry(left, 1 + nameH, textW, smallH);
    m_state->setGeometry(left, 1 + nameH + smallH, textW, smallH);
}

void BLECell::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    layoutParts();
}

void BLECell::enterEvent(QEnterEvent *event)
{
    SLBaseView::enterEvent(event);
    setLayerBackground(Theme::RowHover.color());
}

void BLECell::leaveEvent(QEvent *event)
{
    SLBaseView::leaveEvent(event);
    setLayerBackground(Theme::ToolBar.color());
}

void BLECell::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Ctrl+click clears only on a checked row; on an unchecked row it chooses like a plain click.
    if ((event->modifiers() & Qt::ControlModifier) && m_checked)
        emit cleared();
    else
        emit chosen();
}

void BLECell::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit chosen();
        return;
    default:
        SLBaseView::keyPressEvent(event);
    }
}

void BLECell::focusInEvent(QFocusEvent *event)
{
    SLBaseView::focusInEvent(event);
    // Repaints so paintEvent adds or removes the focus frame.
    update();
}

void BLECell::focusOutEvent(QFocusEvent *event)
{
    SLBaseView::focusOutEvent(event);
    update();
}

void BLECell::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    if (m_checked) {
        // Right-aligned against the 27 px reserved in layoutParts and centred vertically; at
        // height 57 the top is 22.5.
        const QRectF check(width() - 27 - kCheck, (height() - kCheck) / 2.0, kCheck, kCheck);
        UiImage::draw(p, check, QStringLiteral("选中勾-白色"));
    }
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
