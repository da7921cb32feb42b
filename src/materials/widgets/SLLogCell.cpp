/*
 * The clip-art row of the image panel has three levels. SLLogCell is the foldable row whose scroll
 * area holds one SLLogSubCell per section. Each SLLogSubCell has a header and a grid of
 * WdLogoThumbnailView tiles, and each tile is wrapped by a CollectionViewItem. Tiles load their
 * picture only when painted while visible; scrolling and relayout post a notice that makes empty
 * visible tiles repaint. A single click, delayed so a double click can cancel it, toggles the
 * selection and posts SLLogoSelectedNotic; a double click posts SLLogoInsert; the star changes
 * favourites and posts SLLogoCollectNotic. Section rows mirror these notices, and the heights from
 * rowHeight and calculatAllHeight reach the host through the expand callbacks.
 */
#include "materials/widgets/SLLogCell.h"

#include "cloud/ImageLoader.h"
#include "context/WdConfigHelper.h"
#include "materials/widgets/LogoCollectionItem.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

// A press waits this long before counting as a single click, so a double click can stop it.
constexpr int kLogSingleClickMs = 200;
// For this long after a single click fires, a double click on the tile is ignored.
constexpr int kLogSingleGuardMs = 1000;
constexpr int kColumns = 3;
// One notice name, posted by the row and observed by every tile.
const QString kScrollNotice = QStringLiteral("SLDidScrollNotic");

QString arrowName(bool expanded)
{
    return expanded ? QStringLiteral("属性区-下箭头") : QStringLiteral("属性区-右箭头");
}

// A button over a header: no look of its own, it only takes the click.
QPushButton *headerButton(QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    return b;
}

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPixelSize(12);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Theme::Text.name()));
    // Clicks go through the label to the header button.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

// ---------------------------------------------------------------- tile

WdLogoThumbnailView::WdLogoThumbnailView(QWidget *parent)
    : QWidget(parent)
{
    resize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Each tile repaints itself when the list scrolls, if it still has no picture.
    NotificationCenter::shared().addObserver(this, kScrollNotice, [this](const Notification &) { didScrollNotic(); });
}

WdLogoThumbnailView::~WdLogoThumbnailView() = default;

void WdLogoThumbnailView::setThumbnail(const std::shared_ptr<LogoModel> &model)
{
    // The same record keeps its loaded picture.
    if (model == m_thumbnail)
        return;
    m_thumbnail = model;
    // Cleared so the next visible paint loads the new record's picture.
    m_picture = QImage();
    m_pending = false;
    ++m_generation; // a reply for the previous record is dropped
    update();
}

void WdLogoThumbnailView::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

QRect WdLogoThumbnailView::imageRect() const
{
    // A 51-pixel square centred at the top; in a tile 72 wide, x = 10.
    return QRect((width() - 51) / 2, 0, 51, 51);
}

QRect WdLogoThumbnailView::starHitRect() const
{
    // The 18-square hit area is centred 3 above the bottom and is larger than the 12-square star
    // drawn in paintEvent.
    return QRect((width() - 18) / 2, height() - 21, 18, 18);
}

void WdLogoThumbnailView::recordChanged()
{
    update();
}

void WdLogoThumbnailView::didScrollNotic()
{
    // Only tiles still without a picture and on screen repaint, and that paint starts the load.
    if (m_picture.isNull() && !visibleRegion().isEmpty())
        update();
}

void WdLogoThumbnailView::loadIfVisible()
{
    // No record, a picture already there, a request out, or off screen: nothing to do.
    if (!m_thumbnail || !m_picture.isNull() || m_pending || visibleRegion().isEmpty())
        return;
    const QString name = m_thumbnail->imageName();
    // Covers the square at the screen's pixels, so it is drawn sharp.
    const int side = int(std::ceil(51 * devicePixelRatioF()));
    // Names that are not web addresses are read locally at once; if that gives nothing, the next
    // paint reads again.
    if (LogoModel::imageKindOf(name) != LogoModel::ImageKind::WebAddress) {
        m_picture = LogoCollectionItem::localPicture(name, side);
        return;
    }
    // Keeps a second request from going out while one is pending.
    m_pending = true;
    const quint64 generation = m_generation;
    QPointer<WdLogoThumbnailView> self(this);
    ImageLoader::shared().loadImage(name, this, [self, generation, side](const QImage &image) {
        // A reply for a deleted tile, or for a record replaced since the request, is dropped.
        if (!self || generation != self->m_generation)
            return;
        self->m_pending = false;
        // A picture that did not come is asked for again on the next scroll,
        // not on every paint.
        if (image.isNull())
            return;
        self->m_picture = LogoCollectionItem::coverScaled(image, side);
        // The ratio is set so the image draws at 51 logical pixels.
        self->m_picture.setDevicePixelRatio(self->devicePixelRatioF());
        self->update();
    });
}

