#pragma once

#include "pdfimport/widgets/PDFStyleVC.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class PDFDocumentViewController;
class PDFEditVC;

// The window of a PDF editor, opened modally by the style step. Closing it,
// by any road, stops the editor's pictures. It can also hold one PDF shown
// at its page size (no road of the program opens that one).
class PDFWindowController : public QDialog {
    Q_OBJECT
public:
    // Makes the editor of a style (parentless; the window takes it).
    using EditorFactory = std::function<PDFEditVC *()>;

    explicit PDFWindowController(PDFEditVC *editor, QWidget *parent = nullptr);
    explicit PDFWindowController(PDFDocumentViewController *content, QWidget *parent = nullptr);
    ~PDFWindowController() override;

    PDFEditVC *editor() const { return m_editor; }
    // The window's content: the editor or the document view.
    QWidget *contentViewController() const { return m_content; }
    // Makes the window's content as large as the content's current page
    // (the document view's); an editor keeps its own size.
    void adjustSizeToFitContent();
    // Sets up the editor on the document and the create-label road.
    void openDocument(const std::shared_ptr<PdfDoc> &document, const PdfCreateLabelCallBack &createLabel);

    // The style step opens this editor for `style` from now on (which enables
    // the style); an empty factory takes it back.
    static void registerEditor(PDFStyleVC::Style style, EditorFactory factory);
    // The editor window currently open, if any.
    static PDFWindowController *current();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setContent(QWidget *content);

    QPointer<PDFEditVC> m_editor;
    QPointer<QWidget> m_content;
};
