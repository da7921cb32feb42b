#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>

// One parsed XML element: its name as written, its attributes, its character
// data (absent when it received none) and its children in document order.
// An element owns its children and only refers to its parent.
class DzXMLElement {
public:
    using Ptr = std::shared_ptr<DzXMLElement>;

    DzXMLElement() = default;
    explicit DzXMLElement(QString name) : m_name(std::move(name)) {}

    // The enclosing element; null for the root (or once the root is gone).
    Ptr parent() const { return m_parent.lock(); }
    void setParent(const Ptr &parent) { m_parent = parent; }

    const QList<Ptr> &children() const { return m_children; }
    // Calls read(name, text) for each child, in document order.
    template <typename Read>
    void forEachChild(Read &&read) const
    {
        for (const Ptr &child : m_children)
            if (child)
                read(child->name(), child->text());
    }
    QList<Ptr> &children() { return m_children; }
    void setChildren(QList<Ptr> children) { m_children = std::move(children); }
    // Appends a child and makes `self` its parent.
    static void appendChild(const Ptr &self, const Ptr &child);

    const QMap<QString, QString> &property() const { return m_property; }
    void setProperty(QMap<QString, QString> attributes) { m_property = std::move(attributes); }

    const std::optional<QString> &text() const { return m_text; }
    std::optional<QString> &text() { return m_text; }
    void setText(std::optional<QString> text) { m_text = std::move(text); }

    const QString &name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    // Element records the parser did not take apart (over the record
    // limit), one after the other: their text exactly as it stands in the
    // file, as UTF-8. Empty for an ordinary element.
    const QByteArray &raw() const { return m_raw; }
    void setRaw(QByteArray raw) { m_raw = std::move(raw); }

    // The attribute of that name, or nullopt.
    std::optional<QString> valueForKey(const QString &key) const;

private:
    std::weak_ptr<DzXMLElement> m_parent;
    QList<Ptr> m_children;
    QMap<QString, QString> m_property;
    std::optional<QString> m_text;
    QString m_name;
    QByteArray m_raw;
};
