#include "pdfimport/widgets/PDFWindowController.h"

#include "pdfimport/widgets/PDFEditVC.h"
#include "util/DzLanguage.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace {
QPointer<PDFWindowController> g_current;
}

PDFWindowController::PDFWindowController(PDFEditVC *editor, QWidget *parent)
    : QDialog(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("PDFWindowController"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (editor) {
        editor->setParent(this);
        layout->addWidget(editor);
    }
    setFixedSize(PDFEditVC::kViewSize);
    g_current = this;
}

PDFWindowController::~PDFWindowController()
{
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
        PDFWindowController window(editor, parent);
        window.openDocument(document, createLabel);
        window.exec();
    });
}
