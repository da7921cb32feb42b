/*
 * A bar showing the current label-size record's picture, name and size, with a drop-down panel
 * placed on the window. The panel holds a search box, a refresh button and a list.
 * reloadWithDataArray takes new records, marks the first as current and builds the panel. Typing
 * fills m_searchArr, and the list then shows those results instead of all records. The list's
 * items are empty placeholders; NameRowDelegate paints each row straight from the record arrays.
 * chooseRow moves the isSelected flag to the clicked record, refreshes the bar, which fires the
 * selection callback, and closes the panel.
 */
#include "new_label/widgets/LabelNameMenuView.h"

#include "cloud/LabelSizeList.h"
#include "new_label/PresetSizeRules.h"
#include "new_label/widgets/LabelSizePicture.h"
#include "new_label/widgets/NewLabelLook.h"
#include "ui/ClickCatcher.h"
#include "ui/ImageButton.h"
#include "ui/SLImageView.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/UsageTag.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {
constexpr int kHeader = 42;

QString sizeTextOf(const LabelSizeList &r, bool mm)
{
    // A missing size text shows as empty.
    return (mm ? r.displayMm : r.displayIn).value_or(QString());
}

// One row: picture, name, size text and the check mark on the current record.
class NameRowDelegate : public QStyledItemDelegate {
public:
    NameRowDelegate(LabelNameMenuView *menu, QListWidget *list)
        : QStyledItemDelegate(list)
        , m_menu(menu)
        , m_list(list)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Only the height matters: every row is kRowHeight tall and the list gives it the full
        // width.
        return QSize(0, int(LabelNameMenuView::kRowHeight));
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The same choice of array the list is shown from: the search results once a search has
        // run, else every record.
        const auto &rows = m_menu->searchArr() ? *m_menu->searchArr() : m_menu->dataArr();
        const int row = index.row();
        // A row index past the array, or a null record, paints nothing.
        if (row < 0 || row >= rows.size() || !rows.at(row))
            return;
        const LabelSizeList &r = *rows.at(row);
        const QRect box = option.rect;
        p->fillRect(box, (option.state & QStyle::State_MouseOver) ? Theme::ToolBar.color() : Theme::Panel.color());
        // The picture rectangle for a 36-point box, moved into the row.
        const QRectF pic = PresetSizeRules::pictureRect(r.mmWideSize, r.mmHighSize, 36).translated(box.topLeft());
        // A record with a background image is drawn from its cached picture; any other record is
        // painted from its sizes, unless its rectangle is empty.
        if (r.useBackgroundImage) {
            const QImage image = LabelSizePicture::picture(r, m_list->viewport());
            if (!image.isNull())
                p->drawImage(pic, image);
        } else if (!pic.isEmpty()) {
            LabelSizePicture::paint(*p, pic, r, 1);
        }
        p->setPen(Theme::Text.color());
        p->setFont(NewLabelLook::font(15));
        const QRect nameRect(box.left() + 42, box.top() + 3, 240, 20);
        p->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(PresetSizeRules::nameText(r), Qt::ElideRight, nameRect.width()));
        p->setFont(NewLabelLook::font(10.5));
        p->drawText(QRect(box.left() + 42, box.top() + 26, 240, 16), Qt::AlignLeft | Qt::AlignVCenter,
                    sizeTextOf(r, m_menu->isMMUnit()));
        // Only the record flagged as selected gets the check mark.
        if (r.isSelected)
            UiImage::icon(QStringLiteral("选中勾")).paint(p, QRect(box.right() - 22, box.top() + (box.height() - 15) / 2, 15, 15));
    }

private:
    LabelNameMenuView *m_menu;
    QListWidget *m_list;
};
} // namespace

LabelNameMenuView::LabelNameMenuView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("labelNameMenuView"));
    m_isMMUnit = true;
    m_picture = new LabelSizePictureView(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setGeometry(6, 6, 30, 30);
    m_name = NewLabelLook::text(this, DzLanguage::stringForKey(QStringLiteral("标签名称")), 15, QStringLiteral("name"));
    m_sizeText = NewLabelLook::text(this, QStringLiteral("40mm*55mm"), 10.5, QStringLiteral("sizeText"));
    m_arrow = new SLImageView(this);
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setImageName(QStringLiteral("右箭头-白-20"));
    // The arrow lets clicks through to the click area beneath it.
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *click = new QPushButton(this);
    click->setObjectName(QStringLiteral("clickArea"));
    click->setFlat(true);
    click->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    click->setCursor(Qt::PointingHandCursor);
    UsageTag::attach(click, 151);
    // The click area toggles the panel: it closes it when open and opens it otherwise.
    connect(click, &QPushButton::clicked, this, [this] { m_open ? dismiss() : clickBtn(); });
    m_clickArea = click;
    resize(295, kHeader);
}

