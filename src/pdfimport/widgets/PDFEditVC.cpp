/*
 * The base editor for PDF import: a left panel with a two-tab strip, previews of the first and
 * last page, and a thumbnail overview that slides in when the second tab is chosen. Page pictures
 * and thumbnail pictures are drawn on one serial queue the editor owns and handed back on the main
 * queue; a shared Jobs object lets the destructor cancel them, and generation counters drop
 * answers a newer request has made stale. setRepresentedObject drives it: it rebuilds the
 * thumbnail list from the page labels and, once the view has been shown, renders the two previews.
 * PDFSegmentView is the tab strip and PDFPaperView the paper background that the cut editors lay
 * over the previews.
 */
#include "pdfimport/widgets/PDFEditVC.h"

#include "cloud/LabelSizeList.h"
#include "new_label/widgets/LabelSizePicture.h"
#include "util/ImageFactory.h"
#include "pdf/PDFPageExt.h"
#include "platform/SerialQueue.h"
#include "ui/PreNextBtn.h"
#include "ui/SLImageView.h"
#include "ui/SLScroller.h"
#include "ui/ViewExt.h"
#include "util/ColorExt.h"
#include "util/DzLanguage.h"
#include "util/ViewDrawingExt.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr double kSlideSeconds = 0.2;
// The two panes trade places when the tab changes, each 585 wide and 447 high, below the 81-high
// tab strip.
const QRect kLeftPane(0, 81, 585, 447);
const QRect kRightPane(585, 81, 585, 447);

QColor hex(const char *text) { return Color::colorWithHex(QString::fromLatin1(text)); }

QLabel *numberLabel(QWidget *parent, const QString &text)
{
    QLabel *label = TextField::createTextFiled(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setText(text);
    return label;
}

} // namespace

// ---- PDFSegmentView ----

PDFSegmentView::PDFSegmentView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("segmentView"));
    // Each tab carries a 30 by 30 icon at x (286 - 30) / 2 = 128 and the caption below it at y 12
    // + 30 + 3 = 45; both let clicks through to the tab.
    auto makeTab = [this](const char *name, const QString &caption, SLImageView **icon, QLabel **label) {
        auto *tab = new SLBaseView(this);
        tab->setObjectName(QString::fromLatin1(name));
        tab->setLayerBackground(hex("#3F3F47"));
        tab->setCursor(Qt::PointingHandCursor);
        *icon = new SLImageView(tab);
        (*icon)->setGeometry((286 - 30) / 2, 12, 30, 30);
        (*icon)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*icon)->setFocusPolicy(Qt::NoFocus);
        *label = TextField::createTextFiled(tab);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        (*label)->setText(DzLanguage::stringForKey(caption));
        (*label)->setGeometry(0, 12 + 30 + 3, 286, 22);
        (*label)->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Clicks reach a tab through this view's event filter, not through the tab itself.
        tab->installEventFilter(this);
        return tab;
    };
    m_topLeftView = makeTab("topLeftView", QStringLiteral("按范围拆分"), &m_leftImageV, &m_leftTF);
    m_topRightView = makeTab("topRightView", QStringLiteral("提取页面"), &m_rightImageV, &m_rightTF);
    // Starts on the first tab without calling the selection callback.
    select(0);
}

void PDFSegmentView::leftClickAction()
{
    select(0);
    if (m_selectedIndexCallBack)
        m_selectedIndexCallBack(0);
}

void PDFSegmentView::rightClickAction()
{
    select(1);
    if (m_selectedIndexCallBack)
        m_selectedIndexCallBack(1);
}

void PDFSegmentView::select(int index)
{
    m_selectedIndex = index;
    resetImageStatus();
    // The chosen tab is 81 high and the other 69, so only the chosen one reaches down to the panes
    // at y 81.
    m_topLeftView->setGeometry(0, 0, 287, index == 0 ? 81 : 69);
    m_topRightView->setGeometry(298, 0, 287, index == 1 ? 81 : 69);
}