void WdLogoThumbnailView::drawRoundRectangleWithX(QPainter &painter, double x, double y, double width,
                                                  double height, double radius, bool isBorder, const QColor &color)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height), radius, radius);
    painter.save();
    painter.setPen(QPen(color, 1));
    // A border is only stroked; a fill is filled and then stroked in the same colour.
    if (isBorder) {
        painter.strokePath(path, painter.pen());
    } else {
        painter.fillPath(path, color);
        painter.strokePath(path, painter.pen());
    }
    painter.restore();
}

void WdLogoThumbnailView::paintEvent(QPaintEvent *event)
{
    const QRect square = imageRect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The square is drawn only when the repaint touches it; the star is drawn on every paint.
    if (event->rect().intersects(square)) {
        // Inset by half a pixel so the 1-pixel pen falls on whole pixels.
        drawRoundRectangleWithX(p, square.x() + 0.5, square.y() + 0.5, square.width() - 1, square.height() - 1, 3,
                                false, Theme::Well.color());
        loadIfVisible();
        if (!m_picture.isNull()) {
            QSizeF size = m_picture.deviceIndependentSize();
            // Fitted inside the square with its aspect kept, then centred.
            size.scale(QSizeF(square.size()), Qt::KeepAspectRatio);
            const QRectF target(QPointF(square.center()) - QPointF(size.width() / 2, size.height() / 2), size);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, m_picture);
        }
        // The accent ring marks the chosen picture.
        if (m_thumbnail && m_thumbnail->isSelected())
            drawRoundRectangleWithX(p, square.x() + 0.75, square.y() + 0.75, square.width() - 1.5,
                                    square.height() - 1.5, 3, true, Theme::Accent.color());
    }
    // The star is 12 square, centred, with its bottom 3 above the tile's bottom.
    const QRectF star((width() - 12) / 2.0, height() - 15, 12, 12);
    const bool collected = m_thumbnail && m_thumbnail->isCollected();
    UiImage::draw(p, star, collected ? QStringLiteral("图像-已收藏") : QStringLiteral("图像-未收藏"));
}

bool WdLogoThumbnailView::hasPendingClick() const
{
    return m_singleClickTimer && m_singleClickTimer->isActive();
}

void WdLogoThumbnailView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the star acts at once, with no click delay.
    if (starHitRect().contains(event->position().toPoint())) {
        clickCollect();
        return;
    }
    // The timer is made on the first press and reused; each press starts its 200 ms again.
    if (!m_singleClickTimer) {
        m_singleClickTimer = new QTimer(this);
        m_singleClickTimer->setSingleShot(true);
        m_singleClickTimer->setInterval(kLogSingleClickMs);
        connect(m_singleClickTimer, &QTimer::timeout, this, &WdLogoThumbnailView::onClick);
    }
    m_singleClickTimer->start();
}

void WdLogoThumbnailView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click on the star is ignored; its first press has already toggled the star.
    if (event->button() != Qt::LeftButton || starHitRect().contains(event->position().toPoint()))
        return;
    // Stopping the pending single click keeps a double click from also toggling selection.
    if (m_singleClickTimer)
        m_singleClickTimer->stop();
    onDoubleClick();
}

void WdLogoThumbnailView::onClick()
{
    if (!m_thumbnail)
        return;
    m_isClickSingle = true;
    // Only the latest click's guard clears the flag. With clicks at 0 and 600 ms, the first guard
    // fires at 1000, sees generation 2 and does nothing; the flag clears at 1600.
    const quint64 generation = ++m_clickGeneration;
    QTimer::singleShot(kLogSingleGuardMs, this, [this, generation] {
        if (generation == m_clickGeneration)
            m_isClickSingle = false;
    });
    const auto model = m_thumbnail;
    // Toggles, then posts the model, so section rows mark only this name, or none if it was
    // unselected.
    model->setIsSelected(!model->isSelected());
    update();
    NotificationCenter::shared().post(QStringLiteral("SLLogoSelectedNotic"), nullptr,
                                      {{QStringLiteral("imageName"), model->imageName()},
                                       {QStringLiteral("model"), QVariant::fromValue(model)}});
}

