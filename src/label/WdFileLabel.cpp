/*
 * Saves a label's document text to a path, either in a single atomic write or, when the label
 * holds PDF pages, as a head text followed by a PDF list that is streamed piece by piece on a
 * serial queue created for that save. The text comes from one process-wide DocumentWriter, which
 * setDocumentWriter installs; until one is set, documentText() yields nullopt. saveInfoToPath
 * picks the route: writeTextElsewhere first, then a direct AtomicFile::write, otherwise
 * getPdfListInfo followed by writeWithPdfList. Each save's queue is kept in m_saveQueues until its
 * completion, posted back through MainQueue, removes it and reports.
 */
#include "label/WdFileLabel.h"

#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"

#include <QFile>
#include <QPointer>
#include <algorithm>

namespace {

// A function-local static, built on first use and shared by every WdFileLabel; setDocumentWriter
// replaces it for all of them.
WdFileLabel::DocumentWriter &documentWriter()
{
    static WdFileLabel::DocumentWriter writer;
    return writer;
}

// This is cut from the end of the head text before the PDF list is appended. The list is therefore
// written after the head's last element, not after the root end.
const QString kFileLabelRootClose = QStringLiteral("</KVLabel>\r\n");
// The separator the PDF list is split on. split() drops it, so every piece except the last gets it
// back before it is written.
const QString kPageClose = QStringLiteral("</PDFObj>");

// All completions go through here, so an empty callback is simply skipped.
void fileLabelReport(const WdFileLabel::SaveCallBack &callBack, bool ok, const QString &error)
{
    if (callBack)
        callBack(ok, error);
}

} // namespace

WdFileLabel::WdFileLabel(QObject *parent)
    : WdBaseLabel(parent)
{
}

// Saves still under way finish writing before the queues go.
WdFileLabel::~WdFileLabel() = default;

// Each setter goes through setAndNotify and uses its Q_PROPERTY name as the key.
void WdFileLabel::setFileName(const QString &v) { setAndNotify(m_fileName, v, QStringLiteral("fileName")); }
void WdFileLabel::setFileDire(const QString &v) { setAndNotify(m_fileDire, v, QStringLiteral("fileDire")); }
void WdFileLabel::setVersion(const QString &v) { setAndNotify(m_version, v, QStringLiteral("version")); }
void WdFileLabel::setSystemDire(const std::optional<QString> &v) { setAndNotify(m_systemDire, v, QStringLiteral("systemDire")); }
void WdFileLabel::setIsTemplate(bool v) { setAndNotify(m_isTemplate, v, QStringLiteral("isTemplate")); }
void WdFileLabel::setExcel(const std::shared_ptr<DzExcel> &v) { setAndNotify(m_excel, v, QStringLiteral("excel")); }
void WdFileLabel::setPdf(const std::shared_ptr<DzPDF> &v) { setAndNotify(m_pdf, v, QStringLiteral("pdf")); }
void WdFileLabel::setAddress(const std::shared_ptr<DzAddress> &v) { setAndNotify(m_address, v, QStringLiteral("address")); }
void WdFileLabel::setIsKvlContainAddress(bool v) { setAndNotify(m_isKvlContainAddress, v, QStringLiteral("isKvlContainAddress")); }

void WdFileLabel::setDocumentWriter(DocumentWriter writer)
{
    // An empty function puts documentText() back to returning nullopt for every label.
    documentWriter() = std::move(writer);
}

bool WdFileLabel::hasDocumentWriter()
{
    return bool(documentWriter());
}

std::optional<QString> WdFileLabel::documentText() const
{
    const DocumentWriter &writer = documentWriter();
    // With no writer there is no text; saveInfoToPath and the head task report this as a failed
    // save.
    if (!writer)
        return std::nullopt;
    return writer(*this);
}

// An empty filter makes writeWithPdfList write each piece with only its separator restored.
std::function<QString(const QString &)> WdFileLabel::pdfPieceFilter() const
{
    return {};
}

// Here the block is never called; a subclass provides the list text by calling it.
void WdFileLabel::getPdfListInfo(std::function<void(const QString &)>) {}

// Returning false makes saveInfoToPath fall through to its own direct write.
bool WdFileLabel::writeTextElsewhere(const QString &, const SaveCallBack &)
{
    return false;
}

