#pragma once

#include "pdfimport/PdfCutJobs.h"
#include "pdfimport/widgets/PDFEditVC.h"

#include <QPointer>
#include <functional>
#include <memory>

class LabelSizeList;
class PDFLabelPropertyView;
class QLabel;
class SerialQueue;
class WdLoadingView;

// What the crop and grid-cut editors share after their first step: the cut
// on its own queue behind the loading overlay, the cut labels with the
// label panel, the turned copies and the import. Closing the editor cancels
// the cut and waits for it, so no job outlives the editor.
class PDFCutEditorVC : public PDFEditVC {
    Q_OBJECT
public:
    explicit PDFCutEditorVC(QWidget *parent = nullptr);
    ~PDFCutEditorVC() override;

    // Back to the pages and the first step; the pictures stay on disk.
    void resetInit();
    // After the cut: the first and last label on paper of the chosen size,
    // direction and turn, in place of the first and last page.
    void resetAllClipImage();
    bool generateImageForThumbnail(SKThumbnail &thumbnail) override;

    QSize cropImageSize() const { return m_cropImageSize; }
    bool isCutting() const { return m_cutting; }
    // Turned copies are being written after a turn was chosen.
    bool isWritingTurnedCopies() const { return m_writingCopies; }
    // Quarter turns of the pictures now shown (their copies exist).
    int shownTurns() const { return m_shownTurns; }
    // The cloud label size last chosen in the label panel, or null.
    const std::shared_ptr<LabelSizeList> &currentSizelist() const { return m_currentSizeList; }
    // The label panel after the cut; null before it.
    PDFLabelPropertyView *propertyView() const;

protected:
    using CutJob = std::function<PdfCut::Result(const PdfDoc &, const PdfCut::CancelFlag &)>;
    // Runs the job on the cut's queue; cutFinished() gets its result here.
    void startCut(CutJob job);
    // The panel of the first step, shown again by resetInit().
    virtual QWidget *firstStepView() const = 0;
    // A cut that gave no picture.
    virtual void cutGaveNothing() = 0;
    // Before the label step shows: label size defaults and the like.
    virtual void cutWillShow(const PdfCut::Result &) {}
    // The page previews (true) or the label previews (false) are shown.
    virtual void pagePreviewsShown(bool shown) { Q_UNUSED(shown) }

private:
    void finishCut(const PdfCut::Result &result);
    void showPdfPropertyView();
    void showTurns(int turns);
    void writeTurnedCopies(int turns);
    void loadPreview(QLabel *view, const QString &name, const QSize &box);
    void importLabel(const QString &name, qint64 masksToBoundsType, qint64 gapType, bool isPrintHorizontal,
                     double width, double height, const std::shared_ptr<KVPaperInfo> &paperInfo);

    QPointer<PDFLabelPropertyView> m_propertyView;
    QPointer<WdLoadingView> m_loading;
    std::unique_ptr<SerialQueue> m_cutQueue;
    PdfCut::CancelFlag m_cancel;
    QSize m_cropImageSize;
    // The page previews while the label previews take their place.
    QPointer<QLabel> m_pageLeft;
    QPointer<QLabel> m_pageRight;
    QRect m_threeDotsPageFrame;
    quint64 m_previewGeneration = 0;
    int m_shownTurns = 0;
    std::shared_ptr<LabelSizeList> m_currentSizeList;
    bool m_writingCopies = false;
    bool m_cutting = false;
    bool m_imported = false;
};