void PDFSegmentView::resetImageStatus()
{
    const bool left = m_selectedIndex == 0;
    // The first tab's icon keeps its older name.
    m_leftImageV->setImageName(left ? QStringLiteral("按页拆分-选中") : QStringLiteral("按页拆分-未选中"));
    m_rightImageV->setImageName(left ? QStringLiteral("提取页面-未选中") : QStringLiteral("提取页面-选中"));
    const QString on = QStringLiteral("background: transparent; color: #67DCFF;");
    const QString off = QStringLiteral("background: transparent; color: #FFFFFF;");
    m_leftTF->setStyleSheet(left ? on : off);
    m_rightTF->setStyleSheet(left ? off : on);
}

bool PDFSegmentView::eventFilter(QObject *watched, QEvent *event)
{
    // Presses on either tab are consumed here; every other event, and every other watched object,
    // goes to the base filter.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_topLeftView) {
            leftClickAction();
            return true;
        }
        if (watched == m_topRightView) {
            rightClickAction();
            return true;
        }
    }
    return SLBaseView::eventFilter(watched, event);
}

// ---- PDFPaperView ----

PDFPaperView::PDFPaperView(QWidget *parent)
    : SLBaseView(parent)
    , m_imageView(new QLabel(this))
{
    setLayerBackground(QColor(Qt::white));
    m_imageView->setScaledContents(true);
}

void PDFPaperView::setSizeRecord(const std::shared_ptr<LabelSizeList> &record)
{
    m_record = record;
    // A record with a background picture clears the layer colour and paintEvent draws the picture;
    // otherwise the record's colour is used, or white when there is no record or the colour is not
    // valid.
    const bool picture = record && record->useBackgroundImage;
    const QColor color(record ? record->backgroundColor.value_or(QString()) : QString());
    if (picture)
        setLayerBackground(std::nullopt);
    else
        setLayerBackground(color.isValid() ? color : QColor(Qt::white));
    update();
}

void PDFPaperView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    if (!m_record || !m_record->useBackgroundImage)
        return;
    // Asked for once; this view repaints when it arrives.
    const QImage picture = LabelSizePicture::picture(*m_record, this);
    if (picture.isNull())
        return;
    QPainter p(this);
    LabelSizePicture::drawAsPaper(p, QRectF(rect()), picture);
}

// ---- PDFEditVC ----

PDFEditVC::PDFEditVC(QWidget *parent)
    : SLBaseView(parent)
    , m_jobs(std::make_shared<Jobs>())
    , m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.kovi.pdfeditor.thumbnails")))
{
    setObjectName(QStringLiteral("PDFEditVC"));
    setFixedSize(kViewSize);
    setLayerBackground(hex("#32323A"));
    setUpView();
}

PDFEditVC::~PDFEditVC()
{
    // Cancelling first makes the job on the queue and any queued hand-back skip their work before
    // the queue is destroyed.
    cancelPictures();
    // Waits for the one picture that may be in the making.
    m_queue.reset();
}

void PDFEditVC::cancelPictures()
{
    // The flag lives in the shared Jobs object that each queued job holds its own reference to, so
    // jobs still see it after the editor is gone.
    m_jobs->cancelled = true;
    // Later requests (a window being torn down still paints) start afresh
    // but are cancelled as well: nothing is queued after closing.
    m_pending.clear();
    // The count of range renders in flight starts again at 0; their hand-backs no longer count
    // down after the cancel.
    m_rangeJobs = 0;
}