void WdFileLabel::saveInfoToPath(const QString &path, SaveCallBack endCallBack)
{
    if (!hasPdfPages()) {
        if (writeTextElsewhere(path, endCallBack))
            return;
        const std::optional<QString> text = documentText();
        if (!text) {
            fileLabelReport(endCallBack, false, QStringLiteral("the label's document text could not be built"));
            return;
        }
        QString error;
        // AtomicFile::write fills `error` on failure, and that error goes unchanged to the
        // callback.
        const bool ok = AtomicFile::write(path, text->toUtf8(), &error);
        fileLabelReport(endCallBack, ok, error);
        return;
    }

    // Cleared inside the getPdfListInfo block once writeWithPdfList has queued its tasks, so the
    // flag can drop before the file is actually written.
    MenuHelper::shared().setIsPrinting(true);
    // Taken now; the text itself is made on the save queue, without the
    // root's end: the page list goes there.
    const TextMaker head = [whole = documentTextMaker()]() -> std::optional<QString> {
        std::optional<QString> text = whole();
        if (text) {
            // lastIndexOf takes the final occurrence, so an identical string earlier in the
            // content stays. For example, "<KVLabel>…</KVLabel>\r\n" becomes "<KVLabel>…". When
            // the close is absent, the text is left unchanged.
            if (const qsizetype close = text->lastIndexOf(kFileLabelRootClose); close >= 0)
                text->remove(close, kFileLabelRootClose.size());
        }
        return text;
    };
    // If the label is destroyed before the list arrives, the callback gets a failure instead of a
    // write.
    QPointer<WdFileLabel> self(this);
    getPdfListInfo([self, head, path, endCallBack](const QString &pdfInfo) {
        if (self)
            self->writeWithPdfList(head, pdfInfo, path, endCallBack);
        else
            fileLabelReport(endCallBack, false, QStringLiteral("the label was closed during the save"));
        MenuHelper::shared().setIsPrinting(false);
    });
}

WdFileLabel::TextMaker WdFileLabel::documentTextMaker() const
{
    // The text is built now on the caller's thread. The returned maker only hands back this copy,
    // so running it later on the save queue touches no label state.
    const std::optional<QString> text = documentText();
    return [text] { return text; };
}

void WdFileLabel::savePdfByPdfInfo(const QString &pdfInfo, const QString &path, SaveCallBack callBack)
{
    QFile current(path);
    if (!current.open(QIODevice::ReadOnly)) {
        fileLabelReport(callBack, false, current.errorString());
        return;
    }
    // The whole current file becomes the head as it stands; unlike saveInfoToPath, the root close
    // is not cut here.
    const QString head = QString::fromUtf8(current.readAll());
    current.close();
    // The result goes back to the path just read. The atomic writer keeps the old file until
    // commit.
    writeWithPdfList([head]() -> std::optional<QString> { return head; }, pdfInfo, path, std::move(callBack));
}

void WdFileLabel::writeWithPdfList(const TextMaker &head, const QString &pdfInfo, const QString &path,
                                   SaveCallBack callBack)
{
    // Shared by every task of one save. Once ok is false, later writes do nothing and the first
    // error is kept.
    struct Job {
        std::unique_ptr<AtomicFile::Writer> file;
        bool ok = true;
        QString error;
        void write(const QString &text)
        {
            if (!ok || !file)
                return;
            if (!file->append(text.toUtf8())) {
                ok = false;
                error = file->errorString();
            }
        }
    };
    auto job = std::make_shared<Job>();
    // A fresh queue for each save: two saves of one label do not interleave, and each keeps its
    // own order.
    auto queue = std::make_shared<SerialQueue>(QStringLiteral("com.kovi.savePdf.serialQueue"));
    // Holding the queue here keeps it alive until the completion removes it on the main thread.
    m_saveQueues.push_back(queue);

    // Everything touching the file runs on the queue, in order. Only one page
    // picture is held as text at a time.
    queue->async([job, head, path] {
        const std::optional<QString> text = head();
        if (!text) {
            job->ok = false;
            job->error = QStringLiteral("the label's document text could not be built");
            return;
        }
        job->file = std::make_unique<AtomicFile::Writer>(path, true);
        if (!job->file->open()) {
            job->ok = false;
            job->error = job->file->errorString();
            return;
        }
        job->write(*text);
    });
    // For example, "A</PDFObj>B</PDFObj>" splits into "A", "B" and "". A and B get the tag back
    // and pass through the filter; the empty last piece is written as is. An empty pdfInfo gives
    // one empty last piece.
    const QStringList pieces = pdfInfo.split(kPageClose);
    const auto filter = pdfPieceFilter();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool last = i == pieces.size() - 1;
        queue->async([job, piece = pieces[i], last, filter] {
            if (!job->ok)
                return;
            QString text = piece;
            if (!last) {
                text += kPageClose;
                if (filter)
                    text = filter(text);
            }
            job->write(text);
        });
    }
    QPointer<WdFileLabel> self(this);
    // The raw pointer only identifies the queue for removal. Capturing the shared_ptr in its own
    // task would make the queue own itself.
    SerialQueue *queueId = queue.get();
    queue->async([job, self, queueId, callBack] {
        if (job->file) {
            // Commit runs only when every write succeeded.
            if (job->ok && !job->file->commit()) {
                job->ok = false;
                job->error = job->file->errorString();
            }
            job->file.reset(); // an unfinished file goes, the old one stays
        }
        const bool ok = job->ok;
        const QString error = job->error;
        // Back on the main thread, this save's queue is dropped, then the result is reported. If
        // the label is gone, only the report runs.
        MainQueue::async([self, queueId, ok, error, callBack] {
            if (self) {
                auto &queues = self->m_saveQueues;
                queues.erase(std::remove_if(queues.begin(), queues.end(),
                                            [queueId](const auto &q) { return q.get() == queueId; }),
                             queues.end());
            }
            fileLabelReport(callBack, ok, error);
        });
    });
}
