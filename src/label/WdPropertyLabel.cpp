/*
 * Holds the label's observable properties. Each setter stores its value through setAndNotify under
 * its key name, and initClassTypeAndAddObserver registers the label on twelve of those keys.
 * observeValueForKeyPath reacts to size, rotation, orientation and group changes before handing
 * the change to WdFileLabel. The paper info and undo manager are built on first access. The
 * PDF-frame and group-rect passes walk children_(), which at this level is an empty list.
 */
#include "label/WdPropertyLabel.h"

#include "document/FrameBounds.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document/KVPaperInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "document/WDMultiLineColumnInfo.h"
#include "util/StringExt.h"

namespace {

// This name is posted for width, height and isRotate180 changes alike, not only for height.
const QString kDidChangeLabelHeight = QStringLiteral("kDidChangeLabelHeightNotic");

// The block is copied before the call, so the call keeps running even if the block reassigns the
// member it came from.
void run(const WdPropertyLabel::Block &block)
{
    if (block) {
        const WdPropertyLabel::Block copy = block;
        copy();
    }
}

} // namespace

WdPropertyLabel::WdPropertyLabel(QObject *parent)
    : WdFileLabel(parent)
{
    setObjectId(String::UUID());
    m_borderColor = QStringLiteral("#000000");
    // The default border is 3 points, converted to millimetres.
    m_borderWidth = MenuHelper::shared().ToMMFromPoint(3);
}

WdPropertyLabel::~WdPropertyLabel() = default;

void WdPropertyLabel::setIsLocked(bool v) { setAndNotify(m_isLocked, v, QStringLiteral("isLocked")); }
void WdPropertyLabel::setTranLabelHeight(double v) { setAndNotify(m_tranLabelHeight, v, QStringLiteral("tranLabelHeight")); }
void WdPropertyLabel::setTranLabelWidth(double v) { setAndNotify(m_tranLabelWidth, v, QStringLiteral("tranLabelWidth")); }
void WdPropertyLabel::setLabelHeight(double v) { setAndNotify(m_labelHeight, v, QStringLiteral("labelHeight")); }
void WdPropertyLabel::setLabelWidth(double v) { setAndNotify(m_labelWidth, v, QStringLiteral("labelWidth")); }
void WdPropertyLabel::setIsPdfStyle(bool v) { setAndNotify(m_isPdfStyle, v, QStringLiteral("isPdfStyle")); }
void WdPropertyLabel::setLabelName(const std::optional<QString> &v) { setAndNotify(m_labelName, v, QStringLiteral("labelName")); }
void WdPropertyLabel::setPaperName(const std::optional<QString> &v) { setAndNotify(m_paperName, v, QStringLiteral("paperName")); }
void WdPropertyLabel::setSizeName(const std::optional<QString> &v) { setAndNotify(m_sizeName, v, QStringLiteral("sizeName")); }
void WdPropertyLabel::setBorderDisplay(bool v) { setAndNotify(m_borderDisplay, v, QStringLiteral("borderDisplay")); }
void WdPropertyLabel::setIsWindowsLabel(bool v) { setAndNotify(m_isWindowsLabel, v, QStringLiteral("isWindowsLabel")); }
void WdPropertyLabel::setLineType(qint64 v) { setAndNotify(m_lineType, v, QStringLiteral("lineType")); }
void WdPropertyLabel::setGapType(qint64 v) { setAndNotify(m_gapType, v, QStringLiteral("gapType")); }
void WdPropertyLabel::setMultiLineInfo(const std::shared_ptr<WDMultiLineColumnInfo> &v) { setAndNotify(m_multiLineInfo, v, QStringLiteral("multiLineInfo")); }
void WdPropertyLabel::setIsAutoHeight(bool v) { setAndNotify(m_isAutoHeight, v, QStringLiteral("isAutoHeight")); }
void WdPropertyLabel::setBorderWidth(double v) { setAndNotify(m_borderWidth, v, QStringLiteral("borderWidth")); }
void WdPropertyLabel::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
void WdPropertyLabel::setSortArray(const ElementList &v) { setAndNotify(m_sortArray, v, QStringLiteral("sortArray")); }
void WdPropertyLabel::setIsObjMoving(bool v) { setAndNotify(m_isObjMoving, v, QStringLiteral("isObjMoving")); }
void WdPropertyLabel::setMasksToBoundsType(qint64 v) { setAndNotify(m_masksToBoundsType, v, QStringLiteral("masksToBoundsType")); }
void WdPropertyLabel::setIsPrintHorizontal(bool v) { setAndNotify(m_isPrintHorizontal, v, QStringLiteral("isPrintHorizontal")); }
void WdPropertyLabel::setPaperInfo(const std::shared_ptr<KVPaperInfo> &v) { setAndNotify(m_paperInfo, v, QStringLiteral("paperInfo")); }
void WdPropertyLabel::setIsRotate180(bool v) { setAndNotify(m_isRotate180, v, QStringLiteral("isRotate180")); }
void WdPropertyLabel::setIsCustomSize(bool v) { setAndNotify(m_isCustomSize, v, QStringLiteral("isCustomSize")); }
void WdPropertyLabel::setShowDisplayMm(const std::optional<QString> &v) { setAndNotify(m_showDisplayMm, v, QStringLiteral("showDisplayMm")); }
void WdPropertyLabel::setShowDisplayIn(const std::optional<QString> &v) { setAndNotify(m_showDisplayIn, v, QStringLiteral("showDisplayIn")); }
void WdPropertyLabel::setTypeName(const std::optional<QString> &v) { setAndNotify(m_typeName, v, QStringLiteral("typeName")); }
void WdPropertyLabel::setBackground(const std::optional<QString> &v) { setAndNotify(m_background, v, QStringLiteral("background")); }
void WdPropertyLabel::setPaperBackground(const std::optional<QString> &v) { setAndNotify(m_paperBackground, v, QStringLiteral("paperBackground")); }
void WdPropertyLabel::setPaperForeground(const std::optional<QString> &v) { setAndNotify(m_paperForeground, v, QStringLiteral("paperForeground")); }
void WdPropertyLabel::setConsumableInfo(const std::shared_ptr<ConsumableInfo> &v) { setAndNotify(m_consumableInfo, v, QStringLiteral("consumableInfo")); }
void WdPropertyLabel::setGroup(const std::optional<QString> &v) { setAndNotify(m_group, v, QStringLiteral("group")); }

