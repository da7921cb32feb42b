/*
 * A drop-down for the label size unit: the widget shows the current unit name beside an arrow, and
 * a click opens a two-row list just below it, laid on the top-level window over a full-window
 * click catcher, so a click anywhere else closes it. The list and catcher are built once, on first
 * open, and are then shown and hidden. Choosing a row updates the shown name and the check marks,
 * passes the new unit to the selection callback and closes the list. The unit starts from the
 * application's setting, and only the callback hears of later picks.
 */
#include "new_label/widgets/LabelUnitView.h"

#include "context/MenuHelper.h"
#include "new_label/widgets/NewLabelLook.h"
#include "ui/ClickCatcher.h"
#include "ui/SLImageView.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/UsageTag.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {
QString unitName(bool mm)
{
    return DzLanguage::stringForKey(mm ? QStringLiteral("毫米(mm)") : QStringLiteral("英寸(in)"));
}
// Every row's mark takes the same room, drawn or not, so that both names
// start level.
constexpr QSize kMarkSize(16, 16);

// The pixmap is made at the screen's pixel ratio so the check, drawn in logical 16 × 16
// coordinates with a 2-pixel inset, stays sharp. An unchosen row gets a blank, transparent mark of
// the same size.
QIcon unitMark(bool chosen)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap mark(kMarkSize * ratio);
    mark.setDevicePixelRatio(ratio);
    mark.fill(Qt::transparent);
    if (chosen) {
        QPainter painter(&mark);
        UiImage::draw(painter, QRectF(2, 2, 12, 12), QStringLiteral("选中勾"));
    }
    return QIcon(mark);
}
} // namespace

int LabelUnitView::neededWidth()
{
    // The longer unit name beside the arrow, as resizeEvent lays them out,
    // and in the list below, after the mark, with the item's margins.
    const double name = std::max(NewLabelLook::textWidth(unitName(true), 12), NewLabelLook::textWidth(unitName(false), 12));
    // Item padding comes from the current style, so the list part of the width depends on the
    // platform style as well as the language.
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const int inList = kMarkSize.width() + 4 * margin + 4;
    // 6 is the name's left inset and 23 is the room resizeEvent keeps for the arrow, plus 2 more
    // pixels. The larger of that and the list's mark-plus-margins part is added to the longer
    // name, rounded up.
    return int(std::ceil(name)) + std::max(6 + 23 + 2, inList);
}

LabelUnitView::LabelUnitView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("labelUnitView"));
    m_isMMUnit = MenuHelper::shared().isMmUnit();
    m_name = NewLabelLook::text(this, unitName(m_isMMUnit), 12, QStringLiteral("unitName"));
    m_arrow = new SLImageView(this);
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setImageName(QStringLiteral("右箭头-白-20"));
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    resize(93, 42);
}

// The list and catcher are children of the window, not of this widget, so they would outlive it
// without these deletes. QPointer turns them into null if the window already destroyed them, and
// deleting null does nothing.
LabelUnitView::~LabelUnitView()
{
    delete m_content;
    delete m_catcher;
}

void LabelUnitView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The name is centred in an 18-pixel band. At the default 93 × 42 it sits at y 12 and is 64
    // wide.
    m_name->setGeometry(6, (height() - 18) / 2, std::max(0, width() - 6 - 23), 18);
    m_arrow->setGeometry(width() - 4 - 15, (height() - 15) / 2, 15, 15);
}

void LabelUnitView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A press while open closes the list; otherwise it opens it.
    m_open ? dismiss() : clickBtn();
}

void LabelUnitView::setUpContentView()
{
    // Already built: every later open reuses the same list and catcher.
    if (m_content)
        return;
    // Both are parented to the top-level window so the list can reach below this widget's own
    // bounds.
    QWidget *host = window();
    m_catcher = new ClickCatcher(host, [this] { dismiss(); });
    m_catcher->hide();
    m_content = new QWidget(host);
    m_content->setObjectName(QStringLiteral("unitContent"));
    m_content->hide();
    m_table = new QListWidget(m_content);
    m_table->setObjectName(QStringLiteral("unitList"));
    m_table->setFrameShape(QFrame::NoFrame);
    // No selection highlight: the check mark alone shows the chosen unit.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: %2; border: none; }"
                                          "QListWidget::item:hover { background: %3; }")
                               .arg(Theme::Panel.name(), Theme::Text.name(), Theme::ToolBar.name()));
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setIconSize(kMarkSize);
    connect(m_table, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseRow(m_table->row(item)); });
    reloadTable();
}

void LabelUnitView::reloadTable()
{
    if (!m_table)
        return;
    m_table->clear();
    // Row 0 is millimetres and row 1 is inches, the same mapping chooseRow reads back.
    for (int row = 0; row < 2; ++row) {
        const bool mm = row == 0;
        auto *item = new QListWidgetItem(unitName(mm));
        item->setSizeHint(QSize(0, 49));
        item->setFont(NewLabelLook::font(12));
        item->setIcon(unitMark(mm == m_isMMUnit));
        m_table->addItem(item);
    }
}

void LabelUnitView::clickBtn()
{
    // Builds the list on the first click and does nothing on later ones.
    setUpContentView();
    m_open = true;
    m_arrow->setImageName(QStringLiteral("下箭头-白-20"));
    QWidget *host = window();
    // This widget's rectangle in window coordinates, used to drop the list directly under it at
    // the same width.
    const QRect r(mapTo(host, QPoint(0, 0)), size());
    m_catcher->setGeometry(host->rect());
    m_catcher->show();
    // The catcher is raised first and the list after it, so the list sits above the catcher and
    // receives its own clicks.
    m_catcher->raise();
    m_content->setGeometry(r.x(), r.y() + r.height(), r.width(), 99);
    m_table->setGeometry(0, 0, r.width(), 99);
    m_content->show();
    m_content->raise();
}

void LabelUnitView::dismiss()
{
    m_open = false;
    m_arrow->setImageName(QStringLiteral("右箭头-白-20"));
    // Null checks let dismiss run before the list was ever built, or after the window deleted it.
    if (m_content)
        m_content->hide();
    if (m_catcher)
        m_catcher->hide();
}

void LabelUnitView::chooseRow(int row)
{
    // Out-of-range rows change nothing and leave the list open.
    if (row < 0 || row > 1)
        return;
    m_isMMUnit = row == 0;
    m_name->setText(unitName(m_isMMUnit));
    reloadTable();
    if (m_selected)
        m_selected(m_isMMUnit);
    dismiss();
    UsageTag::record(152);
}