void PDFEditVC::setUpView()
{
    m_leftPanel = new SLBaseView(this);
    m_leftPanel->setObjectName(QStringLiteral("leftPanel"));
    // All geometry is fixed: the left panel sits at 24, 24 and is 585 by 546, with the tabs across
    // its top 81 and the panes below them.
    m_leftPanel->setGeometry(24, 24, 585, 546);

    m_segmentView = new PDFSegmentView(m_leftPanel);
    m_segmentView->setGeometry(0, 0, 585, 81);
    m_segmentView->setSelectedIndexCallBack([this](int index) { didSelectedSegmentIndex(index); });

    m_leftOneView = new SLBaseView(m_leftPanel);
    m_leftOneView->setObjectName(QStringLiteral("leftOneView"));
    m_leftOneView->setGeometry(kLeftPane);
    m_leftOneView->setLayerBackground(hex("#3F3F47"));
    m_leftTwoView = new SLBaseView(m_leftPanel);
    m_leftTwoView->setObjectName(QStringLiteral("leftTwoView"));
    m_leftTwoView->setGeometry(kRightPane);
    m_leftTwoView->setLayerBackground(hex("#3F3F47"));
    // The second pane starts hidden in the right slot; the overview is put into it on first use.
    m_leftTwoView->hide();

    m_leftContainerView = new SLBaseView(m_leftOneView);
    m_leftContainerView->setObjectName(QStringLiteral("leftContainerView"));
    m_leftContainerView->setGeometry(24, 56, 240, 360);
    m_firstPageTF = numberLabel(m_leftContainerView, QStringLiteral("1"));
    m_firstPageTF->setObjectName(QStringLiteral("firstPageTF"));
    m_firstPageTF->setGeometry(0, 360 - 27, 240, 20);

    m_rightContainerView = new SLBaseView(m_leftOneView);
    m_rightContainerView->setObjectName(QStringLiteral("rightContainerView"));
    // The right preview starts 57 after the left one, at x 24 + 240 + 57 = 321.
    m_rightContainerView->setGeometry(24 + 240 + 57, 56, 240, 360);
    m_endPaageTF = numberLabel(m_rightContainerView, QStringLiteral("200"));
    m_endPaageTF->setObjectName(QStringLiteral("endPaageTF"));
    m_endPaageTF->setGeometry(0, 360 - 27, 240, 20);

    m_threePointImageV = new SLImageView(m_leftOneView);
    m_threePointImageV->setObjectName(QStringLiteral("threePointImageV"));
    m_threePointImageV->setImageName(QStringLiteral("点点点"));
    m_threePointImageV->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The dots sit in the 57-wide gap: x = 24 + 240 + 12 = 276 and y = 56 + 301 / 2 = 206, with
    // integer division.
    m_threePointImageV->setGeometry(24 + 240 + (57 - 33) / 2, 56 + (310 - 9) / 2, 33, 9);

    // The page previews; the editors may give their own.
    m_leftImageV = new QLabel(m_leftContainerView);
    m_leftImageV->setObjectName(QStringLiteral("leftImageV"));
    m_leftImageV->setScaledContents(true);
    m_rightImageV = new QLabel(m_rightContainerView);
    m_rightImageV->setObjectName(QStringLiteral("rightImageV"));
    m_rightImageV->setScaledContents(true);
}

void PDFEditVC::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    // The previews are rendered on the first show only; after that, setRepresentedObject renders
    // them, since m_laidOut is then set.
    if (!m_laidOut) {
        m_laidOut = true;
        resetAllImage();
    }
}

void PDFEditVC::setRepresentedObject(const std::shared_ptr<PdfDoc> &document)
{
    m_document = document;
    // Clearing the cached placeholder makes the next request build it again in the new first
    // page's shape.
    m_placeholder = QImage();
    m_pageLabels = m_document ? m_document->pageLabels() : QStringList();
    resetThumbnails();
    if (m_laidOut)
        resetAllImage();
}

void PDFEditVC::resetThumbnails()
{
    SKThumbnailList list;
    // One thumbnail per page label, captioned with the label and indexed by its position; a
    // document without pages gives an empty list.
    list.reserve(m_pageLabels.size());
    for (int i = 0; i < m_pageLabels.size(); ++i) {
        auto thumbnail = std::make_shared<SKThumbnail>(QImage(), m_pageLabels.at(i), quint64(i));
        thumbnail->setDelegate(this);
        thumbnail->setDirty(true);
        list << thumbnail;
    }
    setThumbnails(list);
}

