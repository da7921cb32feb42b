/*
 * Cuts the open PDF into label pictures in the background, then turns the editor from page
 * previews into label previews with a label panel. startCut sends the job to a serial queue the
 * editor owns and shows a loading view; the result comes back on the main queue to finishCut,
 * which builds one thumbnail per picture name, marks the editor as cut and opens the panel. The
 * panel's callbacks drive the rest: a chosen turn writes turned copies on the same queue before
 * showTurns shows them, paper and direction changes re-lay the two paper previews through
 * resetAllClipImage, and next imports the ticked labels. Preview pictures are read on that queue
 * too, so they wait behind any copy being written, and m_previewGeneration drops pictures that
 * arrive after a newer layout or resetInit.
 */
#include "pdfimport/widgets/PDFCutEditorVC.h"

#include "cloud/LabelSizeList.h"
#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "platform/SerialQueue.h"
#include "ui/WdLoadingView.h"
#include "ui/LoadingIndicator.h"
#include "ui/SLImageView.h"
#include "util/ImageExt.h"
#include "util/ViewDrawingExt.h"

#include <QImageReader>
#include <QLabel>

PDFCutEditorVC::PDFCutEditorVC(QWidget *parent)
    : PDFEditVC(parent)
{
}

PDFCutEditorVC::~PDFCutEditorVC()
{
    // The job's hand-back and the turned-copy writes hold this same flag, so a hand-back still
    // queued on the main queue sees it raised and returns without touching the editor.
    if (m_cancel)
        m_cancel->store(true);
    // Waits for a running cut: no job outlives the editor.
    m_cutQueue.reset();
    // Its hand-back no longer finds the editor: the busy mark goes here.
    if (m_writingCopies)
        Window::disMissLoading();
}

PDFLabelPropertyView *PDFCutEditorVC::propertyView() const
{
    return m_propertyView.data();
}

void PDFCutEditorVC::startCut(CutJob job)
{
    // A second cut while one runs, a cut once labels are shown, or a cut without a document is
    // refused here and nothing is queued.
    if (m_cutting || isCliped() || !document())
        return;
    m_cutting = true;
    // Each new cut allows one more import; importLabel sets this mark and ignores later presses
    // until the next cut.
    m_imported = false;
    m_loading = new WdLoadingView;
    m_loading->showinView(this);
    // Each cut gets its own flag, shared by the job, its hand-back and any turned-copy writes
    // started during this cut.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    // The queue is made on the first cut and kept, so cuts, copy writes and preview reads all run
    // one after another in the order they were asked for.
    if (!m_cutQueue)
        m_cutQueue = std::make_unique<SerialQueue>(QStringLiteral("com.kovi.serialQueue"));
    // The job holds its own reference to the document, so it keeps it alive even if the editor
    // lets go of it while the job runs.
    const std::shared_ptr<PdfDoc> doc = document();
    const PdfCut::CancelFlag cancel = m_cancel;
    QPointer<PDFCutEditorVC> self(this);
    m_cutQueue->async([doc, job = std::move(job), cancel, self] {
        const PdfCut::Result result = job(*doc, cancel);
        // The result is copied back to the main thread; the guarded pointer is null if the editor
        // was destroyed meanwhile, and then the result is dropped.
        MainQueue::async([self, cancel, result] {
            if (!self || cancel->load())
                return;
            self->finishCut(result);
        });
    });
}

