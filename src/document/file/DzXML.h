#pragma once

#include "document/file/DzXMLElement.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <atomic>
#include <functional>

class QXmlStreamReader;

// One parse of XML text into a DzXMLElement tree. Built for untrusted files:
// no document type declarations (so no entity expansion, nothing loaded from
// outside), bounded nesting, and any failure gives a null root.
class DzXML {
public:
    // Deeper nesting is refused: no file this program reads comes near it,
    // and it keeps the recursive walks over the tree bounded.
    static constexpr int kMaxDepth = 256;
    // An element with more attributes is refused before the parser meets
    // it: no file this program reads has more than a few dozen, and the
    // parser compares each attribute with every other.
    static constexpr int kMaxAttributes = 256;

    // Why the last parse gave no root.
    enum class Failure { None, Malformed, TooDeep, TooManyAttributes, Cancelled };
    Failure failure() const { return m_failure; }

    // Element records of a label (children of KVLabel/contents/WdPage/
    // contents, counted over all pages) beyond `limit` are not taken apart:
    // each becomes an element with its name and its text as written
    // (`DzXMLElement::raw`), so memory stays near the file's size. Negative:
    // no limit.
    void setRecordLimit(int limit) { m_recordLimit = limit; }
    // How many records the last parse left raw.
    int rawRecordCount() const { return m_rawRecords; }
    // Called with 0..100 as the parse goes through the text (each percent
    // once), on the parsing thread.
    void setProgress(std::function<void(int percent)> progress) { m_progress = std::move(progress); }
    // Looked at as the parse goes: once set, the parse ends with no root
    // (Failure::Cancelled).
    void setCancel(const std::atomic<bool> *cancel) { m_cancel = cancel; }

    // Reads the whole file and parses it; null when it cannot be read or parsed.
    DzXMLElement::Ptr elementWithPath(const QString &path);
    // Parses the bytes; the root element, or null on any failure.
    DzXMLElement::Ptr elementWithData(QByteArray data);

    // The parse events that build the tree, in document order.
    void parserDidStartElement(const QString &name, QMap<QString, QString> attributes);
    void parserFoundCharacters(const QString &text);
    void parserDidEndElement(const QString &name);

private:
    class RawSource;
    // `length`: the text's length in the parser's offsets, for progress.
    DzXMLElement::Ptr parse(QXmlStreamReader &reader, RawSource *source, qint64 length);
    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }

    // Runs of records cut out of the text before parsing.
    struct Run {
        QString name;
        QByteArray raw;
        int records = 0;
    };
    QList<Run> m_runs;
    int m_recordLimit = -1;
    int m_rawRecords = 0;
    std::function<void(int)> m_progress;
    const std::atomic<bool> *m_cancel = nullptr;
    Failure m_failure = Failure::None;
    DzXMLElement::Ptr m_rootElement;
    DzXMLElement::Ptr m_parentElement;
};