void PDFEditVC::setThumbnails(const SKThumbnailList &thumbnails)
{
    m_thumbnails = thumbnails;
    // Pending requests are forgotten, so the new thumbnails can ask for pictures; jobs already
    // queued still finish, and each sets the image of the thumbnail it holds.
    m_pending.clear();
    // Before the overview exists the list is only stored; showOverview hands it over when it
    // creates the overview.
    if (m_overviewView) {
        updateOverviewItemSize();
        m_overviewView->setThumbnails(m_thumbnails);
    }
}

void PDFEditVC::updateOverviewItemSize()
{
    if (!m_overviewView)
        return;
    QSizeF picture;
    // After a cut the item size follows the paper and the direction; before it, the first page's
    // point size, or an empty size when there are no pages.
    if (m_isCliped)
        picture = ThumbnailLayout::cutPictureSize(m_paperWidth, m_paperHeight, m_directionType);
    else
        picture = ThumbnailLayout::pagePictureSize(m_document && m_document->pageCount() > 0
                                                        ? m_document->pagePointSize(0)
                                                        : QSizeF());
    const QSizeF item = SKThumbnailView::sizeForImageSize(picture);
    // The overview is resized only when the item size differs from the one it already has.
    if (m_overviewView->minItemSize() != item)
        m_overviewView->setItemSize(item);
}

void PDFEditVC::showRangeImage(bool first, const QImage &image)
{
    QLabel *view = first ? m_leftImageV : m_rightImageV;
    if (!view)
        return;
    // The image is fitted into 240 by 310.5 and inset by 2 on each side; subclasses get the same
    // frame through rangeImagePlaced to place their overlays.
    const QRectF frame = View::autoSizeRectWithContentSize(QSizeF(240, 310.5), image.size()).adjusted(2, 2, -2, -2);
    view->setGeometry(frame.toRect());
    view->setPixmap(QPixmap::fromImage(image));
    rangeImagePlaced(first, frame);
}

void PDFEditVC::resetAllImage()
{
    const int count = int(m_thumbnails.size());
    const bool two = count >= 2;
    m_endPaageTF->setText(QString::number(count));
    m_threePointImageV->setVisible(two);
    m_endPaageTF->setVisible(two);
    if (m_rightImageV)
        m_rightImageV->setVisible(two);
    // With no pages or no document only the count and the visibility change; nothing is rendered.
    if (count == 0 || !m_document)
        return;

    const std::shared_ptr<PdfDoc> doc = m_document;
    const std::shared_ptr<Jobs> jobs = m_jobs;
    const QImage placeholder = placeholderImage();
    const double side = m_thumbnailCacheSize;
    // Each call bumps the generation, so a render from an earlier call that lands later shows
    // nothing.
    const quint64 generation = ++m_rangeGeneration;
    QPointer<PDFEditVC> self(this);
    auto render = [this, doc, jobs, placeholder, side, generation, self](int page, bool first) {
        // m_rangeJobs counts renders in flight; the hand-back counts down before the generation
        // check, so stale answers are still counted off.
        ++m_rangeJobs;
        m_queue->async([doc, jobs, placeholder, side, generation, self, page, first] {
            // A job that was still queued when the editor cancelled exits without drawing.
            if (jobs->cancelled)
                return;
            QImage image = PDFPage::thumbnailWithSize(doc->page(page), side, 0);
            ++jobs->renders;
            // A page that cannot be drawn shows the placeholder, built on the main thread and
            // captured by value.
            if (image.isNull())
                image = placeholder;
            MainQueue::async([jobs, self, generation, first, image] {
                if (jobs->cancelled || !self)
                    return;
                --self->m_rangeJobs;
                if (self->m_rangeGeneration != generation)
                    return;
                self->showRangeImage(first, image);
            });
        });
    };
    // The first and last thumbnails are rendered by their page index; with one thumbnail only the
    // left preview is rendered.
    render(int(m_thumbnails.first()->pageIndex()), true);
    if (two)
        render(int(m_thumbnails.last()->pageIndex()), false);
}