LabelNameMenuView::~LabelNameMenuView()
{
    // The panel and catcher are children of the window, not of this view, so they are deleted
    // here.
    delete m_panel;
    delete m_catcher;
}

void LabelNameMenuView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // 27 points on the right are kept free for the arrow.
    m_name->setGeometry(42, 4, std::max(0, width() - 42 - 27), 20);
    m_sizeText->setGeometry(42, 25, std::max(0, width() - 42 - 27), 14);
    m_arrow->setGeometry(width() - 12 - 15, (height() - 15) / 2, 15, 15);
    m_clickArea->setGeometry(rect());
}

void LabelNameMenuView::setUpContentView()
{
    // The panel is built only once; later calls do nothing.
    if (m_panel)
        return;
    QWidget *host = window();
    // While the panel is open, the catcher covers the window so that a click anywhere else closes
    // the panel.
    m_catcher = new ClickCatcher(host, [this] { dismiss(); });
    m_catcher->setObjectName(QStringLiteral("nameMenuCatcher"));
    m_catcher->hide();
    m_panel = new QWidget(host);
    m_panel->setObjectName(QStringLiteral("nameMenuPanel"));
    m_panel->setAutoFillBackground(true);
    QPalette pal = m_panel->palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    m_panel->setPalette(pal);
    m_panel->hide();

    auto *box = new QWidget(m_panel);
    box->setObjectName(QStringLiteral("searchBox"));
    box->setGeometry(12, 9, 244, 24);
    box->setStyleSheet(QStringLiteral("QWidget#searchBox { background: %1; border: 1px solid %2; border-radius: 3px; }")
                           .arg(Theme::Control.name(), Theme::Frame.name()));
    auto *icon = new SLImageView(box);
    icon->setImageName(QStringLiteral("搜索"));
    icon->setGeometry(6, 4, 15, 15);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_search = new QLineEdit(box);
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setGeometry(24, 0, 216, 24);
    m_search->setFrame(false);
    m_search->setFont(NewLabelLook::font(10.5));
    m_search->setPlaceholderText(DzLanguage::stringForKey(QStringLiteral("输入名称或尺寸")));
    m_search->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1;").arg(Theme::Text.name()));
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { sy_search(text); });
    auto *refresh = new ImageButton(m_panel);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setImageName(QStringLiteral("刷新"));
    // The refresh button is placed by this bar's width, which placePanel also gives the panel.
    refresh->setGeometry(width() - 12 - 15, 13, 15, 15);
    connect(refresh, &SLImageView::clicked, this, [this] {
        if (m_refresh)
            m_refresh();
    });

    m_table = new QListWidget(m_panel);
    m_table->setObjectName(QStringLiteral("nameList"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setMouseTracking(true);
    m_table->setUniformItemSizes(true);
    // The list selects nothing itself; the current record is shown only by the painted check mark.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setItemDelegate(new NameRowDelegate(this, m_table));
    m_table->setStyleSheet(QStringLiteral("QListWidget { background: %1; border: none; }").arg(Theme::Panel.name()));
    connect(m_table, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseRow(m_table->row(item)); });
}

void LabelNameMenuView::placePanel(double listHeights)
{
    if (!m_panel)
        return;
    // The panel sits just below the bar. Its first bar-height holds the search row, with the list
    // below. For example, a 42-point bar and 3.2 rows give a 176-point panel and a 134-point list
    // at y 42.
    const QRect r(mapTo(window(), QPoint(0, 0)), size());
    const int h = r.height();
    m_panel->setGeometry(r.x(), r.y() + h, r.width(), int((listHeights + 1) * h));
    m_table->setGeometry(0, h, r.width(), int(h * listHeights));
}

