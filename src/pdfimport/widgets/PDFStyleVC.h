#pragma once

#include "pdf/PdfDoc.h"
#include "pdfimport/PdfImportRules.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class ImageButton;
class LabelNameMenuView;
class LabelSizeList;
class PreNextBtn;
class Product;
class QLabel;
class TouchTextFiled;
class WdLoadingView;

// The first step of PDF import: the user picks one of three styles and the
// PDF files. Style 0 merges the chosen files, in order, into one document
// that becomes a new label at once, at an express waybill size or, for the
// printers with cloud label sizes, at the chosen cloud size; styles 1 (crop)
// and 2 (grid cut) hand one file to their editor.
class PDFStyleVC : public QDialog {
    Q_OBJECT
public:
    static inline const QString kWindowName = QStringLiteral("PDFStyleVC");
    enum Style : qint64 { MergeStyle = 0, ClipStyle = 1, FormatStyle = 2 };

    // Opens the editor of style 1 or 2 on a checked document; runs modally.
    using EditorOpener = std::function<void(QWidget *parent, const std::shared_ptr<PdfDoc> &document,
                                            const PdfCreateLabelCallBack &createLabel)>;
    // A style without an opener stays disabled.
    static void setEditorOpener(Style style, EditorOpener opener);
    static bool hasEditor(Style style);
    // Registers the window under its name; the label goes to `createLabel`.
    static void registerWindow(const PdfCreateLabelCallBack &createLabel);

    explicit PDFStyleVC(QWidget *parent = nullptr);
    ~PDFStyleVC() override;

    void setCreateLabelCallBack(PdfCreateLabelCallBack block) { m_createLabelCallBack = std::move(block); }
    const PdfCreateLabelCallBack &createLabelCallBack() const { return m_createLabelCallBack; }

    qint64 selectIndex() const { return m_selectIndex; }
    qint64 selectPaperStyleIndex() const { return m_selectPaperStyleIndex; }
    const std::shared_ptr<LabelSizeList> &currentList() const { return m_currentList; }

    void selectedIndexAction(qint64 tag);
    void paperStyleAction(qint64 tag);
    void clickDoneBtn();
    void clickCloseBtn();
    void fetchLabelSizeData(const std::shared_ptr<Product> &printer);
    // Style 0: asks for the files, merges them off the window's thread and
    // creates the label.
    void showPdfStyle();
    // Merges `paths` (in order) and creates the label; files that give no
    // page are named to the user, and no label is made without a page.
    void mergeAndCreate(const QStringList &paths);
    // Whether a merge is running.
    bool isMerging() const { return m_merging; }
    // The damaged-file test: the file opens (through the reader program) and
    // its first page gives a thumbnail. `error` says why not.
    static std::shared_ptr<PdfDoc> checkedDocument(const QString &path, PdfError *error);

    ImageButton *styleRadio(int index) const { return m_styleRadios.value(index); }
    TouchTextFiled *styleCaption(int index) const { return m_styleCaptions.value(index); }
    ImageButton *paperRadio(int index) const { return m_paperRadios.value(index); }
    TouchTextFiled *paperCaption(int index) const { return m_paperCaptions.value(index); }
    QWidget *rightContainerView() const { return m_rightContainerView; }
    QWidget *labelNameContainerView() const { return m_labelNameContainerView; }
    LabelNameMenuView *labelNameMenuView() const { return m_labelNameMenuView; }
    PreNextBtn *doneBtn() const { return m_doneBtn; }
    PreNextBtn *closeBtn() const { return m_closeBtn; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    static bool isCloudSizePrinter(const std::shared_ptr<Product> &printer);
    static void fitCaption(TouchTextFiled *field, const QString &text, int room);
    TouchTextFiled *createTextFiled(QWidget *parent, const QString &text);
    void reloadStyleRadios();
    void reloadPaperRadios();
    void reloadSidePanels();
    void openSingleFile(Style style);
    void finishMerge(const PdfDoc::Merged &merged, const QStringList &paths);

    qint64 m_selectIndex = MergeStyle;
    qint64 m_selectPaperStyleIndex = 0;
    std::shared_ptr<LabelSizeList> m_currentList;
    PdfCreateLabelCallBack m_createLabelCallBack;
    bool m_merging = false;
    bool m_shown = false;

    QList<ImageButton *> m_styleRadios;
    QList<TouchTextFiled *> m_styleCaptions;
    QList<ImageButton *> m_paperRadios;
    QList<TouchTextFiled *> m_paperCaptions;
    QWidget *m_rightContainerView = nullptr;
    QWidget *m_labelNameContainerView = nullptr;
    LabelNameMenuView *m_labelNameMenuView = nullptr;
    PreNextBtn *m_doneBtn = nullptr;
    PreNextBtn *m_closeBtn = nullptr;
    QPointer<WdLoadingView> m_loading;
};
