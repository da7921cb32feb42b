/*
 * Paints the paper under a label and handles the label's data-column button. The view binds to a
 * label through callbacks that are guarded against the view's destruction. It paints a band strip,
 * a rectangle, a rounded rectangle or an ellipse in the roll or paper colour. It hides itself when
 * the label shows a background picture. A click on an element's data button opens a DataColumnMenu
 * under that button, and a change of page rebuilds the bound element's column list.
 * KVDashLabelView paints the band and the label strip at the scale its label view reports.
 */
#include "canvas/widgets/WdLabelView.h"

#include "canvas/CanvasGeometry.h"
#include "canvas/widgets/CanvasTheme.h"
#include "canvas/widgets/DataColumnMenu.h"
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "document/WdContentObject.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "document/KVPaperInfo.h"
#include "platform/NotificationCenter.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "ui/SLBaseView.h"
#include "util/ColorExt.h"
#include "util/SizeModel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

namespace {

// A function-local static, so the factory exists on first use; it stays empty until setFactory is
// called.
DataColumnMenu::Factory &menuFactory()
{
    static DataColumnMenu::Factory factory;
    return factory;
}

QColor paperColour(const WdDrawLabel &label)
{
    const QString hex = label.paperBackground().value_or(QString());
    const QColor c = hex.isEmpty() ? QColor() : Color::colorWithHex(hex);
    return c.isValid() ? c : CanvasTheme::Paper.color();
}

constexpr double kCornerRadius = 5;
constexpr double kBorderWidth = 0.75;

} // namespace

void DataColumnMenu::setFactory(Factory factory)
{
    menuFactory() = std::move(factory);
}

std::unique_ptr<DataColumnMenu> DataColumnMenu::make()
{
    // Returns null while no factory is set; menuview then hands back null and clickExcelButton
    // shows no menu.
    return menuFactory() ? menuFactory()() : nullptr;
}

WdLabelView::WdLabelView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("labelView"));
    // Mouse events pass through to the views beneath, so the paper never takes clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

WdLabelView::~WdLabelView()
{
    // Clears the label's back-pointer only while it still names this view, so a newer view bound
    // to the same label keeps its link.
    if (WdDrawLabel *l = label(); l && l->labelView() == this)
        l->setLabelView(nullptr);
}

WdDrawLabel *WdLabelView::label() const
{
    return qobject_cast<WdDrawLabel *>(m_label.data());
}

void WdLabelView::setLabel(QObject *label)
{
    m_label = label;
    setMasksToBoundsView();
    WdDrawLabel *l = this->label();
    if (!l)
        return;
    // The label stores these callbacks and may outlive the view; once the view is gone they do
    // nothing.
    QPointer<WdLabelView> self(this);
    l->setClickExcelCallBack([self](WdRectObject *e) {
        if (self)
            self->clickExcelButton(e);
    });
    l->setDidChangePageCallBack([self](int page) {
        if (self)
            self->didChangePage(page);
    });
}

void WdLabelView::setScale(double scale)
{
    // Rejects zero, negative, NaN (which fails `> 0`) and infinite scales, keeping the previous
    // one.
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    m_scale = scale;
    const WdDrawLabel *l = label();
    // Divides 52 by dots per millimetre, then by the zoom, so the handle keeps one on-screen size.
    // For example, DPI 254 gives 10 dots/mm and 5.2, and at zoom 2 that becomes 2.6. A view
    // without a label assumes DPI 100.
    WdRect::setDragButtonWidth(52 / ((l ? l->DPI() : 100) / 25.4) / scale);
    update();
}

void WdLabelView::setMasksToBoundsView()
{
    update();
}

QString WdLabelView::rollColour(const WdDrawLabel &label)
{
    const auto info = label.consumableInfo();
    // Empty when the label has no consumable info; the painters then fall back to the paper
    // colour.
    return info ? J917btUsbTool::getConsumableBGColorStrBy(qint64(info->consumableBGColor())) : QString();
}