void PDFCutEditorVC::finishCut(const PdfCut::Result &result)
{
    m_cutting = false;
    if (m_loading)
        m_loading->dismiss();
    // An empty name list means no picture: the subclass reports it and the editor stays on its
    // first step, with m_cutting already cleared so another cut can start.
    if (result.names.isEmpty()) {
        cutGaveNothing();
        return;
    }
    // Kept for resetAllClipImage, which uses it for the picture shape and falls back to it when
    // the paper has no usable size.
    m_cropImageSize = result.pictureSize;
    // Called before the thumbnails are built, so a paper size the subclass sets here is the one
    // updateOverviewItemSize uses below.
    cutWillShow(result);
    dataArr() = result.names;
    SKThumbnailList list;
    for (int i = 0; i < result.names.size(); ++i) {
        // Thumbnail i gets caption i + 1 and index i: three names give captions 1, 2, 3 and
        // indexes 0, 1, 2.
        auto t = std::make_shared<SKThumbnail>(QImage(), QString::number(i + 1), quint64(i));
        t->setDelegate(this);
        t->setIsManualCliped(true);
        // Every label starts ticked, so importLabel takes them all unless the user unticks some;
        // orientation 0 agrees with m_shownTurns being reset below.
        t->setIsSelected(true);
        t->setOrientation(0);
        t->setFileName(result.names.at(i));
        t->setDirty(true);
        list << t;
    }
    // The cut mark goes on before setThumbnails and updateOverviewItemSize, so the overview sizes
    // its items from the paper and generateImageForThumbnail reads cut pictures rather than PDF
    // pages.
    setIsCliped(true);
    m_shownTurns = 0;
    setThumbnails(list);
    updateOverviewItemSize();
    allThumbnailsNeedUpdate();
    resetAllClipImage();
    showPdfPropertyView();
}

void PDFCutEditorVC::resetAllClipImage()
{
    // Before a cut this does nothing; the page previews belong to resetAllImage then.
    if (!isCliped())
        return;
    pagePreviewsShown(false);
    // The paper views are built once per cut; resetInit deletes them, so the first call after a
    // later cut builds them again.
    if (!paperView1()) {
        // The page previews step aside for two papers; resetInit brings
        // them back.
        dropRangeImages();
        // The page preview labels are kept in guarded pointers and only hidden, so resetInit can
        // hand them back to the base view.
        m_pageLeft = leftImageV();
        m_pageRight = rightImageV();
        // Kept so resetInit can put the dots back where the page previews had them after they are
        // moved under the paper below.
        m_threeDotsPageFrame = threePointImageV()->geometry();
        const auto paper = [](QWidget *container, const char *name, const char *imageName) {
            auto *view = new PDFPaperView(container);
            view->setObjectName(QString::fromLatin1(name));
            view->layer().cornerRadius = 3;
            // The papers let mouse clicks through to whatever lies under them.
            view->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto *image = new QLabel(view);
            image->setObjectName(QString::fromLatin1(imageName));
            image->setScaledContents(true);
            view->show();
            return std::make_pair(view, image);
        };
        const auto [left, leftImage] = paper(leftContainerView(), "paperView1", "leftImageV");
        const auto [right, rightImage] = paper(rightContainerView(), "paperView2", "rightImageV");
        if (m_pageLeft)
            m_pageLeft->hide();
        if (m_pageRight)
            m_pageRight->hide();
        // From here on leftImageV() and rightImageV() are the labels inside the papers, which the
        // lines below size and fill.
        setPaperView1(left);
        setPaperView2(right);
        setLeftImageV(leftImage);
        setRightImageV(rightImage);
    }

    // The paper in the label's proportions, turned with the label.
    QSizeF label(paperWidth(), paperHeight());
    // Direction type 0 swaps the sides: a paper of 50 by 30 is laid out as 30 by 50.
    if (directionType() == 0)
        label.transpose();
    // With no usable paper size, such as the 0 by 0 that resetInit leaves, the paper takes the
    // shape of the cut picture.
    if (!(label.width() > 0 && label.height() > 0))
        label = m_cropImageSize;
    const QRectF paperBox = View::autoSizeRectWithContentSize(QSizeF(240, 306), label);
    for (PDFPaperView *view : {paperView1(), paperView2()}) {
        view->setSizeRecord(m_currentSizeList);
        view->setGeometry(paperBox.toRect());
        view->imageView()->setGeometry(view->rect());
    }
    // The dots sit at x 280.5, 22.5 wide and 4.5 high, 56.25 below the paper's middle: a paper at
    // y 0 and 306 high puts them at y 209.25.
    threePointImageV()->setGeometry(QRectF(280.5, paperBox.y() + paperBox.height() * 0.5 + 56.25, 22.5, 4.5).toRect());

    // The cut picture in the paper, turned as the overview shows it.
    QSizeF picture = m_cropImageSize;
    // An odd number of quarter turns swaps the picture's sides, so one or three turns show a 300
    // by 200 picture as 200 by 300.
    if (m_shownTurns % 2 == 1)
        picture.transpose();
    // The picture is fitted into the paper's size and inset by 2 px on every side, and both
    // previews use the same box.
    const QRect imageBox = View::autoSizeRectWithContentSize(paperBox.size(), picture).adjusted(2, 2, -2, -2).toRect();
    leftImageV()->setGeometry(imageBox);
    rightImageV()->setGeometry(imageBox);

    const QStringList &names = dataArr();
    const qsizetype count = thumbnails().size();
    // With a single label the right paper, the dots and the count are hidden; the count shows the
    // number of thumbnails.
    const bool two = count >= 2;
    rightContainerView()->setVisible(two);
    threePointImageV()->setVisible(two);
    endPaageTF()->setVisible(two);
    endPaageTF()->setText(QString::number(count));
    rightImageV()->setVisible(two);
    // Each layout bumps the generation, so a preview read still queued from an earlier layout
    // drops its picture when it lands.
    ++m_previewGeneration;
    if (names.isEmpty())
        return;
    // Turn 0 uses the cut pictures' own names; other turns use the names of the copies that
    // writeTurnedCopies wrote.
    const auto shownName = [this](const QString &name) {
        return m_shownTurns == 0 ? name : PdfCut::rotatedName(name, m_shownTurns);
    };
    // The left paper shows the first label and the right paper the last.
    loadPreview(leftImageV(), shownName(names.first()), imageBox.size());
    if (two)
        loadPreview(rightImageV(), shownName(names.last()), imageBox.size());
}

