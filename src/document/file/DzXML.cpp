#include "document/file/DzXML.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <optional>

DzXMLElement::Ptr DzXML::elementWithPath(const QString &path)
{
    m_failure = Failure::Malformed; // until the bytes are read
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return nullptr;
    return elementWithData(data);
}

namespace {

const QRegularExpression &declaredEncoding()
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    return re;
}

// Whether the parser's character offsets can be followed through the bytes
// themselves: UTF-8 (with or without its mark), declared so or not at all.
bool isUtf8(const QByteArray &data)
{
    const std::optional<QStringConverter::Encoding> byMark = QStringConverter::encodingForData(data, u'<');
    if (byMark)
        return *byMark == QStringConverter::Utf8;
    const QRegularExpressionMatch m = declaredEncoding().match(QString::fromLatin1(data.left(256)));
    return !m.hasMatch() || m.captured(1).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
           || m.captured(1).compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}

// Other encodings as text, so that the offsets point into it. Nothing when
// the declared encoding is not known here (the byte parse reports it).
std::optional<QString> decoded(const QByteArray &data)
{
    if (const auto byMark = QStringConverter::encodingForData(data, u'<')) {
        QStringDecoder decoder(*byMark, QStringDecoder::Flag::Stateless);
        return QString(decoder.decode(data));
    }
    const QRegularExpressionMatch m = declaredEncoding().match(QString::fromLatin1(data.left(256)));
    QStringDecoder named(m.hasMatch() ? m.captured(1).toLatin1().constData() : "UTF-8");
    if (!named.isValid())
        return std::nullopt;
    QString text = named.decode(data);
    if (named.hasError())
        return std::nullopt;
    return text;
}

// Start tags looked at before the parser reads them: Failure::TooManyAttributes
// as soon as one has more attributes than the limit (counted by their "="
// outside quoted values). Text between tags holds no "<", nor does an
// attribute value; comments, CDATA sections, processing instructions and
// declarations are stepped over. What cannot be followed is left to the
// parser. One pass, looking at the cancel now and then.
qsizetype xmlFind(QByteArrayView v, char c, qsizetype from)
{
    return v.indexOf(c, from);
}
qsizetype xmlFind(QStringView v, char c, qsizetype from)
{
    return v.indexOf(QLatin1Char(c), from);
}
qsizetype xmlFind(QByteArrayView v, const char *text, qsizetype from)
{
    return v.indexOf(QByteArrayView(text), from);
}
qsizetype xmlFind(QStringView v, const char *text, qsizetype from)
{
    return v.indexOf(QLatin1StringView(text), from);
}
bool xmlStartsAt(QByteArrayView v, qsizetype at, const char *text)
{
    return v.sliced(at).startsWith(QByteArrayView(text));
}
bool xmlStartsAt(QStringView v, qsizetype at, const char *text)
{
    return v.sliced(at).startsWith(QLatin1StringView(text));
}
char16_t xmlUnit(QByteArrayView v, qsizetype at)
{
    return uchar(v[at]);
}
char16_t xmlUnit(QStringView v, qsizetype at)
{
    return v[at].unicode();
}

template <class View>
DzXML::Failure scanStartTags(View text, const std::atomic<bool> *cancel)
{
    constexpr qsizetype kLookEvery = qsizetype(1) << 20;
    const auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    const qsizetype n = text.size();
    qsizetype look = 0;
    for (qsizetype i = 0; i < n;) {
        if (i >= look) {
            if (cancelled())
                return DzXML::Failure::Cancelled;
            look = i + kLookEvery;
        }
        i = xmlFind(text, '<', i);
        if (i < 0)
            break;
        qsizetype end;
        if (xmlStartsAt(text, i, "<!--")) {
            end = xmlFind(text, "-->", i + 4);
        } else if (xmlStartsAt(text, i, "<![CDATA[")) {
            end = xmlFind(text, "]]>", i + 9);
        } else if (xmlStartsAt(text, i, "<?")) {
            end = xmlFind(text, "?>", i + 2);
        } else if (xmlStartsAt(text, i, "<!") || xmlStartsAt(text, i, "</")) {
            end = xmlFind(text, '>', i + 1);
        } else {
            int attributes = 0;
            char16_t quote = 0;
            end = -1;
            for (qsizetype j = i + 1; j < n; ++j) {
                const char16_t c = xmlUnit(text, j);
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == u'"' || c == u'\'') {
                    quote = c;
                } else if (c == u'>') {
                    end = j;
                    break;
                } else if (c == u'=' && ++attributes > DzXML::kMaxAttributes) {
                    return DzXML::Failure::TooManyAttributes;
                }
                if (j >= look) {
                    if (cancelled())
                        return DzXML::Failure::Cancelled;
                    look = j + kLookEvery;
                }
            }
        }
        if (end < 0)
            break;
        i = end + 1;
    }
    return DzXML::Failure::None;
}

