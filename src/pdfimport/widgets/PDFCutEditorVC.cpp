#include "pdfimport/widgets/PDFCutEditorVC.h"

#include "pdfimport/widgets/PDFLabelPropertyView.h"
#include "platform/SerialQueue.h"
#include "ui/WdLoadingView.h"
#include "util/ImageExt.h"

PDFCutEditorVC::PDFCutEditorVC(QWidget *parent)
    : PDFEditVC(parent)
{
}

PDFCutEditorVC::~PDFCutEditorVC()
{
    if (m_cancel)
        m_cancel->store(true);
    // Waits for a running cut: no job outlives the editor.
    m_cutQueue.reset();
}

PDFLabelPropertyView *PDFCutEditorVC::propertyView() const
{
    return m_propertyView.data();
}

void PDFCutEditorVC::startCut(CutJob job)
{
    if (m_cutting || isCliped() || !document())
        return;
    m_cutting = true;
    m_imported = false;
    m_loading = new WdLoadingView;
    m_loading->showinView(this);
    m_cancel = std::make_shared<std::atomic_bool>(false);
    if (!m_cutQueue)
        m_cutQueue = std::make_unique<SerialQueue>(QStringLiteral("com.kovi.serialQueue"));
    const std::shared_ptr<PdfDoc> doc = document();
    const PdfCut::CancelFlag cancel = m_cancel;
    QPointer<PDFCutEditorVC> self(this);
    m_cutQueue->async([doc, job = std::move(job), cancel, self] {
        const PdfCut::Result result = job(*doc, cancel);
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
    if (result.names.isEmpty()) {
        cutGaveNothing();
        return;
    }
    m_cropImageSize = result.pictureSize;
    cutWillShow(result);
    dataArr() = result.names;
    SKThumbnailList list;
    for (int i = 0; i < result.names.size(); ++i) {
        auto t = std::make_shared<SKThumbnail>(QImage(), QString::number(i + 1), quint64(i));
        t->setDelegate(this);
        t->setIsManualCliped(true);
        t->setIsSelected(true);
        t->setOrientation(0);
        t->setFileName(result.names.at(i));
        t->setDirty(true);
        list << t;
    }
    setIsCliped(true);
    setThumbnails(list);
    updateOverviewItemSize();
    allThumbnailsNeedUpdate();
    showPdfPropertyView();
}

void PDFCutEditorVC::showPdfPropertyView()
{
    auto *panel = new PDFLabelPropertyView(this);
    m_propertyView = panel;
    panel->setGeometry(kRightHalf);
    panel->setPaperWidth(paperWidth());
    panel->setPaperHeight(paperHeight());
    panel->setThumbnails([this] {
        int n = 0;
        for (const auto &t : thumbnails())
            n += t->isSelected() ? 1 : 0;
        return n;
    });
    panel->setSegmentSelectedCallBack([this](int n) {
        setRotaionIndex(n);
        const auto turnThumbnails = [](PDFCutEditorVC *editor, int turns) {
            for (const auto &t : editor->thumbnails()) {
                t->setOrientation(quint64(turns));
                t->setDirty(true);
            }
        };
        if (n == 0) {
            turnThumbnails(this, 0);
            return;
        }
        // The turned copies are written on the cut's queue, then shown.
        const QStringList names = dataArr();
        const PdfCut::CancelFlag cancel = m_cancel;
        QPointer<PDFCutEditorVC> self(this);
        m_cutQueue->async([names, n, cancel, self, turnThumbnails] {
            PdfCut::writeRotatedCopies(names, n, cancel);
            MainQueue::async([self, n, turnThumbnails] {
                if (self && self->rotaionIndex() == n)
                    turnThumbnails(self, n);
            });
        });
    });
    panel->setSelectedDirectionCallBack([this](int t) {
        setDirectionType(t);
        for (const auto &th : thumbnails())
            th->setDirectionType(t);
        updateOverviewItemSize();
    });
    panel->setPaperChangeCallBack([this](const std::shared_ptr<LabelSizeList> &, double w, double h) {
        setPaperWidth(w);
        setPaperHeight(h);
        for (const auto &t : thumbnails()) {
            t->setPaperW(float(w));
            t->setPaperH(float(h));
        }
        updateOverviewItemSize();
    });
    panel->setNextActionCallBack([this](const QString &name, qint64 shape, qint64 gap, bool horizontal, double w,
                                        double h, const std::shared_ptr<KVPaperInfo> &paper) {
        importLabel(name, shape, gap, horizontal, w, h, paper);
    });
    panel->setPreCallBack([this] { resetInit(); });
    panel->show();
    panel->raise();
}

void PDFCutEditorVC::importLabel(const QString &name, qint64 masksToBoundsType, qint64 gapType,
                                  bool isPrintHorizontal, double width, double height,
                                  const std::shared_ptr<KVPaperInfo> &paperInfo)
{
    if (m_imported)
        return;
    m_imported = true;
    QStringList contents;
    for (const auto &t : thumbnails())
        if (t->isSelected())
            contents << t->fileName();
    dataArr() = contents;
    if (createLabelCallBack())
        createLabelCallBack()(name, width, height, masksToBoundsType, gapType, isPrintHorizontal,
                              quint64(rotaionIndex()), nullptr, contents, paperInfo);
    if (window() != this)
        window()->close();
}

void PDFCutEditorVC::resetInit()
{
    if (m_propertyView)
        m_propertyView->deleteLater();
    m_propertyView = nullptr;
    dataArr().clear();
    setPaperWidth(0);
    setPaperHeight(0);
    setIsCliped(false);
    resetThumbnails();
    resetAllImage();
    if (QWidget *first = firstStepView()) {
        first->show();
        first->raise();
    }
}

bool PDFCutEditorVC::generateImageForThumbnail(SKThumbnail &thumbnail)
{
    if (!isCliped())
        return PDFEditVC::generateImageForThumbnail(thumbnail);
    QString name = thumbnail.fileName();
    if (thumbnail.orientation() != 0)
        name = PdfCut::rotatedName(name, rotaionIndex());
    const QString folder = PdfCut::tempFolder();
    requestPicture(thumbnail, [name, folder] { return Image::imageWithName(name + QStringLiteral(".png"), folder); });
    return false;
}
