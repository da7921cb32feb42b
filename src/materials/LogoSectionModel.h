#pragma once

#include "materials/LogoModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class MaterialGroup;

// One section of the clip-art library: a built-in category, filled when its
// title is set to the category's name in the interface language, or a
// cloud material group.
class LogoSectionModel {
public:
    struct Category {
        const char *key; // the title's text key
        QStringList names;
    };

    const QString &title() const { return m_title; }
    // Fills the section with fresh items when the title names a category
    // (first match in table order); any other title leaves the items alone.
    void setTitle(const QString &title);
    // The group's name as it is, and one item per picture of the group.
    void setUpSectionArrayWith(MaterialGroup &group);

    const QList<std::shared_ptr<LogoModel>> &sectionArr() const { return m_sectionArr; }
    void setSectionArr(const QList<std::shared_ptr<LogoModel>> &v) { m_sectionArr = v; }
    bool expand() const { return m_expand; }
    void setExpand(bool v) { m_expand = v; }
    qint64 row() const { return m_row; }
    void setRow(qint64 v) { m_row = v; }

    // The nine titles in the order they are compared; the ninth takes the
    // first twenty pictures of the weather list.
    static const QList<Category> &catalogue();
    // Keys of the eight built-in sections, in display order.
    static QStringList builtInKeys();
    // Eight built-in sections, then one per cloud material group held by
    // the material service.
    static QList<std::shared_ptr<LogoSectionModel>> clipArtSectionList();
    // The resource path of a built-in picture, or empty when it has none.
    static QString clipArtPath(const QString &name);

private:
    QString m_title;
    QList<std::shared_ptr<LogoModel>> m_sectionArr;
    bool m_expand = false;
    qint64 m_row = 0;
};
