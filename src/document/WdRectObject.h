#pragma once

#include "document/WdPrintedObject.h"
#include "document/WdRect.h"
#include "document/WdTableLine.h"

#include <optional>

// Element geometry base: the model rectangle and the working copies the
// canvas moves during a drag, the multi-selection and group boxes, the
// quarter-turn orientation and the free rotation, and the group identifier.
// Rectangles are shared objects: assigning one property from another shares
// the object.
//
// Observed keys: "rect", "tranRect", "orientation", "lineType", "endRotate",
// "tranRotate", "roteDashEndRect". The handler keeps tranRect, the group
// boxes and the rotated outline in line with rect, orientation and rotation
// (also on undo), hands the change to the state layer and runs the moved block.
class WdRectObject : public WdPrintedObject {
    Q_OBJECT
    Q_PROPERTY(float oldOrientation READ oldOrientation WRITE setOldOrientation)
    Q_PROPERTY(float orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(std::shared_ptr<WdRect> tranContainerRect READ tranContainerRect WRITE setTranContainerRect)
    Q_PROPERTY(std::shared_ptr<WdRect> containerRect READ containerRect WRITE setContainerRect)
    Q_PROPERTY(std::shared_ptr<WdRect> relativeRect READ relativeRect WRITE setRelativeRect)
    Q_PROPERTY(std::shared_ptr<WdRect> tranGroupRect READ tranGroupRect WRITE setTranGroupRect)
    Q_PROPERTY(std::shared_ptr<WdRect> groupRect READ groupRect WRITE setGroupRect)
    Q_PROPERTY(std::shared_ptr<WdRect> groupRelativeRect READ groupRelativeRect WRITE setGroupRelativeRect)
    Q_PROPERTY(std::shared_ptr<WdRect> tranRect READ tranRect WRITE setTranRect)
    Q_PROPERTY(std::shared_ptr<WdRect> rect READ rect WRITE setRect)
    Q_PROPERTY(std::shared_ptr<WdRect> roteDashEndRect READ roteDashEndRect WRITE setRoteDashEndRect)
    Q_PROPERTY(std::shared_ptr<WdRect> roteDashTranRect READ roteDashTranRect WRITE setRoteDashTranRect)
    Q_PROPERTY(std::shared_ptr<WdRect> roteDashGroupRelativeRect READ roteDashGroupRelativeRect WRITE setRoteDashGroupRelativeRect)
    Q_PROPERTY(double X READ X WRITE setX)
    Q_PROPERTY(double Y READ Y WRITE setY)
    Q_PROPERTY(float endRotate READ endRotate WRITE setEndRotate)
    Q_PROPERTY(float tranRotate READ tranRotate WRITE setTranRotate)
    Q_PROPERTY(std::optional<QString> groupID READ groupID WRITE setGroupID)
    Q_PROPERTY(std::optional<QString> oldCopyGroupID READ oldCopyGroupID WRITE setOldCopyGroupID)
    Q_PROPERTY(qint64 lineType READ lineType WRITE setLineType)
    Q_PROPERTY(qint64 sortIndex READ sortIndex WRITE setSortIndex)
    Q_PROPERTY(bool isTemplate READ isTemplate WRITE setIsTemplate)
    Q_PROPERTY(int clickIndex READ clickIndex WRITE setClickIndex)
public:
    explicit WdRectObject(QObject *parent = nullptr);
    ~WdRectObject() override;

    // Offset of a newly created element (mm).
    static double createRectOffset() { return 0.0; }
    // Margin between the label edge and a newly created element (mm).
    static double createRectMargin() { return 1.0; }
    // A new group identifier: random + clock + 10000, as decimal text.
    static QString makeGroupID();

    float oldOrientation() const { return m_oldOrientation; }
    void setOldOrientation(float v);
    float orientation() const { return m_orientation; }
    void setOrientation(float v);
    const WdRectPtr &tranContainerRect() const { return m_tranContainerRect; }
    void setTranContainerRect(const WdRectPtr &v);
    const WdRectPtr &containerRect() const { return m_containerRect; }
    void setContainerRect(const WdRectPtr &v);
    const WdRectPtr &relativeRect() const { return m_relativeRect; }
    void setRelativeRect(const WdRectPtr &v);
    const WdRectPtr &tranGroupRect() const { return m_tranGroupRect; }
    void setTranGroupRect(const WdRectPtr &v);
    const WdRectPtr &groupRect() const { return m_groupRect; }
    void setGroupRect(const WdRectPtr &v);
    const WdRectPtr &groupRelativeRect() const { return m_groupRelativeRect; }
    void setGroupRelativeRect(const WdRectPtr &v);
    const WdRectPtr &tranRect() const { return m_tranRect; }
    void setTranRect(const WdRectPtr &v);
    const WdRectPtr &rect() const { return m_rect; }
    void setRect(const WdRectPtr &v);
    const WdRectPtr &roteDashEndRect() const { return m_roteDashEndRect; }
    void setRoteDashEndRect(const WdRectPtr &v);
    const WdRectPtr &roteDashTranRect() const { return m_roteDashTranRect; }
    void setRoteDashTranRect(const WdRectPtr &v);
    const WdRectPtr &roteDashGroupRelativeRect() const { return m_roteDashGroupRelativeRect; }
    void setRoteDashGroupRelativeRect(const WdRectPtr &v);
    // Centre of rect; assigning has no effect.
    double X() const;
    void setX(double) {}
    double Y() const;
    void setY(double) {}
    float endRotate() const { return m_endRotate; }
    void setEndRotate(float v);
    float tranRotate() const { return m_tranRotate; }
    void setTranRotate(float v);
    const std::optional<QString> &groupID() const { return m_groupID; }
    void setGroupID(const std::optional<QString> &v);
    const std::optional<QString> &oldCopyGroupID() const { return m_oldCopyGroupID; }
    void setOldCopyGroupID(const std::optional<QString> &v);
    qint64 lineType() const { return m_lineType; }
    void setLineType(qint64 v);
    qint64 sortIndex() const { return m_sortIndex; }
    void setSortIndex(qint64 v);
    bool isTemplate() const { return m_isTemplate; }
    void setIsTemplate(bool v);
    int clickIndex() const { return m_clickIndex; }
    void setClickIndex(int v);

    // Gives a new element its default size and position; kinds override it.
    virtual void resetRect() {}
    // Minimum size (mm) for resizing; kinds override them.
    virtual double minWidth() const { return 0.0; }
    virtual double minHeight() const { return 0.0; }

    WdRectPtr convertToSuperViewWithRect(const WdRect &r) const;
    WdRectPtr convertToGroupSuperViewWithRect(const WdRect &r) const;
    // Whether the edited label's group text lists this element's identifier
    // (whole identifiers, not parts of them).
    bool isInGroup() const;
    // Whether an element of the edited label's selection is listed in a group.
    bool isSelectedChildrenInGroup() const;
    // The edited label's elements in the last group listing `groupID`, in
    // element order, created or not; empty when none.
    QList<std::shared_ptr<WdRectObject>> getSameGroupObjsBy(const QString &groupID) const;
    WdRectPtr getGroupRect() const { return m_tranGroupRect; }
    // Whether tranRect reaches past the printable size of the element's label.
    bool objIsOverflowCanvas() const;
    // Pulls an element that reaches past the printable area back inside, as one undo step.
    void resetObjInOverflowCanvas();
    // Recomputes the group boxes of this element's group.
    void refreshGroupRects();

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

    // ---- hit testing (WdRectObjectHitTest.cpp) ----
    // Points in label mm; containment is inclusive.
    // Handle codes: 0 left, 1 right, 2 top, 3 bottom, 4 top-left,
    // 5 bottom-left, 6 top-right, 7 bottom-right, 8 data-column button, 9 rotate.
    enum Handle { HandleLeft = 0, HandleRight, HandleTop, HandleBottom, HandleTopLeft, HandleBottomLeft,
                  HandleTopRight, HandleBottomRight, HandleDataColumn, HandleRotate };
    // Whether a created element is hit: its unrotated rectangle grown by 1 mm.
    bool selectedByPoint(QPointF point) const;
    // Which control of the selected element is under the point (code written
    // to `tapPosition`). Brings rect back to tranRect first (except for data
    // cells of a table): the one change a hit test makes.
    bool extendedByPoint(QPointF point, int *tapPosition);
    // Whether dragging a handle to the point keeps the minimum size.
    bool enableDrag(QPointF point, int dragPosition) const;
    // Which grid line of a table is under the point.
    bool extendedTableLineByPoint(QPointF point, WdTableLine *line) const;

protected:
    // The part of an element copy every kind shares: not yet created, not
    // locked, same quarter turn, same container and group rectangles.
    void copyPlacementTo(WdRectObject &copy) const;

private:
    float m_oldOrientation = 0;
    float m_orientation = 0;
    WdRectPtr m_tranContainerRect;
    WdRectPtr m_containerRect;
    WdRectPtr m_relativeRect;
    WdRectPtr m_tranGroupRect;
    WdRectPtr m_groupRect;
    WdRectPtr m_groupRelativeRect;
    WdRectPtr m_tranRect;
    WdRectPtr m_rect;
    WdRectPtr m_roteDashEndRect;
    WdRectPtr m_roteDashTranRect;
    WdRectPtr m_roteDashGroupRelativeRect;
    float m_endRotate = 0;
    float m_tranRotate = 0;
    std::optional<QString> m_groupID;
    std::optional<QString> m_oldCopyGroupID;
    qint64 m_lineType = 0;
    qint64 m_sortIndex = 0;
    bool m_isTemplate = false;
    int m_clickIndex = 0;
};

using WdRectObjectPtr = std::shared_ptr<WdRectObject>;

// The identifiers of each group of a label's group text: ";" between groups,
// "," inside one; empty pieces are skipped.
QList<QStringList> splitGroups(const QString &groupText);
