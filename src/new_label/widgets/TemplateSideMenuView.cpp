#include "new_label/widgets/TemplateSideMenuView.h"

#include "cloud/TemplateNetWorkTool.h"
#include "cloud/TemplateTypeList.h"
#include "new_label/widgets/NewLabelLook.h"
#include "ui/SLImageView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QListWidget>

TemplateSideMenuView::TemplateSideMenuView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("templateSideMenuView"));
    m_dataArray = TemplateNetWorkTool::shared().templateTypeListArray();
    m_table = new QListWidget(this);
    m_table->setObjectName(QStringLiteral("groupList"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setMouseTracking(true);
    m_table->setStyleSheet(QStringLiteral("QListWidget { background: %1; border: none; border-radius: 3px; }"
                                          "QListWidget::item { color: %2; }"
                                          "QListWidget::item:hover { color: %3; }")
                               .arg(Theme::Knob.name(), Theme::Disabled.name(), Theme::Text.name()));
    connect(m_table, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { selectedIndex(m_table->row(item)); });
    reloadTable();
}

void TemplateSideMenuView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    m_table->setGeometry(rect());
}

QColor TemplateSideMenuView::titleColor(int row) const
{
    const QListWidgetItem *item = m_table->item(row);
    return item ? item->foreground().color() : QColor();
}

void TemplateSideMenuView::reloadTable()
{
    m_table->clear();
    for (int row = 0; row <= m_dataArray.size(); ++row) {
        QString title = DzLanguage::stringForKey(QStringLiteral("空白"));
        if (row > 0 && m_dataArray.at(row - 1))
            title = m_dataArray.at(row - 1)->templateName.value_or(QString());
        auto *item = new QListWidgetItem(title);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(0, 33));
        item->setFont(NewLabelLook::font(12));
        item->setForeground(row == m_selectedIndex ? Theme::Text.color() : Theme::Disabled.color());
        m_table->addItem(item);
    }
}

void TemplateSideMenuView::selectedIndex(int index)
{
    if (index < 0 || index > m_dataArray.size())
        return;
    m_selectedIndex = index;
    reloadTable();
    if (m_selected)
        m_selected(index == 0 ? nullptr : m_dataArray.at(index - 1));
}

void TemplateSideMenuView::resetUI()
{
    m_dataArray = TemplateNetWorkTool::shared().templateTypeListArray();
    m_selectedIndex = 0;
    reloadTable();
}

TemplateNoDataView::TemplateNoDataView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("templateNoDataView"));
    resize(210, 86);
    QLabel *text = NewLabelLook::text(this, DzLanguage::stringForKey(QStringLiteral("暂无模板")), 10.5, QStringLiteral("noDataText"));
    text->move((width() - text->width()) / 2, height() - 3 - text->height());
    auto *picture = new SLImageView(this);
    picture->setImageName(QStringLiteral("暂无模板"));
    picture->setGeometry((width() - 60) / 2, text->y() - 9 - 39, 60, 39);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}