void PDFEditVC::didSelectedSegmentIndex(int index)
{
    // Tab 1 slides the page previews right and the overview pane in from the right over 0.2 s, and
    // marks every thumbnail dirty so it draws; tab 0 slides them back and hides the overview pane.
    if (index == 1) {
        View::moveAnimationWithView(m_leftOneView, kRightPane, kSlideSeconds);
        View::moveAnimationWithView(m_leftTwoView, kLeftPane, kSlideSeconds);
        m_leftTwoView->show();
        showOverview();
        for (const auto &t : std::as_const(m_thumbnails))
            t->setDirty(true);
    } else {
        View::moveAnimationWithView(m_leftOneView, kLeftPane, kSlideSeconds);
        View::moveAnimationWithView(m_leftTwoView, kRightPane, kSlideSeconds);
        m_leftTwoView->hide();
    }
}

void PDFEditVC::showOverview()
{
    // Nothing more to do when the overview is already built and sits in the second pane.
    if (m_overviewView && m_overviewContentView && m_overviewContentView->parentWidget() == m_leftTwoView)
        return;
    if (!m_overviewView) {
        // Built without a parent and moved into the second pane below, leaving an 11 px margin on
        // the left.
        m_overviewContentView = new SLBaseView();
        m_overviewContentView->setObjectName(QStringLiteral("overviewContentView"));
        m_overviewContentView->setLayerBackground(hex("#3F3F47"));
        m_overviewView = new SKOverviewView(m_overviewContentView);
        m_overviewView->setVerticalScrollBar(new SLScroller(Qt::Vertical, hex("#3F3F47"), Qt::black));
        updateOverviewItemSize();
        m_overviewView->setThumbnails(m_thumbnails);
    }
    m_overviewContentView->setParent(m_leftTwoView);
    m_overviewContentView->setGeometry(11, 0, m_leftTwoView->width() - 11, m_leftTwoView->height());
    m_overviewView->setGeometry(0, 0, m_overviewContentView->width(), m_overviewContentView->height());
    m_overviewContentView->show();
    m_overviewView->scrollToTop();
    m_overviewView->setFocus();
}

void PDFEditVC::updateThumbnailsAtPageIndexes(const QList<int> &indexes)
{
    for (int i : indexes) {
        // Indexes outside the thumbnail list are skipped.
        if (i < 0 || i >= m_thumbnails.size())
            continue;
        SKThumbnail *t = m_thumbnails.at(i).get();
        t->setIsAutoCliped(true);
        t->setIsManualCliped(true);
        // Each thumbnail takes the editor's paper size and direction as they are now, so those
        // must be set before this is called.
        t->setPaperW(float(m_paperWidth));
        t->setPaperH(float(m_paperHeight));
        t->setDirectionType(m_directionType);
        t->setDirty(true);
    }
}

void PDFEditVC::allThumbnailsNeedUpdate()
{
    QList<int> all;
    for (int i = 0; i < m_thumbnails.size(); ++i)
        all << i;
    updateThumbnailsAtPageIndexes(all);
}

void PDFEditVC::updateThumbnailAtPageIndex(int index)
{
    if (index >= 0 && index < m_thumbnails.size())
        m_thumbnails.at(index)->setDirty(true);
}

bool PDFEditVC::checkIsBadPdf() const
{
    // No thumbnails or no document count as bad; otherwise the first page is drawn here on the
    // calling thread, and a null picture means bad.
    if (m_thumbnails.isEmpty() || !m_document)
        return true;
    return PDFPage::thumbnailWithSize(pageForThumbnail(*m_thumbnails.first()), m_thumbnailCacheSize, 0).isNull();
}

