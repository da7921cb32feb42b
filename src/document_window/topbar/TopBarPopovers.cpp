/*
 * Builds the three popover contents of the top bar on a shared row list. `PopoverRows` stacks rows
 * of their own heights, paints hover, disabled, separator and check looks, and emits the index of
 * a left-clicked row. It emits −1 below the last row and does not filter separators or disabled
 * rows. `AlignVC`, `SelectedLayerVC` and `ReSizeVC` each fill the list, enable rows from the
 * edited label's selection count in `reloadData`, and pass the chosen row to a callback set by the
 * bar.
 */
#include "document_window/topbar/TopBarPopovers.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

int selectedCount()
{
    const WdLabel *l = MenuHelper::shared().editLabel();
    // Zero when no label is being edited, which disables every count-dependent row.
    return l ? int(l->selectedChildren().size()) : 0;
}

QLabel *heading(QWidget *parent, const QString &key, QRect frame)
{
    auto *label = new QLabel(DzLanguage::stringForKey(key), parent);
    label->setObjectName(QStringLiteral("title_label"));
    QFont f = label->font();
    f.setPointSizeF(13.5);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
    label->setGeometry(frame);
    return label;
}

void panelBackground(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    w->setPalette(pal);
}

// The row artwork is drawn in black; on the panel it takes the text colour.
void drawInk(QPainter &p, const QRectF &r, const QString &name)
{
    // The icon is drawn off-screen at the device pixel ratio; ceil keeps a fractional size from
    // cutting the last pixel. A 12×12 rect at ratio 2 gives a 24×24 buffer.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QImage ink(QSize(int(std::ceil(r.width() * dpr)), int(std::ceil(r.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(dpr);
    ink.fill(Qt::transparent);
    {
        QPainter ip(&ink);
        const QRectF box(0, 0, r.width(), r.height());
        UiImage::draw(ip, box, name);
        // Source-in keeps only the icon's alpha and replaces its colour with the text colour.
        ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ip.fillRect(box, Theme::Text.color());
    }
    p.drawImage(r, ink);
}

} // namespace

// ---- rows ----

PopoverRows::PopoverRows(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tableView"));
    setMouseTracking(true);
    panelBackground(this);
}

void PopoverRows::setRows(QList<Row> rows)
{
    m_rows = std::move(rows);
    update();
}

QRect PopoverRows::rowRect(int row) const
{
    int y = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        // Offsets are the running sum of earlier heights. An index outside the list gives an empty
        // rect.
        if (i == row)
            return QRect(0, y, width(), m_rows[i].height);
        y += m_rows[i].height;
    }
    return {};
}

int PopoverRows::rowAt(QPointF p) const
{
    int y = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        // Half-open bands: a point on a boundary belongs to the lower row, and anything past the
        // last row gives −1.
        if (p.y() >= y && p.y() < y + m_rows[i].height)
            return i;
        y += m_rows[i].height;
    }
    return -1;
}

void PopoverRows::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Panel.color());
    QFont f = font();
    f.setPointSizeF(10.5);
    p.setFont(f);
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        const QRect r = rowRect(i);
        if (row.separator) {
            // A separator is only a one-pixel line across its row's centre, 12 in from each side;
            // it never gets hover or text.
            p.fillRect(QRectF(12, r.center().y(), r.width() - 24, 1), Theme::Divider.color());
            continue;
        }
        if (i == m_hover && row.enabled)
            p.fillRect(r, Theme::RowHover.color());
        p.setOpacity(row.enabled ? 1.0 : 0.5);
        int x = 12;
        // The title moves 20 to the right only when the row has an icon.
        if (!row.image.isEmpty()) {
            drawInk(p, QRectF(x, r.center().y() - 6 + 0.5, 12, 12), row.image);
            x += 20;
        }
        p.setPen(Theme::Text.color());
        p.drawText(QRect(x, r.top(), r.width() - x - 4, r.height()), Qt::AlignLeft | Qt::AlignVCenter, row.title);
        if (m_showsChecks && row.checked)
            drawInk(p, QRectF(r.width() - 16, r.center().y() - 6 + 0.5, 12, 12), QStringLiteral("对勾"));
        p.setOpacity(1.0);
    }
}

void PopoverRows::mouseMoveEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position());
    if (row != m_hover) {
        m_hover = row;
        update();
    }
}

void PopoverRows::leaveEvent(QEvent *)
{
    m_hover = -1;
    update();
}

void PopoverRows::mousePressEvent(QMouseEvent *event)
{
    // Every left press is emitted, even on a separator, a disabled row or below the list; each
    // receiver filters the index itself.
    if (event->button() == Qt::LeftButton)
        emit chosen(rowAt(event->position()));
}

// ---- align ----

AlignVC::AlignVC(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlignVC"));
    panelBackground(this);
    m_title = heading(this, QStringLiteral("对齐到标签"), QRect(6, 7, 156, 21));
    m_rows = new PopoverRows(this);
    connect(m_rows, &PopoverRows::chosen, this, &AlignVC::choose);
    setAlignType(0);
}

