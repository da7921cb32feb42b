/*
 * Builds nested maps from XML with a stack of open elements. parse feeds start, text and end
 * events to a fresh delegate: each start pushes an entry and text fills the top one. Each end pops
 * that entry into its parent's item list or, for the root, into the result.
 */
#include "util/XMLParserDelegate.h"

#include <QXmlStreamReader>

namespace {
constexpr int kXMLParserDelegateMaxDepth = 512;
}

void XMLParserDelegate::didStartElement()
{
    m_stack.append(Open{});
}

void XMLParserDelegate::foundCharacters(const QString &text)
{
    if (m_stack.isEmpty())
        return;
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        m_stack.last().map.insert(QStringLiteral("_content"), trimmed);
}

void XMLParserDelegate::didEndElement()
{
    if (m_stack.isEmpty())
        return;
    // Children are added to their parent when they end; siblings still come
    // in document order.
    Open done = m_stack.takeLast();
    if (!done.items.isEmpty())
        done.map.insert(QStringLiteral("_items"), done.items);
    if (m_stack.isEmpty())
        m_result = done.map;
    else
        m_stack.last().items.append(done.map);
}

QVariantMap XMLParserDelegate::parse(const QByteArray &xml)
{
    XMLParserDelegate delegate;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The check runs before the push, so 512 open elements are allowed and a 513th start
            // abandons the document.
            if (delegate.m_stack.size() >= kXMLParserDelegateMaxDepth)
                return {};
            delegate.didStartElement();
            break;
        case QXmlStreamReader::Characters:
            delegate.foundCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::EndElement:
            delegate.didEndElement();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return {};
    return delegate.resultDict();
}