void WdLogoThumbnailView::onDoubleClick()
{
    // A double click inside the guard window after a single click does nothing.
    if (m_isClickSingle || !m_thumbnail)
        return;
    // Only names the page can resolve leave the row.
    if (m_thumbnail->imageKind() == LogoModel::ImageKind::Refused)
        return;
    NotificationCenter::shared().post(QStringLiteral("SLInsertLogoNotic"), nullptr,
                                      {{QStringLiteral("name"), m_thumbnail->imageName()}});
}

void WdLogoThumbnailView::clickCollect()
{
    if (!m_thumbnail)
        return;
    const auto model = m_thumbnail;
    const QString name = model->imageName();
    model->setIsCollected(!model->isCollected());
    // Collecting keeps the star only if collectLogo returns true; the result of unCollectLogo is
    // not checked.
    if (model->isCollected())
        model->setIsCollected(WdConfigHelper::collectLogo(name));
    else
        WdConfigHelper::unCollectLogo(name);
    update();
    // Posted even when storing failed, so others read the model's actual star.
    NotificationCenter::shared().post(QStringLiteral("SLLogoCollectNotic"), nullptr,
                                      {{QStringLiteral("imageName"), name},
                                       {QStringLiteral("model"), QVariant::fromValue(model)}});
}

// ---------------------------------------------------------------- item

CollectionViewItem::CollectionViewItem(QObject *parent)
    : QObject(parent)
{
}

WdLogoThumbnailView *CollectionViewItem::loadView(QWidget *parent)
{
    // The view is made on the first call with that parent; later calls return it whatever parent
    // they pass.
    if (!m_view) {
        m_view = new WdLogoThumbnailView(parent);
        m_view->setThumbnail(m_representedObject);
    }
    return m_view;
}

void CollectionViewItem::setRepresentedObject(const std::shared_ptr<LogoModel> &model)
{
    m_representedObject = model;
    if (m_view)
        m_view->setThumbnail(model);
}

// ---------------------------------------------------------------- category row

SLLogSubCell::SLLogSubCell(QWidget *parent)
    : QWidget(parent)
    , m_title(whiteLabel(DzLanguage::stringForKey(QStringLiteral("箭头")), this))
    , m_button(headerButton(this))
{
    // The header band is 30 high.
    resize(kWidth, 30);
    m_title->setObjectName(QStringLiteral("categoryTitle"));
    m_button->setObjectName(QStringLiteral("categoryExpand"));
    connect(m_button, &QPushButton::clicked, this, &SLLogSubCell::clickExpandBtn);
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLLogoSelectedNotic"), [this](const Notification &n) {
        editLogoContentNotic(n.userInfo.value(QStringLiteral("model")).value<std::shared_ptr<LogoModel>>());
    });
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLLogoCollectNotic"), [this](const Notification &n) {
        logoCollectNotic(n.userInfo.value(QStringLiteral("model")).value<std::shared_ptr<LogoModel>>());
    });
    layoutHeader();
}

// Folded: 30. Expanded without pictures: 42. Otherwise 72 for each line of three, plus 42; 4
// pictures make 2 lines, 186, and 7 make 3 lines, 258.
double SLLogSubCell::rowHeight(const LogoSectionModel &section)
{
    if (!section.expand())
        return 30;
    const qsizetype n = section.sectionArr().size();
    // An expanded section without pictures keeps only its header.
    if (n == 0)
        return 42;
    return 72.0 * ((n - 1) / kColumns + 1) + 42;
}

void SLLogSubCell::layoutHeader()
{
    m_title->setGeometry(30, 9, width() - 60, 18);
    // The button covers the right 232 pixels and ends at 36, where the grid begins.
    m_button->setGeometry(width() - 232, 0, 232, 36);
    m_button->raise();
}

void SLLogSubCell::resizeEvent(QResizeEvent *)
{
    layoutHeader();
}

void SLLogSubCell::setModel(const std::shared_ptr<LogoSectionModel> &section)
{
    m_model = section;
    const QString title = section ? section->title() : QString();
    // The title is cut to the label's width; the full title is in the tooltip.
    m_title->setText(QFontMetrics(m_title->font()).elidedText(title, Qt::ElideRight, m_title->width()));
    m_title->setToolTip(title);
    setUPCollection();
    update();
}

