#pragma once

#include "document/WdRectObject.h"
#include "materials/BorderPoint.h"

#include <QList>
#include <memory>
#include <optional>

class DzXMLElement;
class WdPropertyLabel;

// The decorative border element: border artwork from the material library
// drawn into the element's rectangle from up to eight cut pieces of one
// picture. A border attached to the label edge covers the whole label, is
// locked, and follows the label's size and direction.
//
// Observed keys (besides the bases'): "scale", "type", "isAttachLabelEdge".
class WdBorderObject : public WdRectObject {
    Q_OBJECT
    Q_PROPERTY(double scale READ scale WRITE setScale)
    Q_PROPERTY(qint64 type READ type WRITE setType)
    Q_PROPERTY(std::optional<QString> item READ item WRITE setItem)
    Q_PROPERTY(std::optional<QString> content READ content WRITE setContent)
    Q_PROPERTY(std::optional<QString> categoryName READ categoryName WRITE setCategoryName)
    Q_PROPERTY(bool isFavorite READ isFavorite WRITE setIsFavorite)
    Q_PROPERTY(bool isAttachLabelEdge READ isAttachLabelEdge WRITE setIsAttachLabelEdge)
    Q_PROPERTY(QList<std::shared_ptr<BorderPoint>> borderPoints READ borderPoints WRITE setBorderPoints)
    Q_PROPERTY(double oldX READ oldX WRITE setOldX)
    Q_PROPERTY(double oldY READ oldY WRITE setOldY)
    Q_PROPERTY(double oldW READ oldW WRITE setOldW)
    Q_PROPERTY(double oldH READ oldH WRITE setOldH)
public:
    using BorderPoints = QList<std::shared_ptr<BorderPoint>>;

    // Every property starts at zero, NO or unset.
    explicit WdBorderObject(QObject *parent = nullptr);
    ~WdBorderObject() override;

    // Scale at which the artwork is drawn.
    double scale() const { return m_scale; }
    void setScale(double v);
    // Frame type code of the artwork.
    qint64 type() const { return m_type; }
    void setType(qint64 v);
    // Address of the artwork picture in the material library.
    const std::optional<QString> &item() const { return m_item; }
    void setItem(const std::optional<QString> &v);
    // The artwork picture as Base64 PNG text, or "NULL" when it could not be had.
    const std::optional<QString> &content() const { return m_content; }
    void setContent(const std::optional<QString> &v);
    const std::optional<QString> &categoryName() const { return m_categoryName; }
    void setCategoryName(const std::optional<QString> &v);
    bool isFavorite() const { return m_isFavorite; }
    void setIsFavorite(bool v);
    bool isAttachLabelEdge() const { return m_isAttachLabelEdge; }
    void setIsAttachLabelEdge(bool v);
    // The cut rectangles; copies share the points.
    const BorderPoints &borderPoints() const { return m_borderPoints; }
    void setBorderPoints(const BorderPoints &v);
    // The rectangle before the border was attached to the label edge (memory only).
    double oldX() const { return m_oldX; }
    void setOldX(double v);
    double oldY() const { return m_oldY; }
    void setOldY(double v);
    double oldW() const { return m_oldW; }
    void setOldW(double v);
    double oldH() const { return m_oldH; }
    void setOldH(double v);

    // A 65 mm square at the printable origin, smaller on small labels.
    void resetRect() override;

    // A copy 1 mm right and down (where it stays printable), without groupID.
    std::shared_ptr<WdBorderObject> copy() const;

    // The "ImgBorder" record with one "BorderClipInfo" per cut rectangle; a
    // quarter-turned border stores its unturned box.
    std::shared_ptr<Records::Record> info() const override;
    // Reads an "ImgBorder" element of a label file into a new element.
    static std::shared_ptr<WdBorderObject> initWithElement(const DzXMLElement &element);
    static std::shared_ptr<WdBorderObject> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                           const QString &version);

    // ---- attachment to the label edge (the element's label, else the edited one) ----

    // Remembers the rectangle, covers the whole label (as it prints), locks
    // and attaches, as one undo step; posts "SLAddBorderObjNotic".
    void attachLabelEdge();
    // Unlocks and detaches, as one undo step; a border that still covers the
    // whole label gets back the rectangle it had before, any other keeps its own.
    void detachLabelEdge();
    // An attached border takes the label's drawn size again (after the
    // label's length or direction changed); nothing for a free border.
    void fitLabelEdge();
    // An attached border takes the label's new direction (one undo step when
    // it differs) and its drawn size.
    void followLabelDirection(float direction);

    void initClassTypeAndAddObserver() override;

    static const QStringList &observedKeys();

private:
    void readElement(const DzXMLElement &element);
    const WdPropertyLabel *edgeLabel() const;

    double m_scale = 0;
    qint64 m_type = 0;
    std::optional<QString> m_item;
    std::optional<QString> m_content;
    std::optional<QString> m_categoryName;
    bool m_isFavorite = false;
    bool m_isAttachLabelEdge = false;
    BorderPoints m_borderPoints;
    double m_oldX = 0;
    double m_oldY = 0;
    double m_oldW = 0;
    double m_oldH = 0;
};

using WdBorderObjectPtr = std::shared_ptr<WdBorderObject>;
