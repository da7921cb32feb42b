#pragma once

#include "pdfimport/PdfCutJobs.h"
#include "pdfimport/widgets/PDFEditVC.h"

#include <QPointer>
#include <memory>

class PDFLabelPropertyView;
class PDFSelectedFormatView;
class SerialQueue;
class WdLoadingView;

// The grid-cut editor: the user picks a label-sheet format, every page is
// cut into one picture per label cell at 300 ppi, and the ticked labels go
// to a new label. The cut runs on its own queue; closing the editor cancels
// it and waits for it, so no job outlives the editor.
class PDFEditFormatVC : public PDFEditVC {
    Q_OBJECT
public:
    explicit PDFEditFormatVC(QWidget *parent = nullptr);
    ~PDFEditFormatVC() override;

    // The style step's grid cut opens this editor; cut pictures older than a
    // few days are cleared (no label is open yet, saved labels hold theirs).
    static void install();

    // Starts the cut; a missing or unusable format is refused with a message.
    void cropWithFormatModel(const PDFFormatModel *format);
    // Back to the page view with the format panel; the pictures stay on disk.
    void resetInit();

    bool generateImageForThumbnail(SKThumbnail &thumbnail) override;

    QSize cropImageSize() const { return m_cropImageSize; }
    bool isCutting() const { return m_cutting; }
    PDFSelectedFormatView *formatView() const { return m_formatView; }
    // The label panel after the cut; null before it.
    PDFLabelPropertyView *propertyView() const;

private:
    void finishCut(const PdfCut::Result &result);
    void showPdfPropertyView();
    void importLabel(const QString &name, qint64 masksToBoundsType, qint64 gapType, bool isPrintHorizontal,
                     double width, double height, const std::shared_ptr<KVPaperInfo> &paperInfo);

    PDFSelectedFormatView *m_formatView = nullptr;
    QPointer<PDFLabelPropertyView> m_propertyView;
    QPointer<WdLoadingView> m_loading;
    std::unique_ptr<SerialQueue> m_cutQueue;
    PdfCut::CancelFlag m_cancel;
    QSize m_cropImageSize;
    bool m_cutting = false;
    bool m_imported = false;
};
