#pragma once

#include "pdf/PdfDoc.h"
#include "pdfimport/PdfImportRules.h"
#include "pdfimport/SKThumbnail.h"
#include "pdfimport/widgets/SKOverviewView.h"
#include "ui/SLBaseView.h"

#include <QPointer>
#include <QSet>
#include <atomic>
#include <functional>
#include <memory>

class LabelSizeList;
class PreNextBtn;
class QLabel;
class SerialQueue;
class SLImageView;
class WdPDFClipView;

// The two tabs over the left half of a PDF editor: "按范围拆分" (first and
// last page) and "提取页面" (every page). The chosen tab is 12 taller and
// joins the pane below.
class PDFSegmentView : public SLBaseView {
    Q_OBJECT
public:
    explicit PDFSegmentView(QWidget *parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndexCallBack(std::function<void(int)> block) { m_selectedIndexCallBack = std::move(block); }
    // A click on a tab, also on the tab already chosen.
    void leftClickAction();
    void rightClickAction();
    void resetImageStatus();

    SLBaseView *topLeftView() const { return m_topLeftView; }
    SLBaseView *topRightView() const { return m_topRightView; }
    QLabel *leftTF() const { return m_leftTF; }
    QLabel *rightTF() const { return m_rightTF; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void select(int index);

    int m_selectedIndex = 0;
    std::function<void(int)> m_selectedIndexCallBack;
    SLBaseView *m_topLeftView = nullptr;
    SLBaseView *m_topRightView = nullptr;
    SLImageView *m_leftImageV = nullptr;
    SLImageView *m_rightImageV = nullptr;
    QLabel *m_leftTF = nullptr;
    QLabel *m_rightTF = nullptr;
};

// The label paper behind a cut page picture: white, or the colour or
// picture of the cloud label size chosen.
class PDFPaperView : public SLBaseView {
    Q_OBJECT
public:
    explicit PDFPaperView(QWidget *parent = nullptr);
    QLabel *imageView() const { return m_imageView; }
    void setSizeRecord(const std::shared_ptr<LabelSizeList> &record);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_imageView;
    std::shared_ptr<LabelSizeList> m_record;
};

// The frame both PDF editors stand on: the document and its page labels,
// the page thumbnails, the left half of the window (the tabs, the first and
// last page, the overview of every page) and the state of the cut. The
// right half (x from the width less 429, y 24, 405 × 528) is the editors'.
//
// Pictures are made on one worker, one at a time (the PDF engine draws one
// page at a time anyway), and only for thumbnails drawn while dirty.
// Closing the editor cancels what is still queued; no job touches the
// editor after it is gone.
class PDFEditVC : public SLBaseView, public SKThumbnailDelegate {
    Q_OBJECT
public:
    static constexpr QSize kViewSize{1050, 576};
    static constexpr QRect kRightHalf{1050 - 429, 24, 405, 528};

    explicit PDFEditVC(QWidget *parent = nullptr);
    ~PDFEditVC() override;

    // The document to edit: its page labels and thumbnails follow.
    void setRepresentedObject(const std::shared_ptr<PdfDoc> &document);
    const std::shared_ptr<PdfDoc> &document() const { return m_document; }

    void setCreateLabelCallBack(PdfCreateLabelCallBack block) { m_createLabelCallBack = std::move(block); }
    const PdfCreateLabelCallBack &createLabelCallBack() const { return m_createLabelCallBack; }

    QStringList &dataArr() { return m_dataArr; }
    const QStringList &pageLabels() const { return m_pageLabels; }
    const SKThumbnailList &thumbnails() const { return m_thumbnails; }
    // Replaces the thumbnails; the overview shows the new ones.
    void setThumbnails(const SKThumbnailList &thumbnails);

    double thumbnailCacheSize() const { return m_thumbnailCacheSize; }
    bool isCliped() const { return m_isCliped; }
    void setIsCliped(bool v) { m_isCliped = v; }
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }
    void setPaperWidth(double mm) { m_paperWidth = mm; }
    void setPaperHeight(double mm) { m_paperHeight = mm; }
    qint64 directionType() const { return m_directionType; }
    void setDirectionType(qint64 v) { m_directionType = v; }
    int rotaionIndex() const { return m_rotaionIndex; }
    void setRotaionIndex(int v) { m_rotaionIndex = ((v % 4) + 4) % 4; }

    // One page thumbnail a page label (the editors add their own marks).
    virtual void resetThumbnails();
    // After the cut: every item as large as a cut label's picture; before
    // it, as large as a page picture of the first page's shape.
    virtual void updateOverviewItemSize();
    // First and last page in the range pane (rendered off this thread).
    virtual void resetAllImage();
    void didSelectedSegmentIndex(int index);
    void showOverview();
    // Marks thumbnails as cut labels of the current paper and direction.
    void updateThumbnailsAtPageIndexes(const QList<int> &indexes);
    void allThumbnailsNeedUpdate();
    void updateThumbnailAtPageIndex(int index);
    // True when the first page gives no picture.
    bool checkIsBadPdf() const;
    PreNextBtn *createButton(QWidget *parent);
    // Stops the queued pictures; the editor's window calls it on closing.
    void cancelPictures();

    bool generateImageForThumbnail(SKThumbnail &thumbnail) override;
    PdfPage pageForThumbnail(const SKThumbnail &thumbnail) const override;

    // The page picture shown when a page cannot be drawn: white, the first
    // page's shape, with the "PDF" stamp.
    QImage placeholderImage() const;
    // Pictures made so far (page renders of the overview and range pane).
    int renderCount() const { return m_jobs ? m_jobs->renders.load() : 0; }
    // Whether pictures are still queued.
    bool picturesPending() const { return !m_pending.isEmpty() || m_rangeJobs > 0; }

    PDFSegmentView *segmentView() const { return m_segmentView; }
    SLBaseView *leftOneView() const { return m_leftOneView; }
    SLBaseView *leftTwoView() const { return m_leftTwoView; }
    SLBaseView *leftContainerView() const { return m_leftContainerView; }
    SLBaseView *rightContainerView() const { return m_rightContainerView; }
    QLabel *leftImageV() const { return m_leftImageV; }
    QLabel *rightImageV() const { return m_rightImageV; }
    QLabel *firstPageNumber() const { return m_firstPageTF; }
    SLImageView *threePointImageV() const { return m_threePointImageV; }
    QLabel *endPaageTF() const { return m_endPaageTF; }
    SKOverviewView *overviewView() const { return m_overviewView; }
    SLBaseView *overviewContentView() const { return m_overviewContentView; }
    PDFPaperView *paperView1() const { return m_paperView1; }
    PDFPaperView *paperView2() const { return m_paperView2; }
    WdPDFClipView *pdfClipView() const { return m_pdfClipView; }

protected:
    void showEvent(QShowEvent *event) override;
    // The left half; editors add their right half in their own constructor.
    void setUpView();
    // Longer side, in pixels, of the overview's page pictures.
    virtual int overviewPictureSide() const { return 192; }
    // Makes the thumbnail's picture on the worker with `make` and gives it
    // back here; a null picture gives the placeholder. One request a
    // thumbnail at a time.
    void requestPicture(SKThumbnail &thumbnail, std::function<QImage()> make);

    void setLeftImageV(QLabel *v) { m_leftImageV = v; }
    void setRightImageV(QLabel *v) { m_rightImageV = v; }
    void setPaperView1(PDFPaperView *v) { m_paperView1 = v; }
    void setPaperView2(PDFPaperView *v) { m_paperView2 = v; }
    void setPdfClipView(WdPDFClipView *v) { m_pdfClipView = v; }
    // A first- or last-page preview got its picture and this frame (in its
    // container); the crop editor lays its masks over it.
    virtual void rangeImagePlaced(bool first, const QRectF &frame) { Q_UNUSED(first) Q_UNUSED(frame) }
    // Page previews still being drawn no longer land in the preview views.
    void dropRangeImages() { ++m_rangeGeneration; }

private:
    struct Jobs {
        std::atomic<bool> cancelled{false};
        std::atomic<int> renders{0};
    };
    void showRangeImage(bool first, const QImage &image);

    std::shared_ptr<PdfDoc> m_document;
    PdfCreateLabelCallBack m_createLabelCallBack;
    QStringList m_dataArr;
    QStringList m_pageLabels;
    SKThumbnailList m_thumbnails;
    double m_thumbnailCacheSize = 568.0;
    bool m_isCliped = false;
    double m_paperWidth = 0;
    double m_paperHeight = 0;
    qint64 m_directionType = 1;
    int m_rotaionIndex = 0;
    bool m_laidOut = false;
    mutable QImage m_placeholder;

    std::shared_ptr<Jobs> m_jobs;
    std::unique_ptr<SerialQueue> m_queue;
    QSet<SKThumbnail *> m_pending;
    int m_rangeJobs = 0;
    quint64 m_rangeGeneration = 0;

    PDFSegmentView *m_segmentView = nullptr;
    SLBaseView *m_leftPanel = nullptr;
    SLBaseView *m_leftOneView = nullptr;
    SLBaseView *m_leftTwoView = nullptr;
    SLBaseView *m_leftContainerView = nullptr;
    SLBaseView *m_rightContainerView = nullptr;
    QLabel *m_leftImageV = nullptr;
    QLabel *m_rightImageV = nullptr;
    QLabel *m_firstPageTF = nullptr;
    SLImageView *m_threePointImageV = nullptr;
    QLabel *m_endPaageTF = nullptr;
    SKOverviewView *m_overviewView = nullptr;
    SLBaseView *m_overviewContentView = nullptr;
    PDFPaperView *m_paperView1 = nullptr;
    PDFPaperView *m_paperView2 = nullptr;
    WdPDFClipView *m_pdfClipView = nullptr;
};
