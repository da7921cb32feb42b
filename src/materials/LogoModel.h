#pragma once

#include "materials/BorderObj.h"

#include <QList>
#include <QString>
#include <memory>

// The item of every picture and border grid: what it shows (imageName),
// its border record for border items, and its grid state. Two items are the
// same item only if they are the same object.
class LogoModel {
public:
    enum class ImageKind {
        WebAddress, // a cloud picture: "https://…" (http only to loopback)
        LocalFile,  // a picture file beside the label: a plain name with "."
        BuiltIn,    // a picture of the program: a plain name without "."
        Refused,    // anything else: other schemes, "/" or ".." in a local name
    };

    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v) { m_isSelected = v; }
    bool isCollected() const { return m_isCollected; }
    void setIsCollected(bool v) { m_isCollected = v; }
    const QString &imageName() const { return m_imageName; }
    void setImageName(const QString &v) { m_imageName = v; }
    const std::shared_ptr<BorderObj> &borderObj() const { return m_borderObj; }
    // Keeps its own copy of the record.
    void setBorderObj(const std::shared_ptr<BorderObj> &v) { m_borderObj = v ? v->copyWithZone() : nullptr; }

    // Marks the item at `row` as the only selected one of the list and returns
    // it; null (and nothing changed) for a row outside the list.
    static std::shared_ptr<LogoModel> selectOnly(const QList<std::shared_ptr<LogoModel>> &list, qsizetype row);

    ImageKind imageKind() const { return imageKindOf(m_imageName); }
    static ImageKind imageKindOf(const QString &name);

private:
    bool m_isSelected = false;
    bool m_isCollected = false;
    QString m_imageName;
    std::shared_ptr<BorderObj> m_borderObj;
};