void SLLogSubCell::setUPCollection()
{
    // A folded section is bound to no pictures, so its items are dropped below.
    const bool expanded = m_model && m_model->expand();
    const QList<std::shared_ptr<LogoModel>> pictures = expanded ? m_model->sectionArr() : QList<std::shared_ptr<LogoModel>>();
    if (!m_grid) {
        m_grid = new QWidget(this);
        m_grid->setObjectName(QStringLiteral("categoryGrid"));
        m_grid->move(30, 36);
    }
    // Items follow the list: reuse what is there, make or drop the rest.
    while (m_items.size() > pictures.size()) {
        CollectionViewItem *item = m_items.takeLast();
        delete item->view();
        delete item;
    }
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (i == m_items.size()) {
            auto *item = new CollectionViewItem(this);
            item->setRepresentedObject(pictures.at(i));
            WdLogoThumbnailView *tile = item->loadView(m_grid);
            tile->move(int(i % kColumns) * WdLogoThumbnailView::kWidth, int(i / kColumns) * WdLogoThumbnailView::kHeight);
            tile->show();
            m_items << item;
        } else {
            // Existing items are rebound; a tile bound to the same record keeps its picture.
            m_items.at(i)->setRepresentedObject(pictures.at(i));
        }
    }
    // Lines round up: 4 pictures give 2.
    const int lines = pictures.isEmpty() ? 0 : int((pictures.size() - 1) / kColumns + 1);
    m_grid->resize(kColumns * WdLogoThumbnailView::kWidth, lines * WdLogoThumbnailView::kHeight);
    m_grid->setVisible(!pictures.isEmpty());
}

void SLLogSubCell::clickExpandBtn()
{
    if (!m_model)
        return;
    // Only the section's flag changes here; the owner relays it, and the arrow follows on the next
    // setModel.
    m_model->setExpand(!m_model->expand());
    if (m_expandCllBack)
        m_expandCllBack(m_model);
}

void SLLogSubCell::editLogoContentNotic(const std::shared_ptr<LogoModel> &model)
{
    if (!m_model || !model)
        return;
    for (const auto &item : m_model->sectionArr())
        item->setIsSelected(model->isSelected() && item->imageName() == model->imageName());
    for (CollectionViewItem *item : std::as_const(m_items))
        if (item->view())
            item->view()->recordChanged();
}

void SLLogSubCell::logoCollectNotic(const std::shared_ptr<LogoModel> &model)
{
    // Only un-starring is mirrored here. A new star shows once SLLogCell builds its list again.
    if (!m_model || !model || model->isCollected())
        return;
    for (const auto &item : m_model->sectionArr())
        if (item->imageName() == model->imageName())
            item->setIsCollected(false);
    for (CollectionViewItem *item : std::as_const(m_items))
        if (item->view())
            item->view()->recordChanged();
}

void SLLogSubCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The arrow sits at the header's right, vertically centred on the title line.
    UiImage::draw(p, QRectF(width() - 12 - 12, 9 + (18 - 12) / 2.0, 12, 12), arrowName(m_model && m_model->expand()));
}

// ---------------------------------------------------------------- row

SLLogCell::SLLogCell(QWidget *parent)
    : QWidget(parent)
    , m_title(whiteLabel(DzLanguage::stringForKey(QStringLiteral("剪贴画")), this))
    , m_button(headerButton(this))
    , m_scroll(new QScrollArea(this))
    , m_table(new QWidget)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    setPalette(pal);
    resize(kWidth, 49);
    m_title->setObjectName(QStringLiteral("clipArtTitle"));
    m_title->adjustSize();
    m_title->move(12 + 12 + 1, 12 + (12 - m_title->height()) / 2);
    m_button->setObjectName(QStringLiteral("clipArtExpand"));
    // Ends where the list starts, so it never takes a category's click.
    m_button->setGeometry(0, 0, kWidth, kTableTop);
    connect(m_button, &QPushButton::clicked, this, &SLLogCell::clickExpandBtn);

    m_scroll->setObjectName(QStringLiteral("clipArtScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table keeps the size reloadData gives it, and the scroll bar appears when it is taller
    // than the view.
    m_scroll->setWidgetResizable(false);
    m_table->setAutoFillBackground(true);
    m_table->setPalette(pal);
    m_scroll->setWidget(m_table);
    m_scroll->viewport()->setAutoFillBackground(true);
    m_scroll->viewport()->setPalette(pal);
    // Tiles that come into view load their pictures.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [] { NotificationCenter::shared().post(kScrollNotice); });
    // The button stays above the scroll area where they overlap.
    m_button->raise();
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLLogoCollectNotic"),
                                             [this](const Notification &) { logoCollectNotic(); });
}

const QList<std::shared_ptr<LogoSectionModel>> &SLLogCell::contentDataArr()
{
    // Built from clipArtSectionList on the first read, and again after a star change.
    if (!m_listMade) {
        m_contentDataArr = LogoSectionModel::clipArtSectionList();
        m_listMade = true;
    }
    return m_contentDataArr;
}

