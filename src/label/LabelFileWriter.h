#pragma once

#include <QString>
#include <functional>
#include <memory>

class WdLabel;

namespace Records {
class DataTable;
class KVLabel;
class PDFList;
}

// Writes a label as the text of its label file: the root record with the
// page and one record per created element, then the data table and contacts
// blocks; and, separately, the PDF page list the save appends.
namespace LabelFileWriter {

// The root record of a label.
std::shared_ptr<Records::KVLabel> rootRecord(const WdLabel &label);
// The same, without the element records kept unread (`withKept` false),
// which only a file needs.
std::shared_ptr<Records::KVLabel> rootRecord(const WdLabel &label, bool withKept);
// The whole document text (ends with "</KVLabel>" and CR LF).
QString documentText(const WdLabel &label);

// The label as records, taken on the label's thread: fresh records that
// share nothing the label changes later (texts are shared copies, kept
// element records are never changed). Taking it costs the built elements,
// not the file's length; the text is then written from it on any thread.
struct Snapshot {
    std::shared_ptr<Records::KVLabel> root;
    std::shared_ptr<Records::DataTable> dataTable;
    QString contacts; // the contacts block's text
};
Snapshot snapshot(const WdLabel &label, bool withKept);
// `progress` is told 0..99 while the text is built.
using Progress = std::function<void(int percent)>;
QString documentText(const Snapshot &snapshot, const Progress &progress = {});
// About how many characters the snapshot's text has, counted without writing it.
qsizetype estimatedChars(const Snapshot &snapshot);
// The page list of the label's PDF pages as the save writes it: the read
// page list itself, the style document's pages rendered as Base64 PNG, or
// one page per page entry of the PDF import; an empty list without any.
std::shared_ptr<Records::PDFList> pdfList(const WdLabel &label);
// The PDF list text followed by the root's closing line, handed to `block`
// once on the main thread. A read page list is written on a worker thread.
void pdfListInfo(const WdLabel &label, std::function<void(const QString &)> block);

} // namespace LabelFileWriter
