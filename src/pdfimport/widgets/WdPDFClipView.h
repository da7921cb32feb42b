#pragma once

#include "ui/SLBaseView.h"

#include <QRectF>

#include <functional>
#include <memory>

class PDFImageView;
class PdfDoc;
class PreNextBtn;
class QLabel;

// The crop step's right-hand panel: the first page in a 357 × 420 area,
// shown by the selection view with the crop rectangle on it, a title and the
// previous and next buttons.
class WdPDFClipView : public SLBaseView {
    Q_OBJECT
public:
    static constexpr double kAreaX = 24;
    static constexpr double kAreaY = 61.5;
    static constexpr double kAreaWidth = 357;
    static constexpr double kAreaHeight = 420;

    explicit WdPDFClipView(QWidget *parent = nullptr);
    ~WdPDFClipView() override;

    // Shows the document's first page fitted into the area and resets the
    // crop rectangle to the whole shown page.
    void setUpViewWithDocument(const std::shared_ptr<PdfDoc> &document);

    SLBaseView *mainView() const { return m_mainView; }
    PDFImageView *pdfImageView() const { return m_pdfImageView; }
    PreNextBtn *nextBtn() const { return m_nextBtn; }
    PreNextBtn *preBtn() const { return m_preBtn; }
    // The shown page's exact place inside the area.
    QRectF mainImageRect() const { return m_mainImageRect; }

    std::function<void()> nextActionCallBack() const { return m_nextActionCallBack; }
    void setNextActionCallBack(std::function<void()> callBack) { m_nextActionCallBack = std::move(callBack); }

    QSize sizeHint() const override { return QSize(405, 540); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpRightContentClipView();
    PreNextBtn *createButton(const QString &title);
    void clickNextBtn();
    void layoutButtons();

    SLBaseView *m_mainView;
    PDFImageView *m_pdfImageView;
    QLabel *m_titleLabel = nullptr;
    PreNextBtn *m_nextBtn = nullptr;
    PreNextBtn *m_preBtn = nullptr;
    double m_buttonWidth = 0;
    QRectF m_mainImageRect;
    std::function<void()> m_nextActionCallBack;
};