void SLLogCell::setContentDataArr(const QList<std::shared_ptr<LogoSectionModel>> &list)
{
    m_contentDataArr = list;
    m_listMade = true;
    reloadData();
}

void SLLogCell::logoCollectNotic()
{
    // The next read makes the list again with current stars.
    m_listMade = false;
}

void SLLogCell::clickExpandBtn()
{
    // Only opening lays the rows out; folding just reports the new state.
    m_isExpand = !m_isExpand;
    if (m_isExpand)
        reloadData();
    update();
    if (m_expandCllBack)
        m_expandCllBack(m_isExpand, calculatAllHeight());
}

void SLLogCell::reloadHeight()
{
    if (m_expandCllBack)
        m_expandCllBack(m_isExpand, calculatAllHeight());
}

// An expanded section counts rowHeight + 6; a folded one counts 36 at a ratio of 2 or more, else
// 34.5. Sections [folded, expanded with 4] at ratio 1 sum to 34.5 + 186 + 6 = 226.5. Null sections
// count 0.
double SLLogCell::calculatAllHeight(const QList<std::shared_ptr<LogoSectionModel>> &sections, qreal dpr)
{
    double total = 0;
    for (const auto &section : sections) {
        if (!section)
            continue;
        if (section->expand())
            total += SLLogSubCell::rowHeight(*section) + 6;
        else
            total += dpr >= 2 ? 36 : 34.5;
    }
    return total;
}

double SLLogCell::calculatAllHeight() const
{
    // The cast is needed because reading the list may build it.
    return calculatAllHeight(const_cast<SLLogCell *>(this)->contentDataArr(), devicePixelRatioF());
}

int SLLogCell::numberOfRows() const
{
    // Reads the stored list without building it, so it is 0 before the first read.
    return int(m_contentDataArr.size());
}

double SLLogCell::heightOfRow(int row) const
{
    // An out-of-range row or a null section counts 0 high.
    if (row < 0 || row >= m_contentDataArr.size() || !m_contentDataArr.at(row))
        return 0;
    return SLLogSubCell::rowHeight(*m_contentDataArr.at(row));
}

SLLogSubCell *SLLogCell::rowViewForRow(int row)
{
    const auto &list = contentDataArr();
    if (row < 0 || row >= list.size())
        return nullptr;
    // Cells are kept by row and reused across reloads.
    SLLogSubCell *cell = m_rows.value(row);
    if (!cell) {
        cell = new SLLogSubCell(m_table);
        cell->setObjectName(QStringLiteral("cell_%1").arg(row));
        cell->setMtag(row);
        m_rows.insert(row, cell);
    }
    const auto section = list.at(row);
    section->setRow(row);
    cell->setModel(section);
    QPointer<SLLogCell> self(this);
    // Each call replaces the callback; the QPointer drops it after the row is gone.
    cell->setExpandCllBack([self](const std::shared_ptr<LogoSectionModel> &changed) {
        if (!self || !changed)
            return;
        QList<std::shared_ptr<LogoSectionModel>> copy = self->contentDataArr();
        // Matched by title, so every section sharing the changed one's title is replaced by it.
        for (auto &s : copy)
            if (s && s->title() == changed->title())
                s = changed;
        self->m_contentDataArr = copy;
        if (self->m_expandCllBack)
            self->m_expandCllBack(self->m_isExpand, self->calculatAllHeight());
        // The host learns the new height before the rows are laid out again.
        self->reloadData();
    });
    return cell;
}

void SLLogCell::reloadData()
{
    const int rows = int(contentDataArr().size());
    int y = 0;
    for (int row = 0; row < rows; ++row) {
        SLLogSubCell *cell = rowViewForRow(row);
        // Heights are rounded up and stacked: rows of 30 and 186 put the second at y = 30 and make
        // the table 216 high.
        const int h = int(std::ceil(heightOfRow(row)));
        cell->setGeometry(0, y, kWidth, h);
        cell->show();
        y += h;
    }
    // Rows of a longer earlier list are hidden, kept for reuse.
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        if (it.key() >= rows)
            it.value()->hide();
    m_table->resize(kWidth, y);
    // After relayout, tiles now in view load their pictures.
    NotificationCenter::shared().post(kScrollNotice);
}

void SLLogCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    UiImage::draw(p, QRectF(12, 12, 12, 12), arrowName(m_isExpand));
}

void SLLogCell::resizeEvent(QResizeEvent *)
{
    // The scroll area takes whatever height the host gives below kTableTop, or 0.
    m_scroll->setGeometry(0, kTableTop, kWidth, std::max(0, height() - kTableTop));
}
