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

#include <atomic>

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

WdFileLabel::TextMaker WdLabel::documentTextMaker() const
{
    if (hasDocumentWriter())
        return WdFileLabel::documentTextMaker();
    auto taken = std::make_shared<LabelFileWriter::Snapshot>(LabelFileWriter::snapshot(*this, true));
    return [taken]() -> std::optional<QString> { return LabelFileWriter::documentText(*taken); };
}

bool WdLabel::writeTextElsewhere(const QString &path, const SaveCallBack &endCallBack)
{
    if (hasDocumentWriter())
        return false;
    // Taken here, on the label's thread; the text is built from it, so edits
    // made while a save runs are not in it.
    auto taken = std::make_shared<LabelFileWriter::Snapshot>(LabelFileWriter::snapshot(*this, true));
    if (leftOutElementCount() <= 0 && LabelFileWriter::estimatedChars(*taken) <= kLargeSaveChars) {
        QString error;
        const bool ok = AtomicFile::write(path, LabelFileWriter::documentText(*taken).toUtf8(), &error);
        if (endCallBack)
            endCallBack(ok, error);
        return true;
    }
    if (!m_largeSaveQueue)
        m_largeSaveQueue = std::make_shared<SerialQueue>(QStringLiteral("com.tabrino.largeSaveQueue"));
    // Progress reaches the window's thread as it comes, the newest only.
    const SaveProgress shown = saveProgress();
    auto latest = std::make_shared<std::atomic<int>>(-1);
    const auto tell = [shown, latest](int percent) {
        if (!shown || latest->exchange(percent) >= 0)
            return;
        MainQueue::async([shown, latest] {
            const int now = latest->exchange(-1);
            if (now >= 0)
                shown(now);
        });
    };
    tell(0);
    m_largeSaveQueue->async([taken, path, endCallBack, tell] {
        QString error;
        // Building the text is most of the work; writing it the rest.
        const QByteArray bytes =
            LabelFileWriter::documentText(*taken, [&tell](int percent) { tell(percent * 8 / 10); }).toUtf8();
        tell(85);
        const bool ok = AtomicFile::write(path, bytes, &error);
        tell(100);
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
