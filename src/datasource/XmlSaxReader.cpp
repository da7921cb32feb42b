/*
 * Drives a libxml2 SAX2 push parser. The constructor builds the handler table and the parser
 * context; feed passes data chunk by chunk, finish ends the document and reports the first error,
 * and parse does both over one buffer. The static Callbacks find the reader through the context
 * and forward element starts, element ends and text to startElement, endElement and characters.
 * Once abort or a parse error sets m_failed, the callbacks forward nothing more and later feeds
 * return false at once. A document type declaration or an entity declaration aborts the parse.
 */
#include "datasource/XmlSaxReader.h"

#include "util/DzLanguage.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <vector>

struct XmlSaxReader::Callbacks {
    // This works because the constructor stores this in the context's _private field and makes the
    // context itself the handlers' user data.
    static XmlSaxReader *reader(void *ctx)
    {
        auto *parser = static_cast<xmlParserCtxtPtr>(ctx);
        return static_cast<XmlSaxReader *>(parser->_private);
    }

    static void start(void *ctx, const xmlChar *localname, const xmlChar *, const xmlChar *, int, const xmlChar **,
                      int nbAttributes, int, const xmlChar **attributes)
    {
        XmlSaxReader *self = reader(ctx);
        if (self->m_failed)
            return;
        // Five pointers per attribute: local name, prefix, URI, value start, value end.
        thread_local std::vector<Attribute> list;
        list.clear();
        for (int i = 0; i < nbAttributes; ++i) {
            const xmlChar **a = attributes + 5 * i;
            list.push_back(Attribute{std::string_view(reinterpret_cast<const char *>(a[0])),
                                     std::string_view(reinterpret_cast<const char *>(a[3]), size_t(a[4] - a[3]))});
        }
        self->startElement(std::string_view(reinterpret_cast<const char *>(localname)), list.data(), int(list.size()));
    }

    static void end(void *ctx, const xmlChar *localname, const xmlChar *, const xmlChar *)
    {
        XmlSaxReader *self = reader(ctx);
        if (!self->m_failed)
            self->endElement(std::string_view(reinterpret_cast<const char *>(localname)));
    }

    // Character data and CDATA both arrive here, possibly split over several calls.
    static void text(void *ctx, const xmlChar *ch, int len)
    {
        XmlSaxReader *self = reader(ctx);
        if (!self->m_failed)
            self->characters(reinterpret_cast<const char *>(ch), len);
    }

    static void internalSubset(void *ctx, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        reader(ctx)->abort(DzLanguage::stringForKey(QStringLiteral("部件含有文档类型声明")));
    }

    static void entityDecl(void *ctx, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *)
    {
        reader(ctx)->abort(DzLanguage::stringForKey(QStringLiteral("部件声明了实体")));
    }

    // Silences libxml's error output. Failures are found from xmlParseChunk's result and the
    // wellFormed flag instead.
    static void structuredError(void *, xmlErrorPtr) {}
};

XmlSaxReader::XmlSaxReader()
{
    // xmlInitParser runs once per process, when the first reader is built.
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    Q_UNUSED(initialised);
    xmlSAXHandler sax{};
    // The SAX2 marker makes libxml call the namespace-aware element handlers set below.
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = Callbacks::start;
    sax.endElementNs = Callbacks::end;
    sax.characters = Callbacks::text;
    sax.cdataBlock = Callbacks::text;
    sax.internalSubset = Callbacks::internalSubset;
    sax.entityDecl = Callbacks::entityDecl;
    sax.serror = Callbacks::structuredError;
    xmlParserCtxtPtr ctx = xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, nullptr);
    if (ctx) {
        xmlCtxtUseOptions(ctx, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        ctx->_private = this;
        // The handlers find the reader through the parser context.
        ctx->userData = ctx;
    }
    // A null context is still stored; feed then reports an out-of-memory error.
    m_context = ctx;
}

XmlSaxReader::~XmlSaxReader()
{
    if (m_context)
        xmlFreeParserCtxt(static_cast<xmlParserCtxtPtr>(m_context));
}

void XmlSaxReader::abort(const QString &reason)
{
    // Only the first reason is kept.
    if (m_failed)
        return;
    m_failed = true;
    m_error = reason;
    if (m_context)
        xmlStopParser(static_cast<xmlParserCtxtPtr>(m_context));
}

bool XmlSaxReader::feed(const char *data, int size)
{
    if (!m_context) {
        m_failed = true;
        m_error = DzLanguage::stringForKey(QStringLiteral("内存不足"));
    }
    if (m_failed)
        return false;
    auto *ctx = static_cast<xmlParserCtxtPtr>(m_context);
    // A reason already set by a callback's abort wins over the generic not-well-formed error.
    if (xmlParseChunk(ctx, data, size, 0) != 0 && !m_failed) {
        m_failed = true;
        m_error = DzLanguage::stringForKey(QStringLiteral("部件不是格式正确的 XML"));
    }
    return !m_failed;
}

bool XmlSaxReader::finish(QString *error)
{
    if (!m_failed && m_context) {
        auto *ctx = static_cast<xmlParserCtxtPtr>(m_context);
        // The terminating call makes the parser finish the document. wellFormed is checked as well
        // as the return value.
        if ((xmlParseChunk(ctx, nullptr, 0, 1) != 0 || !ctx->wellFormed) && !m_failed) {
            m_failed = true;
            m_error = DzLanguage::stringForKey(QStringLiteral("部件不是格式正确的 XML"));
        }
    }
    if (m_failed && error)
        *error = m_error;
    return !m_failed;
}

bool XmlSaxReader::parse(const char *data, qsizetype size, QString *error)
{
    constexpr qsizetype kChunk = 1 << 20;
    for (qsizetype at = 0; at < size; at += kChunk) {
        // 1 MiB chunks keep each size within int. Empty input goes straight to finish.
        if (!feed(data + at, int(std::min(kChunk, size - at))))
            break;
    }
    return finish(error);
}

// Linear search where the first match wins; a missing attribute gives an empty view.
std::string_view XmlSaxReader::attribute(const Attribute *attributes, int count, std::string_view localName)
{
    for (int i = 0; i < count; ++i) {
        if (attributes[i].localName == localName)
            return attributes[i].value;
    }
    return {};
}
