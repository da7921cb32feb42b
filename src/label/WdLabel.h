#pragma once

#include "document/file/Record.h"
#include "label/WdDrawLabel.h"

#include <QList>
#include <memory>

class DzXMLElement;
class SerialQueue;

// The label document: creation of new labels and the first change handler
// of every observed key of the label.
class WdLabel : public WdDrawLabel {
    Q_OBJECT
public:
    explicit WdLabel(QObject *parent = nullptr);
    ~WdLabel() override;

    // A new empty label (sizes in mm; paper kind see GapType). Its set-up
    // runs last, so none of these assignments runs a change handler.
    static std::unique_ptr<WdLabel> initWithName(const QString &name, const QString &sizeName, double width,
                                                 double height, qint64 masksToBoundsType, qint64 gapType,
                                                 bool isPrintHorizontal);

    void initClassTypeAndAddObserver() override;
    // Redraws (or recomputes the record count for "dataSheet", or takes over
    // the layer order for "sortArray"), runs the label-changed block, then
    // hands the change to the layers below.
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;
    // Labels keep their blocks.
    void clean() override {}

    // ---- label file (defined with the file format in document/file/) ----
    // The root record of the label file (the page and element records in it).
    std::shared_ptr<Records::Record> info() const override;
    // The document text of the label file: the root record, then the data
    // table and contacts blocks; without the PDF page list.
    QString infoText() const;
    // The PDF page list text with the root's closing line, handed to the
    // block once on the main thread.
    void getPdfListInfo(std::function<void(const QString &)> block) override;
    // info(), unless a writer was installed for the label layers.
    std::optional<QString> documentText() const override;
    // The records taken now, their text made later.
    TextMaker documentTextMaker() const override;
    // Takes every write (unless a document writer is set). The records are
    // taken here; a text of up to kLargeSaveChars is written before this
    // returns, a longer one (or one with element records kept unread, a file
    // of hundreds of megabytes) is built and written on a queue of the
    // label's, with progress: the window never waits for its text.
    bool writeTextElsewhere(const QString &path, const SaveCallBack &endCallBack) override;
    static constexpr qsizetype kLargeSaveChars = qsizetype(4) << 20;
    // Reads a label file; null when it cannot be read, is not a label file
    // or has a version this program does not read (the reason in `error`).
    static std::unique_ptr<WdLabel> initWithPath(const QString &path, QString *error = nullptr);
    // An independent label made through the label's own file text (for
    // rendering on another thread); null when the text does not read back.
    std::unique_ptr<WdLabel> copyThroughText() const;
    // The same in two halves: the records are taken now, on the label's
    // thread (costing the built elements, never the file's length), and the
    // maker writes and reads them back on any thread, once.
    using CopyMaker = std::function<std::unique_ptr<WdLabel>()>;
    CopyMaker textCopyMaker() const;
    // The black-mark gap height the label's file carries (whole mm, 0 none).
    // Kept per label, so one file's value never reaches another label.
    int gapHeight() const { return m_gapHeight; }
    void setGapHeight(int v) { m_gapHeight = v; }
    // Element records of kinds this program does not read, kept as read and
    // written back unchanged so that saving loses nothing. `position` is the
    // number of the label's own records read before it: of `readElements`,
    // the elements in the order the file lists them. A kept record is written
    // after the nearest of those still in the label, wherever it stands now.
    using KeptRecord = Records::KeptRecord;
    const QList<KeptRecord> &keptElementRecords() const { return m_keptElementRecords; }
    const QList<std::weak_ptr<WdRectObject>> &readElements() const { return m_readElements; }
    void setKeptElementRecords(QList<KeptRecord> records, QList<std::weak_ptr<WdRectObject>> readElements = {})
    {
        m_keptElementRecords = std::move(records);
        m_readElements = std::move(readElements);
    }

    // Element records the reader left out (over its limit), and whether
    // they are kept to be written back (else a save may not replace the file).
    int leftOutElementCount() const { return m_leftOutElements; }
    bool leftOutElementsKept() const { return m_leftOutKept; }
    void setLeftOutElements(int count, bool kept)
    {
        m_leftOutElements = count;
        m_leftOutKept = kept;
    }

protected:
    std::function<QString(const QString &)> pdfPieceFilter() const override;

private:
    int m_gapHeight = 0;
    std::shared_ptr<SerialQueue> m_largeSaveQueue;
    QList<KeptRecord> m_keptElementRecords;
    QList<std::weak_ptr<WdRectObject>> m_readElements;
    int m_leftOutElements = 0;
    bool m_leftOutKept = true;
};