void WdLabelView::paintEvent(QPaintEvent *)
{
    WdDrawLabel *l = label();
    if (!l)
        return;
    const auto paper = l->paperInfo();
    if ((paper && !paper->sizeUrl().value_or(QString()).isEmpty() && paper->useBackgroundImage())
        || !l->background().value_or(QString()).isEmpty()) {
        // The label draws its own background picture in the overlay.
        hide();
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QString roll = rollColour(*l);
    const QColor rollColor = roll.isEmpty() ? QColor() : Color::colorWithHex(roll);
    const double W = width(), H = height();
    // Gap type 1 fills the whole view with the band colour, then paints one label's true length
    // along the print direction.
    if (l->gapType() == 1) {
        p.fillRect(rect(), CanvasTheme::Band.color());
        const QRectF strip = l->isPrintHorizontal() ? QRectF(0, 0, l->trueLabelWidth() * m_scale, H)
                                                    : QRectF(0, 0, W, l->trueLabelHeight() * m_scale);
        p.fillRect(strip, rollColor.isValid() ? rollColor : paperColour(*l));
        return;
    }
    const qint64 shape = l->masksToBoundsType();
    // Shape 0 is a plain rectangle and 1 a rounded one, both with a border; 2 and 3 are borderless
    // ellipses; any other value paints nothing.
    if (shape == 0 || shape == 1) {
        QPainterPath path;
        // Insets by half the stroke width so the 0.75-wide border stays inside the widget and is
        // not clipped.
        const QRectF box = QRectF(rect()).adjusted(kBorderWidth / 2, kBorderWidth / 2, -kBorderWidth / 2,
                                                   -kBorderWidth / 2);
        if (shape == 1)
            path.addRoundedRect(box, kCornerRadius, kCornerRadius);
        else
            path.addRect(box);
        p.fillPath(path, rollColor.isValid() ? rollColor : paperColour(*l));
        p.setPen(QPen(CanvasTheme::PaperBorder.color(), kBorderWidth));
        p.drawPath(path);
    } else if (shape == 2 || shape == 3) {
        const QRectF box(0, 0, W, H);
        p.setPen(Qt::NoPen);
        p.setBrush(paperColour(*l));
        p.drawEllipse(box);
        // The roll colour, when valid, is filled over the paper-coloured ellipse.
        if (rollColor.isValid()) {
            p.setBrush(rollColor);
            p.drawEllipse(box);
        }
    }
}

// ---- data columns ----

bool WdLabelView::isTextInGroup(const WdText &cell, int *fromRow, int *fromColum)
{
    // Returns false for a cell outside a table or in a table without a group; otherwise
    // mergedBlockStart decides and writes the block's first row and column.
    const auto *table = qobject_cast<const WdTable *>(cell.parentTable());
    if (!table || !table->group())
        return false;
    return CanvasGeometry::mergedBlockStart(*table->group(), cell.row(), cell.col(), fromRow, fromColum);
}

DataColumnMenu *WdLabelView::menuview()
{
    // Created once; while no factory is set it stays null and is retried on each call.
    if (!m_menu)
        m_menu = DataColumnMenu::make();
    return m_menu.get();
}

void WdLabelView::clickExcelButton(WdRectObject *element)
{
    auto *content = qobject_cast<WdContentObject *>(element);
    WdDrawLabel *l = label();
    if (!content || !l)
        return;
    // The columns named by placeholders in the text format become the element's comma-joined
    // selection before the menu opens.
    const QStringList columns = CanvasGeometry::dataColumnsOfPlaceholders(content->textDataFormat().value_or(QString()));
    content->setSelectedDataIndexs(columns.join(u','));
    const int rows = l->excel() ? l->excel()->rowCount() : 0;
    // A page beyond the sheet's row count gets no menu; with no sheet the count is 0, so even page
    // 1 returns here.
    if (l->currentPageNumber() > rows)
        return;
    const WdRectPtr button = element->rect() ? element->rect()->trueRotateExcelButtonRectByRotate(element->tranRotate())
                                             : nullptr;
    if (!button)
        return;
    const double k = m_scale;
    // The menu is at least 210 wide, or the prompt's width at size 12 plus 33 when that is wider.
    const double mw = std::max(210.0, SLBaseView::getSubViewWidthWithStrArray(
                                          {DzLanguage::stringForKey(QStringLiteral("选择要导入的数据"))}, 12) + 33);
    // One anchor, moved to each clicked button.
    if (!m_anchor) {
        m_anchor = new SLBaseView(this);
        m_anchor->setObjectName(QStringLiteral("excelMenuAnchor"));
    }
    // The menu's right edge sits 22.5 past the button's centre and its top 22 above the button's
    // bottom. With button x 10, width 4, height 6, zoom 2 and width 210, the anchor is at (-163.5,
    // 13) and sized 210×44.
    m_anchor->setGeometry(QRectF(button->x() * k + button->width() * 0.5 * k - mw + 22.5,
                                 button->y() * k + button->height() * k - 22, mw, 44)
                              .toRect());
    m_anchor->show();
    QString selected = content->selectedDataIndexs().value_or(QString());
    // A cell inside a merged block shows the selection of the block's first cell, so every cell of
    // the block ticks alike.
    if (auto *cell = qobject_cast<WdText *>(element)) {
        int r = 0, c = 0;
        auto *table = qobject_cast<WdTable *>(cell->parentTable());
        if (table && isTextInGroup(*cell, &r, &c)) {
            if (const auto first = table->cellWithRow(r, c))
                selected = first->selectedDataIndexs().value_or(QString());
        }
    }
    DataColumnMenu *menu = menuview();
    if (!menu)
        return;
    QPointer<WdLabelView> self(this);
    QPointer<WdContentObject> target(content);
    menu->showMenu(m_anchor, *static_cast<WdLabel *>(l), l->currentPageNumber(), selected,
                   [self, target](const QString &ticked) {
                       if (!self || !target)
                           return;
                       DataColumnMenu *m = self->menuview();
                       WdDrawLabel *label = self->label();
                       if (!m || !label)
                           return;
                       // On each tick, the menu's rows are copied into the element and converted
                       // to SizeModel entries for RecordBinding; then the ticked string is posted.
                       const QVariantList rows = m->dataSourceArr();
                       target->setExcelArray(rows);
                       QList<std::shared_ptr<SizeModel>> columns;
                       for (const QVariant &row : rows) {
                           const QVariantMap r = row.toMap();
                           auto entry = std::make_shared<SizeModel>();
                           entry->setTitleStr(r.value(QStringLiteral("titleStr")).toString());
                           entry->setIndex(r.value(QStringLiteral("index")).toInt());
                           entry->setIsSelected(r.value(QStringLiteral("isSelected")).toBool());
                           columns.append(entry);
                       }
                       RecordBinding::didchangeExcelData(*label, columns);
                       NotificationCenter::shared().post(QStringLiteral("EditSelectedDataIndexsNotic"), nullptr,
                                                         {{QStringLiteral("object"), ticked}});
                   });
    // Seeds the element with the menu's rows straight away, before any tick arrives.
    content->setExcelArray(menu->dataSourceArr());
}

void WdLabelView::didChangePage(int page)
{
    WdDrawLabel *l = label();
    if (!l || !l->excel())
        return;
    // If several selected elements have content type 2, the last one wins.
    WdContentObject *bound = nullptr;
    for (const auto &e : l->selectedChildren()) {
        auto *c = qobject_cast<WdContentObject *>(e.get());
        if (c && c->contentType() == 2)
            bound = c;
    }
    if (!bound)
        return;
    // Keeps existing ticks by column index; a column with no earlier entry starts unticked.
    QHash<int, bool> ticked;
    for (const QVariant &row : bound->excelArray()) {
        const QVariantMap m = row.toMap();
        ticked.insert(m.value(QStringLiteral("index")).toInt(), m.value(QStringLiteral("isSelected")).toBool());
    }
    QVariantList rows;
    // Columns run from 1 to colCount inclusive, and their titles come from the new page's row.
    for (int col = 1; col <= l->excel()->colCount(); ++col) {
        rows.append(QVariantMap{{QStringLiteral("titleStr"), l->excel()->stringWithCol(col, page)},
                                {QStringLiteral("index"), col},
                                {QStringLiteral("isSelected"), ticked.value(col, false)}});
    }
    bound->setExcelArray(rows);
}

// ---- band ----

KVDashLabelView::KVDashLabelView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dashLabelView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KVDashLabelView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), CanvasTheme::Band.color());
    WdLabel *l = MenuHelper::shared().editLabel();
    if (!l)
        return;
    const QObject *view = l->labelView();
    // Reads the zoom from the label view's "scale" property; with no view or no positive scale,
    // only the band is painted.
    const double s = view ? view->property("scale").toDouble() : 0;
    if (!(s > 0))
        return;
    // Each side grows by 0.2 of a unit, and the strip starts 0.2 before the origin, so its far
    // edge lands where the unpadded size would end. For example, a 40×30 label at scale 2 gives w
    // 80.4 and h 60.4, and the rectangle is (0, -0.4, 80.4, 60.4). Horizontal printing swaps w and
    // h.
    const double w = l->tranLabelWidth() * s + 0.2 * s, h = l->tranLabelHeight() * s + 0.2 * s;
    const QString roll = WdLabelView::rollColour(*l);
    const QColor c = roll.isEmpty() ? CanvasTheme::Paper.color() : Color::colorWithHex(roll);
    p.fillRect(l->isPrintHorizontal() ? QRectF(-0.2 * s, 0, h, w) : QRectF(0, -0.2 * s, w, h), c);
}
