#pragma once

#include "pdfimport/widgets/PDFCutEditorVC.h"

#include <QRectF>
#include <optional>

class PDFClipMaskView;

// The crop editor: one rectangle drawn on the first page cuts every page
// (whole pages when it keeps the page's shape), and the ticked pages go to
// a new label.
class PDFEditClipVC : public PDFCutEditorVC {
    Q_OBJECT
public:
    explicit PDFEditClipVC(QWidget *parent = nullptr);
    ~PDFEditClipVC() override;

    // The style step's crop opens this editor.
    static void install();

    // The crop view's "下一步": cuts every page with the current rectangle.
    void cropAll();
    // Every page whole into the import folder, here on the calling thread,
    // its name appended to dataArr; no overlay, thumbnails or panel. Pages
    // that cannot be drawn are left out and listed in the result. (The
    // editor's own cut is cropAll.)
    PdfCut::Result pageCrop();
    // In the crop view, one point outside the drawn rectangle; the whole
    // shown page until the user draws.
    QRectF currentSelectionRect() const;

    // The crop rectangle over the first- and last-page previews.
    PDFClipMaskView *leftMaskView() const { return m_leftMaskView; }
    PDFClipMaskView *rightMaskView() const { return m_rightMaskView; }
    void resetAllImage() override;

protected:
    void showEvent(QShowEvent *event) override;
    QWidget *firstStepView() const override;
    void cutGaveNothing() override {}
    void cutWillShow(const PdfCut::Result &result) override;
    void rangeImagePlaced(bool first, const QRectF &frame) override;
    void pagePreviewsShown(bool shown) override;

private:
    std::optional<QRectF> m_selection;
    PDFClipMaskView *m_leftMaskView = nullptr;
    PDFClipMaskView *m_rightMaskView = nullptr;
    bool m_pageShown = false;
};