void AlignVC::setAlignType(qint64 type)
{
    m_alignType = type;
    const QList<std::pair<const char *, const char *>> rows = {
        {"左对齐", "对齐-左对齐"}, {"居中", "对齐-居中"},       {"右对齐", "对齐-右对齐"}, {nullptr, nullptr},
        {"顶端", "对齐-顶端"},     {"垂直居中", "对齐-垂直居中"}, {"底端", "对齐-底端"},
        {nullptr, nullptr},        {"垂直分布", "对齐-垂直分布"}, {"水平分布", "对齐-水平分布"},
    };
    QList<PopoverRows::Row> built;
    // Object mode uses all ten rows, including the two distribution rows after the second
    // separator. Any other type keeps the first seven: three horizontal rows, a separator and
    // three vertical rows.
    for (int i = 0; i < (type == 1 ? 10 : 7); ++i) {
        PopoverRows::Row row;
        if (!rows[i].first) {
            row.separator = true;
            row.height = 9;
        } else {
            row.title = DzLanguage::stringForKey(QString::fromUtf8(rows[i].first));
            row.image = QString::fromUtf8(rows[i].second);
        }
        built.append(row);
    }
    m_rows->setRows(built);
    m_title->setText(DzLanguage::stringForKey(type == 1 ? QStringLiteral("对齐对象") : QStringLiteral("对齐到标签")));
    const int listH = type == 1 ? 240 : 192;
    // Wider than 156 only where a language's title needs it.
    const int width = std::max(156, m_title->sizeHint().width() + 12);
    m_title->setGeometry(6, 7, width - 12, 21);
    // The list height and total height are fixed per mode, not computed from the row heights.
    setFixedSize(width, type == 1 ? 276 : 216);
    m_rows->setGeometry(0, 33, width, listH);
    reloadData();
}

void AlignVC::reloadData()
{
    const int n = selectedCount();
    auto &rows = m_rows->rows();
    for (int i = 0; i < rows.size(); ++i)
        rows[i].enabled = m_alignType == 0 ? n >= 1 : (i >= 8 ? n >= 3 : n >= 2);
    m_rows->update();
}

void AlignVC::choose(int row)
{
    const int n = selectedCount();
    if (m_alignType == 0) {
        // Rows after the separator at 3 shift down by one, so label codes run 0–5. −1 is passed on
        // and rejected by the bar's callback.
        if (m_alignLabel && n >= 1 && row != 3)
            m_alignLabel(row >= 4 ? row - 1 : row);
    } else if (m_alignObject && n >= 2 && row != 3 && row != 7) {
        // Distribution wants three; with fewer the command itself does nothing.
        m_alignObject(row < 0 ? -1 : row <= 2 ? row : row <= 6 ? row - 1 : row - 2);
    }
    // Enablement is refreshed after a choice, since the command may have changed the selection.
    reloadData();
}

// ---- arrange ----

SelectedLayerVC::SelectedLayerVC(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SelectedLayerVC"));
    panelBackground(this);
    setFixedSize(156, 132);
    heading(this, QStringLiteral("排列"), QRect(6, 4, 156, 21));
    m_rows = new PopoverRows(this);
    m_rows->setGeometry(0, 27, 156, 105);
    QList<PopoverRows::Row> rows;
    for (const char *key : {"置于顶层", "前置", "后置", "置于底层"}) {
        PopoverRows::Row row;
        row.title = DzLanguage::stringForKey(QString::fromUtf8(key));
        rows.append(row);
    }
    m_rows->setRows(rows);
    connect(m_rows, &PopoverRows::chosen, this, &SelectedLayerVC::choose);
}

void SelectedLayerVC::reloadData()
{
    const WdLabel *l = MenuHelper::shared().editLabel();
    const int n = selectedCount();
    bool all = true;
    if (l)
        for (const auto &e : l->children_())
            all = all && e && e->isSelected();
    auto &rows = m_rows->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const bool outer = i == 0 || i == 3;
        // One selected object enables all four arrange rows. Two or more enable only the outer
        // rows, index 0 and 3. With none counted, the outer rows are enabled only if `all` held.
        rows[i].enabled = n == 1 || (n >= 2 && outer) || (n == 0 && all && outer);
    }
    m_rows->update();
}

void SelectedLayerVC::choose(int row)
{
    if (m_selected)
        m_selected(row);
    reloadData();
}

// ---- zoom steps ----

ReSizeVC::ReSizeVC(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReSizeVC"));
    panelBackground(this);
    setFixedSize(60, 204);
    m_rows = new PopoverRows(this);
    m_rows->setShowsChecks(true);
    // Nine 18-high rows fill 162 of the 189-high list.
    m_rows->setGeometry(0, 12, 60, 189);
    QList<PopoverRows::Row> rows;
    for (const QString &title : titles()) {
        PopoverRows::Row row;
        row.title = title;
        row.height = 18;
        // The initial mark sits on the 100% step, matching the bar's initial "100%" text.
        row.checked = title == u"100%";
        rows.append(row);
    }
    m_rows->setRows(rows);
    connect(m_rows, &PopoverRows::chosen, this, &ReSizeVC::choose);
}

const QStringList &ReSizeVC::titles()
{
    static const QStringList t = {QStringLiteral("10%"),  QStringLiteral("25%"),  QStringLiteral("50%"),
                                  QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%"),
                                  QStringLiteral("300%"), QStringLiteral("400%"), QStringLiteral("500%")};
    return t;
}

const QList<double> &ReSizeVC::factors()
{
    // Parallel to `titles()` by index; the bar reads both with the same row.
    static const QList<double> f = {0.1, 0.25, 0.5, 1, 1.5, 2, 3, 4, 5};
    return f;
}

void ReSizeVC::selectedIndex(int index)
{
    auto &rows = m_rows->rows();
    // An index outside the list, such as −1, clears every mark.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].checked = i == index;
    m_rows->update();
}

int ReSizeVC::markedIndex() const
{
    const auto &rows = m_rows->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].checked)
            return i;
    return -1;
}

void ReSizeVC::choose(int row)
{
    // The raw row, including −1, goes to the callback, but only a real row moves the mark.
    if (m_selected)
        m_selected(row);
    if (row >= 0)
        selectedIndex(row);
}