PreNextBtn *PDFEditVC::createButton(QWidget *parent)
{
    auto *button = new PreNextBtn(parent);
    button->layer().cornerRadius = 12;
    QFont f = button->font();
    f.setPointSizeF(12);
    button->setFont(f);
    button->setHasEnableColor(true);
    button->setEnable(true);
    return button;
}

PdfPage PDFEditVC::pageForThumbnail(const SKThumbnail &thumbnail) const
{
    // Without a document this returns an empty PdfPage.
    return m_document ? m_document->page(int(thumbnail.pageIndex())) : PdfPage();
}

bool PDFEditVC::generateImageForThumbnail(SKThumbnail &thumbnail)
{
    const PdfPage page = pageForThumbnail(thumbnail);
    // The side is read now on the main thread, and the page is captured for the job on the queue.
    const double side = overviewPictureSide();
    requestPicture(thumbnail, [page, side] { return PDFPage::thumbnailWithSize(page, side, 0); });
    // Returns false; requestPicture's hand-back sets the picture later.
    return false;
}

void PDFEditVC::requestPicture(SKThumbnail &thumbnail, std::function<QImage()> make)
{
    // One request per thumbnail at a time; after a cancel nothing new is queued.
    if (m_jobs->cancelled || m_pending.contains(&thumbnail))
        return;
    // Find the shared owner so the job can keep the thumbnail alive.
    std::shared_ptr<SKThumbnail> owner;
    // A thumbnail no longer in the current list, such as one replaced by setThumbnails, is not
    // served.
    for (const auto &t : std::as_const(m_thumbnails))
        if (t.get() == &thumbnail) {
            owner = t;
            break;
        }
    if (!owner)
        return;
    m_pending.insert(&thumbnail);
    const std::shared_ptr<Jobs> jobs = m_jobs;
    // The dirty generation at request time: if the thumbnail is marked dirty again meanwhile, its
    // dirty mark stays, so it asks again.
    const quint64 generation = thumbnail.dirtyGeneration();
    const QImage placeholder = placeholderImage();
    QPointer<PDFEditVC> self(this);
    m_queue->async([jobs, generation, placeholder, self, owner, make = std::move(make)] {
        if (jobs->cancelled) {
            // Let go of the thumbnail on the window's thread.
            MainQueue::async([owner] {});
            return;
        }
        QImage image = make();
        ++jobs->renders;
        MainQueue::async([jobs, generation, placeholder, self, owner, image] {
            if (jobs->cancelled || !self)
                return;
            self->m_pending.remove(owner.get());
            // A page that cannot be drawn shows the placeholder, once.
            owner->setImage(image.isNull() ? placeholder : image);
            // The dirty mark is cleared only if nothing marked the thumbnail dirty again while its
            // picture was being drawn.
            if (owner->dirtyGeneration() == generation && owner->dirty())
                owner->setValueForKey(QStringLiteral("dirty"), false);
        });
    });
}

QImage PDFEditVC::placeholderImage() const
{
    if (!m_placeholder.isNull())
        return m_placeholder;
    // 612 by 792 points unless the first page has a finite size of at least 1 by 1.
    QSizeF size(612, 792);
    if (m_document && m_document->pageCount() > 0) {
        const QSizeF first = m_document->pagePointSize(0);
        if (first.width() >= 1 && first.height() >= 1 && std::isfinite(first.width()) && std::isfinite(first.height()))
            size = first;
    }
    // Small enough to keep beside every page, same shape as the first.
    const double scale = 256.0 / std::max(size.width(), size.height());
    // Each side is at least 1 px, even for a very thin page.
    const QSize pixels(std::max(1, int(std::lround(size.width() * scale))),
                       std::max(1, int(std::lround(size.height() * scale))));
    QImage image(pixels, QImage::Format_RGB32);
    QPainter p(&image);
    Image::drawPdfPagePlaceholder(p, QRectF(image.rect()));
    p.end();
    // Kept until setRepresentedObject clears it for a new document.
    m_placeholder = image;
    return image;
}
