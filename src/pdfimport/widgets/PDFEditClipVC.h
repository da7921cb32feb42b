#pragma once

#include "pdfimport/widgets/PDFCutEditorVC.h"

#include <QRectF>
#include <optional>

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
    // In the crop view, one point outside the drawn rectangle; the whole
    // shown page until the user draws.
    QRectF currentSelectionRect() const;

protected:
    void showEvent(QShowEvent *event) override;
    QWidget *firstStepView() const override;
    void cutGaveNothing() override {}
    void cutWillShow(const PdfCut::Result &result) override;

private:
    std::optional<QRectF> m_selection;
    bool m_pageShown = false;
};