// The element records past the limit, found by a plain walk over the
// bytes (the XML parser reads only a few megabytes a second): each run of
// such records in one record list, as written. The walk follows tags,
// comments, CDATA sections and processing instructions and checks that
// every end tag closes the element it belongs to; anything else it cannot
// follow (a document type, a tag left open) gives no runs, and the parser
// reads the file whole and judges it.
struct RawRun {
    qsizetype from = 0;
    qsizetype to = 0;
    int records = 0;
    QByteArray name; // of its first record
};

std::optional<QList<RawRun>> findRawRuns(const QByteArray &bytes, int limit, const std::atomic<bool> *cancel)
{
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    QList<QByteArrayView> open;
    QList<RawRun> runs;
    bool inRun = false; // the last record of the current list went into a run
    int records = 0;
    static const QByteArrayView kPath[] = {"KVLabel", "contents", "WdPage", "contents"};
    auto onRecordList = [&] {
        if (open.size() != 4)
            return false;
        for (int k = 0; k < 4; ++k)
            if (open.at(k) != kPath[k])
                return false;
        return true;
    };
    auto skipPast = [&](qsizetype from, QByteArrayView end) -> qsizetype {
        const qsizetype at = QByteArrayView(d + from, n - from).indexOf(end);
        return at < 0 ? -1 : from + at + end.size();
    };
    auto nameAt = [&](qsizetype from) {
        qsizetype e = from;
        while (e < n && d[e] != '>' && d[e] != '/' && !QChar::isSpace(uchar(d[e])))
            ++e;
        return QByteArrayView(d + from, e - from);
    };
    qsizetype i = 0;
    int steps = 0;
    while (i < n) {
        if ((++steps & 0xFFFF) == 0 && cancel && cancel->load(std::memory_order_relaxed))
            return std::nullopt; // the parse that follows ends at once
        const void *lt = std::memchr(d + i, '<', size_t(n - i));
        if (!lt)
            break;
        i = static_cast<const char *>(lt) - d;
        const QByteArrayView rest(d + i, n - i);
        if (rest.startsWith("<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = skipPast(i + 2, "?>");
        } else if (rest.startsWith("<!")) {
            return std::nullopt;
        } else if (rest.startsWith("</")) {
            const QByteArrayView name = nameAt(i + 2);
            const qsizetype close = skipPast(i + 2, ">");
            if (name.isEmpty() || open.isEmpty() || open.last() != name || close < 0)
                return std::nullopt;
            open.removeLast();
            if (inRun && open.size() == 4)
                runs.last().to = close; // an over-the-limit record ended
            else if (open.size() < 4)
                inRun = false;
            i = close;
        } else {
            const QByteArrayView name = nameAt(i + 1);
            qsizetype j = i + 1;
            char quote = 0;
            while (j < n && (quote || d[j] != '>')) {
                if (quote && d[j] == quote)
                    quote = 0;
                else if (!quote && (d[j] == '"' || d[j] == '\''))
                    quote = d[j];
                ++j;
            }
            if (name.isEmpty() || j >= n)
                return std::nullopt;
            const bool empty = d[j - 1] == '/';
            if (onRecordList()) {
                if (++records > limit) {
                    if (!inRun)
                        runs.append(RawRun{i, i, 0, name.toByteArray()});
                    inRun = true;
                    ++runs.last().records;
                    if (empty)
                        runs.last().to = j + 1;
                } else {
                    inRun = false;
                }
            }
            if (!empty)
                open.append(name);
            if (open.size() > DzXML::kMaxDepth)
                return std::nullopt;
            i = j + 1;
        }
        if (i < 0)
            return std::nullopt;
    }
    if (!open.isEmpty())
        return std::nullopt;
    return runs;
}

// Stands in the parsed text for a run cut out of it.
const QString kRunMark = QStringLiteral("_tabrino-raw-records");

} // namespace

// The document as written, with the parser's character offsets (UTF-16
// units of the decoded text) turned into positions in it. Offsets are asked
// for in increasing order, so UTF-8 bytes are walked once.
class DzXML::RawSource {
public:
    explicit RawSource(const QByteArray *bytes) : m_bytes(bytes) {}
    explicit RawSource(const QString *text) : m_text(text) {}

