#include "document/file/DzXML.h"

#include <QFile>
#include <QXmlStreamReader>

DzXMLElement::Ptr DzXML::elementWithPath(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return nullptr;
    return elementWithData(data);
}

DzXMLElement::Ptr DzXML::elementWithData(const QByteArray &data)
{
    m_rootElement.reset();
    m_parentElement.reset();

    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false); // names keep their prefixes as written
    int depth = 0;
    bool failed = false;
    while (!reader.atEnd() && !failed) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > kMaxDepth) {
                failed = true;
                break;
            }
            QMap<QString, QString> attributes;
            for (const QXmlStreamAttribute &a : reader.attributes())
                attributes.insert(a.qualifiedName().toString(), a.value().toString());
            parserDidStartElement(reader.qualifiedName().toString(), std::move(attributes));
            break;
        }
        case QXmlStreamReader::EndElement:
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
    DzXMLElement::Ptr root = std::move(m_rootElement);
    m_rootElement.reset();
    m_parentElement.reset();
    if (failed || reader.hasError())
        return nullptr; // a partly built tree is dropped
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
