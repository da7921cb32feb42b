#include "new_label/widgets/DeviceDownMenuView.h"

#include "platform/AppDelay.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "new_label/widgets/NewLabelLook.h"
#include "printer/Product.h"
#include "ui/Theme.h"

#include <QComboBox>

DeviceDownMenuView::DeviceDownMenuView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("deviceDownMenuView"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("deviceList"));
    m_combo->setFont(NewLabelLook::font(12));
    m_combo->setStyleSheet(QStringLiteral("QComboBox { background: %1; border: none; color: %2; padding-left: 8px; }")
                               .arg(Theme::RowHover.name(), Theme::Text.name()));
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { pick(index); });
    refreshDevices();
    AppDelay::after(kStartDelayMs, this, [this] {
        refreshDevices();
        const std::shared_ptr<Product> &ble = MenuHelper::shared().connectDevice();
        m_selected = ble ? ble : TemplateNetWorkTool::selectedDevice();
        const qsizetype at = m_devices.indexOf(m_selected);
        m_combo->setCurrentIndex(int(at));
        if (m_callBack)
            m_callBack(m_selected);
    });
}

void DeviceDownMenuView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_combo->setGeometry(rect());
}

void DeviceDownMenuView::setUpContentView()
{
    refreshDevices();
}

void DeviceDownMenuView::refreshDevices()
{
    m_devices.clear();
    for (const std::shared_ptr<Product> &p : {MenuHelper::shared().connectDevice(), TemplateNetWorkTool::selectedDevice()})
        if (p && !m_devices.contains(p))
            m_devices << p;
    m_combo->clear();
    for (const auto &p : m_devices)
        m_combo->addItem(p->productName().value_or(QString()));
    m_combo->setPlaceholderText(NewLabelLook::loc(QStringLiteral("未连接设备")));
    m_combo->setCurrentIndex(int(m_devices.indexOf(m_selected)));
}

void DeviceDownMenuView::pick(int index)
{
    if (index < 0 || index >= m_devices.size())
        return;
    m_selected = m_devices.at(index);
    m_combo->setCurrentIndex(index);
    if (m_callBack)
        m_callBack(m_selected);
}