    qsizetype position(qint64 offset)
    {
        if (m_text)
            return qsizetype(std::min<qint64>(offset, m_text->size()));
        const char *d = m_bytes->constData();
        const qsizetype n = m_bytes->size();
        while (m_unit < offset && m_byte < n) {
            const uchar b = uchar(d[m_byte]);
            const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
            m_byte += length;
            m_unit += length == 4 ? 2 : 1;
        }
        return std::min(m_byte, n);
    }
    // The last "<" before a position ("<" cannot stand in an attribute value).
    qsizetype tagStartBefore(qsizetype position) const
    {
        return m_text ? m_text->lastIndexOf(u'<', position - 1) : m_bytes->lastIndexOf('<', position - 1);
    }
    QByteArray slice(qsizetype from, qsizetype to) const
    {
        if (from < 0 || to <= from)
            return {};
        return m_text ? QStringView(*m_text).sliced(from, to - from).toUtf8() : m_bytes->mid(from, to - from);
    }

private:
    const QByteArray *m_bytes = nullptr;
    const QString *m_text = nullptr;
    qsizetype m_byte = 0;
    qint64 m_unit = 0;
};

DzXMLElement::Ptr DzXML::elementWithData(QByteArray data)
{
    m_rawRecords = 0;
    m_failure = Failure::None;
    // Other encodings are looked at and parsed as text, so that offsets
    // point into it; a declared encoding not known here is left to the
    // byte parse, which reports it.
    std::optional<QString> text;
    if (!isUtf8(data))
        text = decoded(data);
    const Failure scanned = text ? scanStartTags(QStringView(*text), m_cancel)
                                 : scanStartTags(QByteArrayView(data), m_cancel);
    if (scanned != Failure::None) {
        m_failure = scanned;
        return nullptr;
    }
    if (m_recordLimit >= 0 && text) {
        data = QByteArray(); // the text alone from here on (the caller may hand its bytes over)
        QXmlStreamReader reader(*text);
        RawSource source(&*text);
        return parse(reader, &source, text->size());
    }
    text.reset();
    if (m_recordLimit >= 0) {
        if (const std::optional<QList<RawRun>> runs = findRawRuns(data, m_recordLimit, m_cancel); runs && !runs->isEmpty()) {
            // The parser gets the document without the runs, a mark in the
            // place of each; the runs are kept as written.
            QByteArray cut;
            m_runs.clear();
            qsizetype from = 0;
            for (qsizetype k = 0; k < runs->size(); ++k) {
                const RawRun &run = runs->at(k);
                cut.append(data.constData() + from, run.from - from);
                cut.append("<" + kRunMark.toLatin1() + " n=\"" + QByteArray::number(m_runs.size()) + "\"/>");
                QByteArray raw;
                if (k + 1 == runs->size()) {
                    // The last run is most of a large file: its bytes are
                    // taken over in place rather than copied.
                    cut.append(data.constData() + run.to, data.size() - run.to);
                    raw = std::move(data);
                    raw.truncate(run.to);
                    raw.remove(0, run.from);
                } else {
                    raw = data.mid(run.from, run.to - run.from);
                }
                m_runs.append(Run{QString::fromUtf8(run.name), std::move(raw), run.records});
                from = run.to;
            }
            data = QByteArray();
            QXmlStreamReader reader(cut);
            RawSource source(&cut);
            DzXMLElement::Ptr root = parse(reader, &source, cut.size());
            m_runs.clear();
            return root;
        }
    }
    QXmlStreamReader reader(data);
    if (m_recordLimit < 0)
        return parse(reader, nullptr, data.size());
    RawSource source(&data);
    return parse(reader, &source, data.size());
}

