// The label's file-format members: they live with the file format so that
// the label layers do not depend on its details.
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "document/file/DzXML.h"
#include "document/file/KVLabel.h"
#include "label/LabelFileReader.h"
#include "label/LabelFileWriter.h"
#include "document/file/PDFList.h"
#include "document/file/WdXML.h"

std::shared_ptr<Records::Record> WdLabel::info() const
{
    return LabelFileWriter::rootRecord(*this);
}

QString WdLabel::infoText() const
{
    return LabelFileWriter::documentText(*this);
}

void WdLabel::getPdfListInfo(std::function<void(const QString &)> block)
{
    LabelFileWriter::pdfListInfo(*this, std::move(block));
}

std::optional<QString> WdLabel::documentText() const
{
    if (hasDocumentWriter())
        return WdFileLabel::documentText();
    return infoText();
}

std::unique_ptr<WdLabel> WdLabel::initWithPath(const QString &path, QString *error)
{
    return LabelFileReader::labelWithPath(path, error);
}

std::unique_ptr<WdLabel> WdLabel::copyThroughText() const
{
    QString text = infoText();
    // A page list travels with the copy as in the file.
    if (pdf() && pdf()->pdfList()) {
        const QString close = QStringLiteral("</KVLabel>");
        const qsizetype at = text.lastIndexOf(close);
        if (at >= 0)
            text.insert(at, WdXML::stringWithData(*pdf()->pdfList(), 0));
    }
    auto copy = LabelFileReader::labelWithData(text.toUtf8(), fileName());
    if (!copy)
        return nullptr;
    copy->setFileName(fileName());
    copy->setFileDire(fileDire());
    copy->setSystemDire(systemDire());
    copy->setVersion(version());
    copy->setGapHeight(gapHeight());
    if (pdf() && !pdf()->pdfList())
        copy->setPdf(pdf());
    copy->setCurrentPageNumber(currentPageNumber());
    copy->setMaxPageNumber(maxPageNumber());
    if (const auto &pages = copy->pdf(); pages && pages->pdfList()) {
        for (const auto &element : copy->children_())
            if (auto *page = qobject_cast<WdPDF *>(element.get()))
                page->showPage(*pages, currentPageNumber());
    }
    return copy;
}
