/*
 * Attaches children to parents and looks up attributes, giving nullopt rather than empty text when
 * a key is absent.
 */
#include "document/file/DzXMLElement.h"

void DzXMLElement::appendChild(const Ptr &self, const Ptr &child)
{
    if (!self || !child)
        return;
    child->m_parent = self;
    self->m_children.append(child);
}

std::optional<QString> DzXMLElement::valueForKey(const QString &key) const
{
    auto it = m_property.constFind(key);
    if (it == m_property.constEnd())
        return std::nullopt;
    return *it;
}
