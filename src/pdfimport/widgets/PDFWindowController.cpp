/*
 * The modal window that hosts a PDF editor, or a single document view, laid out edge to edge.
 * Editor windows register themselves as the current one, and both done and destruction cancel the
 * editor's pictures. registerEditor wraps an editor factory into a PDFStyleVC opener that builds
 * this window on the stack and runs it to completion.
 */
#include "pdfimport/widgets/PDFWindowController.h"

#include "pdfimport/widgets/PDFDocumentViewController.h"
#include "pdfimport/widgets/PDFEditVC.h"
#include "util/DzLanguage.h"

#include <QShowEvent>
#include <QtMath>
#include <QVBoxLayout>

namespace {
// A guarded pointer that becomes null once the window is destroyed; only the editor constructor
// sets it.
QPointer<PDFWindowController> g_current;
}

PDFWindowController::PDFWindowController(PDFEditVC *editor, QWidget *parent)
    : QDialog(parent)
    , m_editor(editor)
{
    setContent(editor);
    // An editor window takes the editor's fixed view size; the document-view window does not.
    setFixedSize(PDFEditVC::kViewSize);
    g_current = this;
}

PDFWindowController::PDFWindowController(PDFDocumentViewController *content, QWidget *parent)
    : QDialog(parent)
{
    setContent(content);
}

void PDFWindowController::setContent(QWidget *content)
{
    setObjectName(QStringLiteral("PDFWindowController"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = content;
    if (content) {
        // Reparenting makes the window own the content and delete it with itself.
        content->setParent(this);
        layout->addWidget(content);
    }
}

void PDFWindowController::adjustSizeToFitContent()
{
    const auto *document = qobject_cast<PDFDocumentViewController *>(m_content.data());
    // Editor content yields an empty size, so only a document view can resize the window.
    const QSizeF page = document ? document->currentPageSize() : QSizeF();
    if (page.isEmpty())
        return;
    resize(qCeil(page.width()), qCeil(page.height()));
}

PDFWindowController::~PDFWindowController()
{
    // Covers windows that are destroyed without done having run.
    if (m_editor)
        m_editor->cancelPictures();
}

void PDFWindowController::openDocument(const std::shared_ptr<PdfDoc> &document,
                                       const PdfCreateLabelCallBack &createLabel)
{
    if (!m_editor)
        return;
    m_editor->setCreateLabelCallBack(createLabel);
    m_editor->setRepresentedObject(document);
}

void PDFWindowController::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_editor)
        setWindowTitle(DzLanguage::stringForKey(QStringLiteral("PDF编辑")));
}

void PDFWindowController::done(int result)
{
    if (m_editor)
        m_editor->cancelPictures();
    QDialog::done(result);
}

PDFWindowController *PDFWindowController::current()
{
    return g_current;
}

void PDFWindowController::registerEditor(PDFStyleVC::Style style, EditorFactory factory)
{
    if (!factory) {
        PDFStyleVC::setEditorOpener(style, {});
        return;
    }
    PDFStyleVC::setEditorOpener(style, [factory](QWidget *parent, const std::shared_ptr<PdfDoc> &document,
                                                 const PdfCreateLabelCallBack &createLabel) {
        PDFEditVC *editor = factory();
        if (!editor)
            return;
        // A stack window: exec blocks until it closes, and destruction on return takes the editor
        // with it.
        PDFWindowController window(editor, parent);
        window.openDocument(document, createLabel);
        window.exec();
    });
}