std::shared_ptr<KVPaperInfo> WdPropertyLabel::paperInfo() const
{
    // It is created on the first read, even through a const call, with a blank of 1.5 on the left
    // and the right.
    if (!m_paperInfo) {
        m_paperInfo = std::make_shared<KVPaperInfo>();
        m_paperInfo->setLeftBlank(1.5);
        m_paperInfo->setRightBlank(1.5);
    }
    return m_paperInfo;
}

std::shared_ptr<ConsumableInfo> WdPropertyLabel::consumableInfo() const
{
    // Printing uses the stored colours; the preview shows the roll's.
    if (isPrinting() && !preview())
        return nullptr;
    // Returns null while printing outside the preview.
    return m_consumableInfo;
}

UndoManager *WdPropertyLabel::undoManagerMain()
{
    if (!m_undoManagerMain)
        m_undoManagerMain = std::make_unique<UndoManager>();
    return m_undoManagerMain.get();
}

const WdPropertyLabel::ElementList &WdPropertyLabel::children_() const
{
    // A static empty list, so the returned reference stays valid after the call.
    static const ElementList none;
    return none;
}

void WdPropertyLabel::editLabelWithValue(const QVariant &value, const QString &key)
{
    // In edit mode 2 the change goes through the undo system as one begin/end group, so it can be
    // undone. In every other mode it is set directly with no undo entry.
    if (editMode() == 2) {
        DzUndo::begin();
        DzUndo::addUndoObject(WdObjectRef(this), value, key);
        DzUndo::end();
        return;
    }
    setValueForKey(value, key);
}

void WdPropertyLabel::resetPdfFrame()
{
    // Only the edited label's pages follow its size: a label being read or a
    // render copy keeps the rectangles it holds.
    const WdPropertyLabel *edited = MenuHelper::shared().editLabel();
    if (edited != this)
        return;
    // Horizontal printing swaps width and height, so the frame follows the printed orientation.
    double w = labelWidth(), h = labelHeight();
    if (isPrintHorizontal())
        std::swap(w, h);
    const double p = printX();
    // The model rectangle moves with the drawn one, so a later edit of the
    // element (which brings the drawn one back to the model) keeps the fit.
    for (const auto &e : children_()) {
        if (e && (e->classType() & ClassType::PDF)) {
            // printX insets each PDF element on all four sides; it is used for y as well. For
            // example, a 60 by 40 label with printX 2 gives the rectangle (2, 2, 56, 36).
            const WdRectPtr r = WdRect::rectWithX(p, p, w - 2 * p, h - 2 * p);
            e->setRect(r);
            e->setTranRect(r);
        }
    }
}

void WdPropertyLabel::resetGroupRects()
{
    // An unset group reads as empty text. Each id list from splitGroups collects the children
    // whose group ID it contains, and their rectangles are set together.
    const QString text = m_group.value_or(QString());
    for (const QStringList &ids : splitGroups(text)) {
        ElementList members;
        for (const auto &e : children_()) {
            if (e && e->groupID() && ids.contains(*e->groupID()))
                members.append(e);
        }
        FrameBounds::setGroupRectsOf(members);
    }
}

void WdPropertyLabel::initClassTypeAndAddObserver()
{
    WdFileLabel::initClassTypeAndAddObserver();
    // The Content bit is added to whatever class type the base set.
    setClassType(classType() | ClassType::Content);
    for (const char *key : {"labelName", "labelWidth", "labelHeight", "isLocked", "borderDisplay", "lineType",
                            "borderColor", "sortArray", "borderWidth", "group", "isPrintHorizontal",
                            "isRotate180"})
        addObserverForKeyPath(QString::fromLatin1(key));
}

void WdPropertyLabel::observeValueForKeyPath(const QString &keyPath, QObject *object,
                                             const QVariantMap &change, void *context)
{
    const bool width = keyPath == QLatin1String("labelWidth");
    const bool height = keyPath == QLatin1String("labelHeight");
    if (width) {
        // The tran width is set to follow the model width on every width change.
        setTranLabelWidth(m_labelWidth);
        run(m_willChangedLabelWHBlock);
        NotificationCenter::shared().post(kDidChangeLabelHeight);
    }
    if (height) {
        setTranLabelHeight(m_labelHeight);
        // A width change always runs the will-change block. A height change runs it only when the
        // new tran height is above 10.
        if (m_tranLabelHeight > 10)
            run(m_willChangedLabelWHBlock);
        NotificationCenter::shared().post(kDidChangeLabelHeight);
    }
    if (keyPath == QLatin1String("isRotate180")) {
        run(m_willChangedLabelWHBlock);
        NotificationCenter::shared().post(kDidChangeLabelHeight);
    }
    if (keyPath == QLatin1String("group"))
        resetGroupRects();
    // PDF frames are refitted on width, height and orientation changes. An isRotate180 change does
    // not refit them.
    if (width || height || keyPath == QLatin1String("isPrintHorizontal"))
        resetPdfFrame();
    // WdFileLabel's handler runs after this layer has reacted.
    WdFileLabel::observeValueForKeyPath(keyPath, object, change, context);
}
