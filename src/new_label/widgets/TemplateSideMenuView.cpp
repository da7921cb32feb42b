/*
 * Lists the catalogue's template groups under a leading blank row and draws a centred picture with
 * a sentence over an empty gallery. TemplateSideMenuView takes a copy of the group list, builds
 * one list item per row in reloadTable, and marks the chosen row only by colouring its title; a
 * click selects that row, rebuilds the items and passes the host the group, or null for the blank
 * row. resetUI takes the list again and selects the blank row without calling the host.
 * TemplateNoDataView sizes its picture and wrapped text from its parent's width and centres itself
 * in the parent each time its text is set.
 */
#include "new_label/widgets/TemplateSideMenuView.h"

#include "cloud/TemplateNetWorkTool.h"
#include "cloud/TemplateTypeList.h"
#include "new_label/widgets/NewLabelLook.h"
#include "ui/SLImageView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"
#include "util/DzLanguageLookups.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>

TemplateSideMenuView::TemplateSideMenuView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("templateSideMenuView"));
    // The list is held until resetUI takes it again, so groups the catalogue gains later do not
    // show before then.
    m_dataArray = TemplateNetWorkTool::shared().templateTypeListArray();
    m_table = new QListWidget(this);
    m_table->setObjectName(QStringLiteral("groupList"));
    m_table->setFrameShape(QFrame::NoFrame);
    // Qt's own selection is off: the chosen row is shown only by the foreground colours that
    // reloadTable sets.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setMouseTracking(true);
    m_table->setStyleSheet(QStringLiteral("QListWidget { background: %1; border: none; border-radius: 3px; }"
                                          "QListWidget::item { color: %2; }"
                                          "QListWidget::item:hover { color: %3; }")
                               .arg(Theme::Knob.name(), Theme::Disabled.name(), Theme::Text.name()));
    // Row r stands for group r - 1; row 0 is the blank label.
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
    // There is one row more than there are groups: with 3 groups the rows are 0 to 3, the blank
    // row first.
    for (int row = 0; row <= m_dataArray.size(); ++row) {
        // A null entry in the list also keeps this blank title.
        QString title = DzLanguage::stringForKey(QStringLiteral("空白"));
        // The bundled groups' names are keys of the language tables; the
        // service's names come in the interface language already.
        if (row > 0 && m_dataArray.at(row - 1))
            title = DzLanguageLookups::stringForOptionalKey(m_dataArray.at(row - 1)->templateName.value_or(QString()));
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
    // Valid rows run from 0 to the group count inclusive; any other index changes nothing and
    // calls no one.
    if (index < 0 || index > m_dataArray.size())
        return;
    m_selectedIndex = index;
    // Every item is rebuilt so that only the new row carries the text colour.
    reloadTable();
    // Row 0 passes null to the host; row r passes group r - 1.
    if (m_selected)
        m_selected(index == 0 ? nullptr : m_dataArray.at(index - 1));
}

void TemplateSideMenuView::resetUI()
{
    m_dataArray = TemplateNetWorkTool::shared().templateTypeListArray();
    // Unlike selectedIndex, the host callback is not called here.
    m_selectedIndex = 0;
    reloadTable();
}

TemplateNoDataView::TemplateNoDataView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("templateNoDataView"));
    m_text = NewLabelLook::text(this, QString(), 10.5, QStringLiteral("noDataText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_picture = new SLImageView(this);
    m_picture->setImageName(QStringLiteral("暂无模板"));
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    setText(DzLanguage::stringForKey(QStringLiteral("暂无模板")));
}

void TemplateNoDataView::setText(const QString &text)
{
    m_text->setText(text);
    // As wide as the gallery allows, as tall as the wrapped text needs, the
    // picture above it; centred in the gallery.
    const int w = parentWidget() ? std::max(210, parentWidget()->width() - 48) : 210;
    // At least one line tall, so an empty text still leaves room below the picture; a 400-wide
    // parent gives w = 352, any parent narrower than 258 gives 210.
    const int textH = std::max(m_text->heightForWidth(w), m_text->fontMetrics().height());
    // Picture 39 high, a gap of 9, the text, then 3 below.
    resize(w, 39 + 9 + textH + 3);
    m_picture->setGeometry((w - 60) / 2, 0, 60, 39);
    m_text->setGeometry(0, 39 + 9, w, textH);
    // Without a parent the view keeps its position.
    if (parentWidget())
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
}

QString TemplateNoDataView::text() const { return m_text->text(); }