void PDFCutEditorVC::loadPreview(QLabel *view, const QString &name, const QSize &box)
{
    // The old picture goes at once, so it is not left showing while the new one is read.
    view->clear();
    // Without a queue, that is before any cut, or with an empty box the label stays empty.
    if (!m_cutQueue || box.isEmpty())
        return;
    // A crop picture is 2480 px on its longer side: read it on the cut's
    // queue (after any copy being written) at about the shown size.
    const QString path = PdfCut::pathForName(name);
    // Twice the box: a 236 by 302 box asks for at most 472 by 604 pixels.
    const QSize wanted = box * 2;
    const quint64 generation = m_previewGeneration;
    QPointer<PDFCutEditorVC> self(this);
    QPointer<QLabel> target(view);
    m_cutQueue->async([path, wanted, generation, self, target] {
        QImageReader reader(path);
        const QSize size = reader.size();
        // The picture is only shrunk, keeping its shape: 2480 by 1754 into 472 by 604 is read as
        // 472 by 333, and a picture already inside the limit is read at its own size.
        if (size.isValid() && (size.width() > wanted.width() || size.height() > wanted.height()))
            reader.setScaledSize(size.scaled(wanted, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        MainQueue::async([generation, self, target, image] {
            // The picture is dropped if the editor or the label is gone, if a newer layout or
            // resetInit bumped the generation, or if the editor no longer shows cut labels.
            if (!self || !target || self->m_previewGeneration != generation || !self->isCliped())
                return;
            target->setPixmap(QPixmap::fromImage(image));
        });
    });
}

void PDFCutEditorVC::showPdfPropertyView()
{
    // Each call makes a new panel; m_propertyView is guarded, so it turns null once resetInit has
    // the panel deleted.
    auto *panel = new PDFLabelPropertyView(this);
    m_propertyView = panel;
    panel->setGeometry(kRightHalf);
    panel->setPaperWidth(paperWidth());
    panel->setPaperHeight(paperHeight());
    // The panel gets a counter rather than a number: each call counts the thumbnails ticked at
    // that moment.
    panel->setThumbnails([this] {
        int n = 0;
        for (const auto &t : thumbnails())
            n += t->isSelected() ? 1 : 0;
        return n;
    });
    panel->setSegmentSelectedCallBack([this](int n) {
        setRotaionIndex(n);
        // Turn 0 needs no copies and shows the cut pictures at once; any other turn is written
        // first and shown when writing ends.
        if (n == 0)
            showTurns(0);
        else
            writeTurnedCopies(n);
    });
    // The paper previews follow the new direction first, then every thumbnail and the overview
    // item size.
    panel->setSelectedDirectionCallBack([this](int t) {
        setDirectionType(t);
        resetAllClipImage();
        for (const auto &th : thumbnails())
            th->setDirectionType(t);
        updateOverviewItemSize();
    });
    panel->setPaperChangeCallBack([this](const std::shared_ptr<LabelSizeList> &record, double w, double h) {
        // The thumbnails are marked while m_paperWidth and m_paperHeight still hold the old size,
        // which updateThumbnailsAtPageIndexes copies into them; the loop below then sets the new
        // width and height on each one.
        allThumbnailsNeedUpdate();
        m_currentSizeList = record;
        setPaperWidth(w);
        setPaperHeight(h);
        for (const auto &t : thumbnails()) {
            t->setPaperW(float(w));
            t->setPaperH(float(h));
            t->setSizeUrl(record ? record->sizeUrl.value_or(QString()) : QString());
            // Without a record the size URL and colour become empty and the background picture is
            // off.
            t->setUseBackgroundImage(record && record->useBackgroundImage);
            t->setBackgroundColor(record ? record->backgroundColor.value_or(QString()) : QString());
        }
        updateOverviewItemSize();
        resetAllClipImage();
    });
    panel->setNextActionCallBack([this](const QString &name, qint64 shape, qint64 gap, bool horizontal, double w,
                                        double h, const std::shared_ptr<KVPaperInfo> &paper) {
        importLabel(name, shape, gap, horizontal, w, h, paper);
    });
    // The panel's back button runs resetInit, returning to the first step.
    panel->setPreCallBack([this] { resetInit(); });
    panel->show();
    panel->raise();
}

void PDFCutEditorVC::showTurns(int turns)
{
    // The turn is stored first, because resetAllClipImage reads it for the turned names and the
    // swapped picture shape; the new orientation and dirty mark make every thumbnail reload from
    // its turned copy.
    m_shownTurns = turns;
    for (const auto &t : thumbnails()) {
        t->setOrientation(quint64(turns));
        t->setDirty(true);
    }
    resetAllClipImage();
}

void PDFCutEditorVC::writeTurnedCopies(int turns)
{
    // A turn chosen while copies are still being written is dropped; the panel is disabled for
    // that time.
    if (m_writingCopies || !m_cutQueue)
        return;
    // One write at a time: the panel waits under the spinner meanwhile.
    m_writingCopies = true;
    if (m_propertyView)
        m_propertyView->setEnabled(false);
    Window::showLoadingWithWindow(window());
    // The job works on its own copy of the names and never reads dataArr from the queue's thread.
    const QStringList names = dataArr();
    const PdfCut::CancelFlag cancel = m_cancel;
    QPointer<PDFCutEditorVC> self(this);
    m_cutQueue->async([names, turns, cancel, self] {
        PdfCut::writeRotatedCopies(names, turns, cancel);
        // The hand-back checks only that the editor still exists: it removes the busy mark and
        // enables the panel again.
        MainQueue::async([self, turns] {
            if (!self)
                return;
            Window::disMissLoading();
            self->m_writingCopies = false;
            if (self->m_propertyView)
                self->m_propertyView->setEnabled(true);
            // The turn is shown only if labels are still shown and the panel's index is still this
            // turn; after resetInit the index is 0 and nothing is shown.
            if (self->isCliped() && self->rotaionIndex() == turns)
                self->showTurns(turns);
        });
    });
}

void PDFCutEditorVC::importLabel(const QString &name, qint64 masksToBoundsType, qint64 gapType,
                                  bool isPrintHorizontal, double width, double height,
                                  const std::shared_ptr<KVPaperInfo> &paperInfo)
{
    // One import per cut: a repeated next press is ignored until startCut clears the mark.
    if (m_imported)
        return;
    m_imported = true;
    QStringList contents;
    // Only ticked thumbnails, in thumbnail order; dataArr is narrowed to them before the callback
    // gets the same list.
    for (const auto &t : thumbnails())
        if (t->isSelected())
            contents << t->fileName();
    dataArr() = contents;
    // Without a callback nothing is imported, but the hosting window still closes below.
    if (createLabelCallBack())
        createLabelCallBack()(name, width, height, masksToBoundsType, gapType, isPrintHorizontal,
                              quint64(rotaionIndex()), nullptr, contents, paperInfo);
    // The window closes only when the editor is hosted in another window, not when it is itself
    // the top-level one.
    if (window() != this)
        window()->close();
}

void PDFCutEditorVC::resetInit()
{
    // resetInit can run inside the panel's own back callback, so the panel is deleted later, once
    // that callback has returned.
    if (m_propertyView)
        m_propertyView->deleteLater();
    m_propertyView = nullptr;
    dataArr().clear();
    // A zero paper size makes resetAllClipImage fall back to the picture's shape after a later
    // cut, unless cutWillShow sets a size.
    setPaperWidth(0);
    setPaperHeight(0);
    // The next cut's panel starts from its own first choices.
    setRotaionIndex(0);
    setDirectionType(1);
    m_shownTurns = 0;
    m_currentSizeList.reset();
    setIsCliped(false);
    // Preview reads still queued belong to the papers being removed, so the generation is bumped
    // to drop them.
    ++m_previewGeneration;
    if (paperView1()) {
        // Deleting the papers also deletes the labels inside them, so the image pointers go back
        // to the saved page labels right away.
        delete paperView1();
        delete paperView2();
        setPaperView1(nullptr);
        setPaperView2(nullptr);
        setLeftImageV(m_pageLeft);
        setRightImageV(m_pageRight);
        if (m_pageLeft)
            m_pageLeft->show();
        if (m_pageRight)
            m_pageRight->show();
        threePointImageV()->setGeometry(m_threeDotsPageFrame);
    }
    rightContainerView()->show();
    // The thumbnails go back to one per page label, and the first- and last-page previews are
    // rendered again.
    resetThumbnails();
    resetAllImage();
    pagePreviewsShown(true);
    if (QWidget *first = firstStepView()) {
        first->show();
        first->raise();
    }
}

bool PDFCutEditorVC::generateImageForThumbnail(SKThumbnail &thumbnail)
{
    // Until a cut the thumbnails show PDF pages.
    if (!isCliped())
        return PDFEditVC::generateImageForThumbnail(thumbnail);
    QString name = thumbnail.fileName();
    // The turn whose copies were written, not one still being written.
    if (thumbnail.orientation() != 0)
        name = PdfCut::rotatedName(name, int(thumbnail.orientation()));
    const QString folder = PdfCut::tempFolder();
    // Reads name.png from the cut's temporary folder on the thumbnail queue; it returns false, and
    // requestPicture's hand-back sets the picture later.
    requestPicture(thumbnail, [name, folder] { return Image::imageWithName(name + QStringLiteral(".png"), folder); });
    return false;
}
