/*
 * Base of a foldable picture row: the arrow is painted in paintEvent, the title is a label, and a
 * flat button over the header takes the click, with a grid below. Content is lazy: contentDataArr
 * calls the subclass's makeContent on its first read, setContent replaces the list, and
 * dropContent makes the next read build it again. setExpandState rebinds and places the grid.
 * clickExpandBtn also passes the new state to the host, which resizes the row; resizeEvent then
 * fits the grid to the new height.
 */
#include "materials/widgets/PictureRowCell.h"

#include "materials/widgets/LogoGridView.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {
// The arrow's side and its margin: it is drawn 12 square at (12, 12).
constexpr int kPictureRowArrow = 12;
constexpr int kHeaderClickHeight = 30;
} // namespace

PictureRowCell::PictureRowCell(const QString &titleKey, int titleGap, int gridWidth, QWidget *parent)
    : QWidget(parent)
    , m_gridWidth(gridWidth)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    setPalette(pal);
    m_title = new QLabel(DzLanguage::stringForKey(titleKey), this);
    m_title->setObjectName(QStringLiteral("pictureRowTitle"));
    QFont f = m_title->font();
    f.setPointSizeF(12);
    m_title->setFont(f);
    QPalette tp = m_title->palette();
    tp.setColor(QPalette::WindowText, Theme::Text.color());
    m_title->setPalette(tp);
    m_title->adjustSize();
    // x = 12 + 12 + titleGap; y centres the title on the arrow's middle line at 18, so a 16-high
    // label gets y = 10.
    m_title->move(kPictureRowArrow + kPictureRowArrow + titleGap, kPictureRowArrow + kPictureRowArrow / 2 - m_title->height() / 2);

    m_grid = new LogoGridView(0, this);
    m_grid->setObjectName(QStringLiteral("pictureRowGrid"));
    // The host gives the row the height of all its pictures.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The pictures sit on the panel itself, not on a well of their own.
    m_grid->setStyleSheet(QStringLiteral("QListView{background:%1;border:none;}").arg(Theme::Panel.name()));
    QPalette gp = m_grid->viewport()->palette();
    gp.setColor(QPalette::Base, Theme::Panel.color());
    m_grid->viewport()->setPalette(gp);
    // A null model is dropped here, so subclasses always get a record.
    m_grid->setReloadCllBack([this](const Model &model) {
        if (model)
            reloadCallBack(model);
    });

    // Over the header, on top of the title.
    m_expandButton = new QPushButton(this);
    m_expandButton->setObjectName(QStringLiteral("pictureRowExpand"));
    m_expandButton->setFlat(true);
    m_expandButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    // The whole row width but only 30 high, ending above the grid at kGridTop (36), so it never
    // takes a picture's click.
    m_expandButton->setGeometry(0, 0, kWidth, kHeaderClickHeight);
    m_expandButton->setFocusPolicy(Qt::NoFocus);
    connect(m_expandButton, &QPushButton::clicked, this, [this] { clickExpandBtn(); });
    // The row starts folded, so the grid starts hidden.
    placeGrid();
}

PictureRowCell::~PictureRowCell()
{
    // Subclasses register their notices with this row as the observer; they are removed here.
    NotificationCenter::shared().removeObserver(this);
}

void PictureRowCell::clickExpandBtn()
{
    // The state is set first, so the host's callback sees the new value.
    setExpandState(!m_isExpand);
    if (m_expandCllBack)
        m_expandCllBack(m_isExpand);
}

void PictureRowCell::setExpandState(bool open)
{
    // Setting the current state again does nothing: no rebind, no repaint.
    if (m_isExpand == open)
        return;
    m_isExpand = open;
    reloadGrid();
    placeGrid();
    update();
}

const QList<PictureRowCell::Model> &PictureRowCell::contentDataArr()
{
    if (!m_hasContent) {
        m_content = makeContent();
        m_hasContent = true;
    }
    return m_content;
}

void PictureRowCell::setContent(const QList<Model> &list)
{
    m_content = list;
    m_hasContent = true;
}

void PictureRowCell::reloadGrid()
{
    // When showsRecords is false, the grid is bound to an empty list.
    const QList<Model> shown = showsRecords() ? contentDataArr() : QList<Model>();
    // QList equality compares the shared pointers. The same records only refresh their cells; any
    // other list rebinds the model.
    if (m_grid->gridModel()->models() == shown)
        m_grid->reloadData();
    else
        m_grid->setModels(shown);
}

void PictureRowCell::placeGrid()
{
    // The host's row height decides how much of the grid shows.
    const int h = std::max(0, height() - kGridTop);
    m_grid->setGeometry(kGridLeft, kGridTop, m_gridWidth, h);
    // Shown only when expanded and with room under the header.
    m_grid->setVisible(m_isExpand && h > 0);
}

void PictureRowCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeGrid();
}

void PictureRowCell::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    UiImage::draw(p, QRectF(kPictureRowArrow, kPictureRowArrow, kPictureRowArrow, kPictureRowArrow),
                  m_isExpand ? QStringLiteral("属性区-下箭头") : QStringLiteral("属性区-右箭头"));
}