DzXMLElement::Ptr DzXML::parse(QXmlStreamReader &reader, RawSource *source, qint64 length)
{
    m_rootElement.reset();
    m_parentElement.reset();
    int reported = -1;
    const auto report = [&] {
        if (!m_progress || length <= 0)
            return;
        const int percent = int(std::min<qint64>(reader.characterOffset(), length) * 100 / length);
        if (percent != reported) {
            reported = percent;
            m_progress(percent);
        }
    };
    int steps = 0;

    reader.setNamespaceProcessing(false); // names keep their prefixes as written
    // The open elements' names down to a page's record list.
    static const QString kPath[] = {QStringLiteral("KVLabel"), QStringLiteral("contents"), QStringLiteral("WdPage"),
                                    QStringLiteral("contents")};
    constexpr int kPathDepth = 4;
    int onPath = 0; // how many of the open elements follow the path
    DzXMLElement::Ptr rawBlock;
    qsizetype rawStart = 0;
    qsizetype rawEnd = 0;
    auto flushRaw = [&] {
        if (!rawBlock)
            return;
        rawBlock->setRaw(source->slice(rawStart, rawEnd));
        rawBlock.reset();
    };
    int records = 0;
    int nextRun = 0;
    int depth = 0;
    bool failed = false;
    bool tooDeep = false;
    while (!reader.atEnd() && !failed) {
        if ((++steps & 0x3FF) == 0) {
            report();
            if (cancelled()) {
                m_failure = Failure::Cancelled;
                failed = true;
                break;
            }
        }
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > kMaxDepth) {
                tooDeep = true;
                failed = true;
                break;
            }
            const QString name = reader.qualifiedName().toString();
            if (onPath == depth - 1 && depth <= kPathDepth && name == kPath[depth - 1])
                onPath = depth;
            if (onPath == kPathDepth && depth == kPathDepth + 1 && name == kRunMark) {
                const int at = reader.attributes().value(QLatin1String("n")).toInt();
                if (at == nextRun && at < m_runs.size()) {
                    // A run cut out before parsing goes in here, as written.
                    ++nextRun;
                    reader.skipCurrentElement();
                    --depth;
                    flushRaw();
                    auto block = std::make_shared<DzXMLElement>(m_runs.at(at).name);
                    block->setRaw(m_runs.at(at).raw);
                    m_rawRecords += m_runs.at(at).records;
                    if (m_parentElement)
                        DzXMLElement::appendChild(m_parentElement, block);
                    break;
                }
            }
            if (onPath == kPathDepth && depth == kPathDepth + 1 && source && m_recordLimit >= 0
                && records++ >= m_recordLimit) {
                // Over the limit: kept as written, never taken apart; records
                // that follow each other share one piece of text. The start
                // tag's "<" is the last one before the tag's end ("<" cannot
                // stand in an attribute value).
                const qsizetype tagStart = source->tagStartBefore(source->position(reader.characterOffset()));
                reader.skipCurrentElement();
                --depth;
                if (reader.hasError())
                    break;
                if (!rawBlock) {
                    rawBlock = std::make_shared<DzXMLElement>(name);
                    rawStart = tagStart;
                    if (m_parentElement)
                        DzXMLElement::appendChild(m_parentElement, rawBlock);
                }
                rawEnd = source->position(reader.characterOffset());
                ++m_rawRecords;
                break;
            }
            flushRaw();
            QMap<QString, QString> attributes;
            for (const QXmlStreamAttribute &a : reader.attributes())
                attributes.insert(a.qualifiedName().toString(), a.value().toString());
            parserDidStartElement(name, std::move(attributes));
            break;
        }
        case QXmlStreamReader::EndElement:
            flushRaw();
            if (onPath == depth)
                --onPath;
            --depth;
            parserDidEndElement(reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::Characters:
            // The content of CDATA sections is not taken.
            if (!reader.isCDATA())
                parserFoundCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::DTD:
            // Label files never carry one; refusing it keeps entity expansion out.
            failed = true;
            break;
        default:
            break;
        }
    }
    flushRaw();
    report();
    DzXMLElement::Ptr root = std::move(m_rootElement);
    m_rootElement.reset();
    m_parentElement.reset();
    if (failed || reader.hasError()) {
        // A partly built tree is dropped.
        if (m_failure == Failure::None)
            m_failure = tooDeep ? Failure::TooDeep : Failure::Malformed;
        return nullptr;
    }
    return root;
}

void DzXML::parserDidStartElement(const QString &name, QMap<QString, QString> attributes)
{
    auto element = std::make_shared<DzXMLElement>(name);
    element->setProperty(std::move(attributes));
    if (!m_rootElement)
        m_rootElement = element;
    else if (m_parentElement)
        DzXMLElement::appendChild(m_parentElement, element);
    m_parentElement = element;
}

void DzXML::parserFoundCharacters(const QString &text)
{
    if (text.isEmpty() || !m_parentElement)
        return;
    std::optional<QString> &current = m_parentElement->text();
    if (current && !current->isEmpty())
        current->append(text);
    else
        current = text;
}

void DzXML::parserDidEndElement(const QString &)
{
    if (m_parentElement)
        m_parentElement = m_parentElement->parent();
}
