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
#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"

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

bool WdLabel::writeTextElsewhere(const QString &path, const SaveCallBack &endCallBack)
{
    if (hasDocumentWriter() || leftOutElementCount() <= 0 || !leftOutElementsKept())
        return false;
    if (!m_largeSaveQueue)
        m_largeSaveQueue = std::make_shared<SerialQueue>(QStringLiteral("com.tabrino.largeSaveQueue"));
    auto taken = std::make_shared<LabelFileWriter::Snapshot>(LabelFileWriter::snapshot(*this, true));
    m_largeSaveQueue->async([taken, path, endCallBack] {
        QString error;
        const bool ok = AtomicFile::write(path, LabelFileWriter::documentText(*taken).toUtf8(), &error);
        MainQueue::async([endCallBack, ok, error] {
            if (endCallBack)
                endCallBack(ok, error);
        });
    });
    return true;
}

std::unique_ptr<WdLabel> WdLabel::initWithPath(const QString &path, QString *error)
{
    return LabelFileReader::labelWithPath(path, error);
}

std::unique_ptr<WdLabel> WdLabel::copyThroughText() const
{
    return textCopyMaker()();
}

WdLabel::CopyMaker WdLabel::textCopyMaker() const
{
    // Taken here: the records (never the kept ones, which a copy does not
    // draw) and the values the copy gets besides its text.
    auto taken = std::make_shared<LabelFileWriter::Snapshot>(LabelFileWriter::snapshot(*this, false));
    std::shared_ptr<Records::PDFList> pageList = pdf() ? pdf()->pdfList() : nullptr;
    std::shared_ptr<DzPDF> sharedPdf = pdf() && !pdf()->pdfList() ? pdf() : nullptr;
    return [taken, pageList, sharedPdf, fileName = fileName(), fileDire = fileDire(), systemDire = systemDire(),
            version = version(), gapHeight = gapHeight(), current = currentPageNumber(),
            pages = maxPageNumber()]() -> std::unique_ptr<WdLabel> {
        QString text = LabelFileWriter::documentText(*taken);
        // A page list travels with the copy as in the file.
        if (pageList) {
            const QString close = QStringLiteral("</KVLabel>");
            const qsizetype at = text.lastIndexOf(close);
            if (at >= 0)
                text.insert(at, WdXML::stringWithData(*pageList, 0));
        }
        auto copy = LabelFileReader::labelWithData(text.toUtf8(), fileName);
        if (!copy)
            return nullptr;
        copy->setFileName(fileName);
        copy->setFileDire(fileDire);
        copy->setSystemDire(systemDire);
        copy->setVersion(version);
        copy->setGapHeight(gapHeight);
        if (sharedPdf)
            copy->setPdf(sharedPdf);
        copy->setCurrentPageNumber(current);
        copy->setMaxPageNumber(pages);
        if (const auto &list = copy->pdf(); list && list->pdfList()) {
            for (const auto &element : copy->children_())
                if (auto *page = qobject_cast<WdPDF *>(element.get()))
                    page->showPage(*list, current);
        }
        return copy;
    };
}
