#pragma once

#include "pdfimport/PDFFormatModel.h"
#include "ui/SLBaseView.h"

#include <functional>

class PreNextBtn;
class QLabel;
class SLDownMenuView;

// The right half of the grid-cut editor before the cut: the list of
// label-sheet formats and the Next and Previous buttons.
class PDFSelectedFormatView : public SLBaseView {
    Q_OBJECT
public:
    explicit PDFSelectedFormatView(QWidget *parent = nullptr,
                                   const QString &path = PDFFormatReader::kResourcePath);

    const PDFFormatList &formats() const { return m_formats; }
    // Null when the file gave no format that can be chosen.
    const PDFFormatModel *selectedPdfFormatModel() const { return m_formats.selectedFormat(); }
    void setUpSelectedPdfFormatModelWithTitle(const QString &title);

    void setClickDoneCallBack(std::function<void(const PDFFormatModel *)> b) { m_done = std::move(b); }
    void setClickCloseCallBack(std::function<void()> b) { m_close = std::move(b); }
    void clickDoneBtn();
    void clickCloseBtn();
    // A line under the list: why the cut cannot start.
    void showMessage(const QString &text);

    SLDownMenuView *menuView() const { return m_menu; }
    PreNextBtn *nextBtn() const { return m_nextBtn; }
    PreNextBtn *preBtn() const { return m_preBtn; }
    QLabel *messageLabel() const { return m_message; }

private:
    PDFFormatList m_formats;
    std::function<void(const PDFFormatModel *)> m_done;
    std::function<void()> m_close;
    SLDownMenuView *m_menu = nullptr;
    PreNextBtn *m_nextBtn = nullptr;
    PreNextBtn *m_preBtn = nullptr;
    QLabel *m_message = nullptr;
};
