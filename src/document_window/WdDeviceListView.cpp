/*
 * Shows the connected printer's name and connection state in the left part of the bottom bar.
 * reloadConnectStatus asks MenuHelper for the device, sets both labels, lays them out, and then
 * passes the device, which may be null, to the optional m_reloadConnectStatus callback.
 */
#include "document_window/WdDeviceListView.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "ui/Theme.h"

#include <QLabel>

namespace {
QString loc(const char *key)
{
    return DzLanguage::stringForKey(QString::fromUtf8(key));
}
} // namespace

WdDeviceListView::WdDeviceListView(QWidget *parent)
    : WdHorverView(parent)
    , m_name(new QLabel(this))
    , m_state(new QLabel(this))
{
    setObjectName(QStringLiteral("leftView"));
    setType(1);
    setDisableHorver(true);
    layer().background = Theme::RowHover.color();
    // The labels let mouse events pass through, so clicks reach the view itself.
    for (QLabel *l : {m_name, m_state}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = l->font();
        f.setPixelSize(12);
        l->setFont(f);
    }
    m_name->setObjectName(QStringLiteral("deviceName"));
    m_state->setObjectName(QStringLiteral("deviceState"));
    m_name->setStyleSheet(QStringLiteral("color:%1;").arg(Theme::Text.name()));
    m_state->setStyleSheet(QStringLiteral("color:%1;").arg(Theme::Frame.name()));
    reloadConnectStatus();
}

std::shared_ptr<Product> WdDeviceListView::selectedDeviceObj() const
{
    return MenuHelper::shared().connectDevice();
}

QString WdDeviceListView::shownText() const
{
    return m_name->text() + QLatin1Char(' ') + m_state->text();
}

void WdDeviceListView::reloadConnectStatus()
{
    const std::shared_ptr<Product> printer = selectedDeviceObj();
    if (printer) {
        // If the printer has no product name, the name label is left empty.
        m_name->setText(printer->productName().value_or(QString()));
        m_state->setText(printer->deviceIsConnected() ? loc("已连接") : loc("未连接"));
    } else {
        m_name->setText(loc("未连接打印机"));
        m_state->clear();
    }
    layoutSubView();
    if (m_reloadConnectStatus)
        m_reloadConnectStatus(printer);
}

void WdDeviceListView::layoutSubView()
{
    const int h = height();
    // The name width is capped at the width minus 24 px of side margins. For example, at width 200
    // with a hint of 150, the name takes 150, and the state starts at x 170 with width 18, which
    // leaves a 12 px right margin.
    const int nameW = qMin(m_name->sizeHint().width(), qMax(0, width() - 24));
    m_name->setGeometry(12, 0, nameW, h);
    m_state->setGeometry(12 + nameW + 8, 0, qMax(0, width() - nameW - 32), h);
}

void WdDeviceListView::resizeEvent(QResizeEvent *event)
{
    WdHorverView::resizeEvent(event);
    layoutSubView();
}
