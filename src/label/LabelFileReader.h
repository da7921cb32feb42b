#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class DzXMLElement;
class WdLabel;

// Builds a label from a label file. Two layouts exist: the older one
// (version "1.2" or no version) and the newer one ("1.3" to "1.8"); any
// other version is not read. Label files are outside input: sizes and
// counts that no real label has are clamped, and a reason is given for
// every file that is refused.
namespace LabelFileReader {

enum class Layout { Older, Newer, Unsupported };
// The one place that decides which versions are read, and how.
Layout layoutForVersion(const std::optional<QString> &version);

// Larger files are refused before they are read into memory.
constexpr qint64 kMaxFileBytes = qint64(512) * 1024 * 1024;
// Element records beyond this many are not read: the label shows the first
// ones and says so (`WdLabel::leftOutElementCount`); in the newer layout
// the others are kept as written and saved back unchanged.
constexpr int kMaxElements = 20000;
// Label sizes (mm) beyond this, negative or not finite are clamped.
constexpr double kMaxLabelSizeMM = 10000.0;

// Reading a file in two halves, so that a large one is read and parsed off
// the window's thread and only the elements are made on it.
using Progress = std::function<void(int percent)>;
struct ParsedFile {
    std::shared_ptr<DzXMLElement> root; // null when the file cannot be used
    int leftOut = 0;                    // records over kMaxElements, kept as written
    QString fileName;                   // without folder and extension
    QString error;                      // why there is no root
    bool cancelled = false;             // the reading was cancelled (no error to show)
};
// Reads and parses the file; makes no label object, so it may run on any
// thread. `progress` gets 0..100 on that thread; once `cancel` is set the
// reading ends soon, with `cancelled`.
ParsedFile parseFile(const QString &path, const Progress &progress = {}, const std::atomic<bool> *cancel = nullptr);
// The label of a parsed file, made on the thread that will use it; null
// with the reason in `error` as `labelWithPath`.
std::unique_ptr<WdLabel> labelWithParsed(const ParsedFile &parsed, QString *error = nullptr);

// Reads the file at `path`; null with the reason in `error` when it cannot
// be read, is not a label file or has a version that is not read.
std::unique_ptr<WdLabel> labelWithPath(const QString &path, QString *error = nullptr);
// The same for file bytes; `fileName` is the file's name without folder and extension.
std::unique_ptr<WdLabel> labelWithData(QByteArray data, const QString &fileName, QString *error = nullptr);
// The same for a parsed file.
std::unique_ptr<WdLabel> labelWithRoot(const DzXMLElement &root, const QString &fileName, QString *error = nullptr);

} // namespace LabelFileReader