void LabelNameMenuView::reloadTable()
{
    if (!m_table)
        return;
    // The items carry no data; only their count matters, because the delegate paints from the
    // arrays.
    const int count = int(rows().size());
    m_table->setUpdatesEnabled(false);
    // Items are rebuilt only when the count changes; otherwise a repaint is enough.
    if (m_table->count() != count) {
        m_table->clear();
        for (int i = 0; i < count; ++i)
            m_table->addItem(new QListWidgetItem);
    }
    m_table->setUpdatesEnabled(true);
    m_table->viewport()->update();
}

void LabelNameMenuView::reloadWithDataArray(const Records &records)
{
    m_dataArr = records;
    // Flags are cleared on every record, then only the first record is marked current.
    for (const auto &r : m_dataArr)
        if (r)
            r->isSelected = false;
    m_contentHeight = PresetSizeRules::contentHeight(int(m_dataArr.size()));
    m_current = m_dataArr.isEmpty() ? nullptr : m_dataArr.first();
    if (m_current)
        m_current->isSelected = true;
    // A search in force runs again over the new records.
    if (m_searchArr)
        m_searchArr = PresetSizeRules::search(m_dataArr, m_search ? m_search->text() : QString());
    reloadTieleView(m_current);
    if (!m_panel)
        setUpContentView();
    placePanel(m_contentHeight);
    reloadTable();
}

void LabelNameMenuView::reloadTieleView(const std::shared_ptr<LabelSizeList> &record)
{
    // With no record the bar is blanked, and the selection callback is not called.
    if (!record) {
        m_picture->hide();
        m_arrow->hide();
        m_name->clear();
        m_sizeText->clear();
        return;
    }
    m_arrow->show();
    m_picture->show();
    m_name->setText(PresetSizeRules::nameText(*record));
    m_sizeText->setText(sizeTextOf(*record, m_isMMUnit));
    const QRectF pic = PresetSizeRules::pictureRect(record->mmWideSize, record->mmHighSize, 30);
    m_picture->setGeometry(pic.toRect());
    m_picture->setSize(record, 0.5);
    // The callback runs on every refresh of the bar, including a unit change and a data reload,
    // not only on a click.
    if (m_selected)
        m_selected(record);
}

void LabelNameMenuView::setIsMMUnit(bool mm)
{
    m_isMMUnit = mm;
    // Each record also carries the unit, which the rows and the picture use.
    for (const auto &r : m_dataArr)
        if (r)
            r->isMMUint = mm;
    if (m_current)
        m_current->isMMUint = mm;
    reloadTieleView(m_current);
    reloadTable();
}

void LabelNameMenuView::clickBtn()
{
    setUpContentView();
    m_open = true;
    m_arrow->setImageName(QStringLiteral("下箭头-白-20"));
    QWidget *host = window();
    m_catcher->setGeometry(host->rect());
    m_catcher->show();
    m_catcher->raise();
    placePanel(m_contentHeight);
    m_panel->show();
    m_panel->raise();
    reloadTable();
}

void LabelNameMenuView::dismiss()
{
    m_open = false;
    m_arrow->setImageName(QStringLiteral("右箭头-白-20"));
    if (m_panel)
        m_panel->hide();
    if (m_catcher)
        m_catcher->hide();
}

LabelNameMenuView::Records LabelNameMenuView::sy_search(const QString &text)
{
    // From the first search on, the list shows m_searchArr, even when the text is cleared again.
    m_searchArr = PresetSizeRules::search(m_dataArr, text);
    reloadTable();
    return *m_searchArr;
}

void LabelNameMenuView::chooseRow(int row)
{
    // A copy of the shown list, so the chosen index refers to what the user saw.
    const Records list = rows();
    if (row < 0 || row >= list.size() || !list.at(row))
        return;
    // Flags are cleared in both the full and the search list, so only the chosen record stays
    // marked.
    for (const auto &r : m_dataArr)
        if (r)
            r->isSelected = false;
    if (m_searchArr)
        for (const auto &r : *m_searchArr)
            if (r)
                r->isSelected = false;
    m_current = list.at(row);
    m_current->isSelected = true;
    reloadTable();
    reloadTieleView(m_current);
    dismiss();
    // Usage tag 217 is recorded for each choice.
    UsageTag::record(217);
}
