#pragma once

#include "document/DzUndo.h"
#include "label/WdFileLabel.h"

#include <QList>
#include <QRectF>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class ConsumableInfo;
class KVPaperInfo;
class UndoManager;
class WDMultiLineColumnInfo;
class WdRectObject;

// The label's own properties: name, size, paper kind and orientation,
// border, paper colours, sheet layout, groups, layer order, the undo state
// and the hooks through which the canvas follows size changes. Lengths in
// mm; colours "#rrggbb". Adds the label's class-type bit 0x8.
//
// Observed keys: "labelName", "labelWidth", "labelHeight", "isLocked",
// "borderDisplay", "lineType", "borderColor", "sortArray", "borderWidth",
// "group", "isPrintHorizontal", "isRotate180". Size changes keep the laid-out
// size in step and post "kDidChangeLabelHeightNotic"; a group change
// recomputes the group boxes; size and print direction re-fit PDF pages.
class WdPropertyLabel : public WdFileLabel {
    Q_OBJECT
    Q_PROPERTY(bool isLocked READ isLocked WRITE setIsLocked)
    Q_PROPERTY(double tranLabelHeight READ tranLabelHeight WRITE setTranLabelHeight)
    Q_PROPERTY(double tranLabelWidth READ tranLabelWidth WRITE setTranLabelWidth)
    Q_PROPERTY(double labelHeight READ labelHeight WRITE setLabelHeight)
    Q_PROPERTY(double labelWidth READ labelWidth WRITE setLabelWidth)
    Q_PROPERTY(bool isPdfStyle READ isPdfStyle WRITE setIsPdfStyle)
    Q_PROPERTY(double trueLabelHeight READ trueLabelHeight)
    Q_PROPERTY(double trueLabelWidth READ trueLabelWidth)
    Q_PROPERTY(std::optional<QString> labelName READ labelName WRITE setLabelName)
    Q_PROPERTY(std::optional<QString> paperName READ paperName WRITE setPaperName)
    Q_PROPERTY(std::optional<QString> sizeName READ sizeName WRITE setSizeName)
    Q_PROPERTY(bool borderDisplay READ borderDisplay WRITE setBorderDisplay)
    Q_PROPERTY(bool isWindowsLabel READ isWindowsLabel WRITE setIsWindowsLabel)
    Q_PROPERTY(qint64 lineType READ lineType WRITE setLineType)
    Q_PROPERTY(qint64 gapType READ gapType WRITE setGapType)
    Q_PROPERTY(std::shared_ptr<WDMultiLineColumnInfo> multiLineInfo READ multiLineInfo WRITE setMultiLineInfo)
    Q_PROPERTY(bool isAutoHeight READ isAutoHeight WRITE setIsAutoHeight)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QList<std::shared_ptr<WdRectObject>> sortArray READ sortArray WRITE setSortArray)
    Q_PROPERTY(bool isObjMoving READ isObjMoving WRITE setIsObjMoving)
    Q_PROPERTY(qint64 masksToBoundsType READ masksToBoundsType WRITE setMasksToBoundsType)
    Q_PROPERTY(bool isPrintHorizontal READ isPrintHorizontal WRITE setIsPrintHorizontal)
    Q_PROPERTY(std::shared_ptr<KVPaperInfo> paperInfo READ paperInfo WRITE setPaperInfo)
    Q_PROPERTY(bool isRotate180 READ isRotate180 WRITE setIsRotate180)
    Q_PROPERTY(bool isCustomSize READ isCustomSize WRITE setIsCustomSize)
    Q_PROPERTY(std::optional<QString> showDisplayMm READ showDisplayMm WRITE setShowDisplayMm)
    Q_PROPERTY(std::optional<QString> showDisplayIn READ showDisplayIn WRITE setShowDisplayIn)
    Q_PROPERTY(std::optional<QString> typeName READ typeName WRITE setTypeName)
    Q_PROPERTY(std::optional<QString> background READ background WRITE setBackground)
    Q_PROPERTY(std::optional<QString> paperBackground READ paperBackground WRITE setPaperBackground)
    Q_PROPERTY(std::optional<QString> paperForeground READ paperForeground WRITE setPaperForeground)
    Q_PROPERTY(bool openGroup READ openGroup WRITE setOpenGroup)
    Q_PROPERTY(std::shared_ptr<ConsumableInfo> consumableInfo READ consumableInfo WRITE setConsumableInfo)
    Q_PROPERTY(std::optional<QString> group READ group WRITE setGroup)
public:
    using Block = std::function<void()>;
    using ElementList = QList<std::shared_ptr<WdRectObject>>;

    // Paper kinds (gapType).
    enum GapType { GapPaper = 0, ContinuousPaper = 1, SheetLayout = 2, BlackMarkPaper = 3 };

    // A new identifier, border colour "#000000", border width 3 points in mm,
    // an empty layer order.
    explicit WdPropertyLabel(QObject *parent = nullptr);
    ~WdPropertyLabel() override;

    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool v);
    double tranLabelHeight() const { return m_tranLabelHeight; }
    void setTranLabelHeight(double v);
    double tranLabelWidth() const { return m_tranLabelWidth; }
    void setTranLabelWidth(double v);
    double labelHeight() const { return m_labelHeight; }
    void setLabelHeight(double v);
    double labelWidth() const { return m_labelWidth; }
    void setLabelWidth(double v);
    bool isPdfStyle() const { return m_isPdfStyle; }
    void setIsPdfStyle(bool v);
    // The laid-out size as printed: swapped when printing horizontally.
    double trueLabelHeight() const { return m_isPrintHorizontal ? m_tranLabelWidth : m_tranLabelHeight; }
    double trueLabelWidth() const { return m_isPrintHorizontal ? m_tranLabelHeight : m_tranLabelWidth; }
    const std::optional<QString> &labelName() const { return m_labelName; }
    void setLabelName(const std::optional<QString> &v);
    const std::optional<QString> &paperName() const { return m_paperName; }
    void setPaperName(const std::optional<QString> &v);
    const std::optional<QString> &sizeName() const { return m_sizeName; }
    void setSizeName(const std::optional<QString> &v);
    bool borderDisplay() const { return m_borderDisplay; }
    void setBorderDisplay(bool v);
    bool isWindowsLabel() const { return m_isWindowsLabel; }
    void setIsWindowsLabel(bool v);
    qint64 lineType() const { return m_lineType; }
    void setLineType(qint64 v);
    qint64 gapType() const { return m_gapType; }
    void setGapType(qint64 v);
    const std::shared_ptr<WDMultiLineColumnInfo> &multiLineInfo() const { return m_multiLineInfo; }
    void setMultiLineInfo(const std::shared_ptr<WDMultiLineColumnInfo> &v);
    bool isAutoHeight() const { return m_isAutoHeight; }
    void setIsAutoHeight(bool v);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double v);
    const std::optional<QString> &borderColor() const { return m_borderColor; }
    void setBorderColor(const std::optional<QString> &v);
    const ElementList &sortArray() const { return m_sortArray; }
    void setSortArray(const ElementList &v);
    bool isObjMoving() const { return m_isObjMoving; }
    void setIsObjMoving(bool v);
    qint64 masksToBoundsType() const { return m_masksToBoundsType; }
    void setMasksToBoundsType(qint64 v);
    bool isPrintHorizontal() const { return m_isPrintHorizontal; }
    void setIsPrintHorizontal(bool v);
    // Made on first read, with both blanks 1.5 mm.
    std::shared_ptr<KVPaperInfo> paperInfo() const;
    void setPaperInfo(const std::shared_ptr<KVPaperInfo> &v);
    bool isRotate180() const { return m_isRotate180; }
    void setIsRotate180(bool v);
    bool isCustomSize() const { return m_isCustomSize; }
    void setIsCustomSize(bool v);
    const std::optional<QString> &showDisplayMm() const { return m_showDisplayMm; }
    void setShowDisplayMm(const std::optional<QString> &v);
    const std::optional<QString> &showDisplayIn() const { return m_showDisplayIn; }
    void setShowDisplayIn(const std::optional<QString> &v);
    const std::optional<QString> &typeName() const { return m_typeName; }
    void setTypeName(const std::optional<QString> &v);
    const std::optional<QString> &background() const { return m_background; }
    void setBackground(const std::optional<QString> &v);
    const std::optional<QString> &paperBackground() const { return m_paperBackground; }
    void setPaperBackground(const std::optional<QString> &v);
    const std::optional<QString> &paperForeground() const { return m_paperForeground; }
    void setPaperForeground(const std::optional<QString> &v);
    // The label roll last reported by the printer; none while printing (not previewing).
    std::shared_ptr<ConsumableInfo> consumableInfo() const;
    void setConsumableInfo(const std::shared_ptr<ConsumableInfo> &v);
    const std::optional<QString> &group() const { return m_group; }
    void setGroup(const std::optional<QString> &v);

    // Size hooks of the canvas editor.
    const Block &didChangedLabelWHBlock() const { return m_didChangedLabelWHBlock; }
    void didChangedLabelWHHandler(Block block) { m_didChangedLabelWHBlock = std::move(block); }
    const Block &willChangedLabelWHBlock() const { return m_willChangedLabelWHBlock; }
    void willChangedLabelWHHandler(Block block) { m_willChangedLabelWHBlock = std::move(block); }
    const Block &didChangeLabelDocumentWHBlock() const { return m_didChangeLabelDocumentWHBlock; }
    void setDidChangeLabelDocumentWHBlock(Block block) { m_didChangeLabelDocumentWHBlock = std::move(block); }

    // Undo state (see DzUndo): the history, made on first use; the group
    // being built; the object lists the steps refer to; the explicit-group
    // flag; the block run whenever the history may have changed.
    UndoManager *undoManagerMain();
    DzUndo::ObjectList &dzUndoArr() { return m_dzUndoArr; }
    QList<QVariantMap> &dzUndoArr22() { return m_dzUndoArr22; }
    QList<DzUndo::ObjectList> &saveArray() { return m_saveArray; }
    bool openGroup() const { return m_openGroup; }
    void setOpenGroup(bool v) { m_openGroup = v; }
    const Block &didChangedActionBlock() const { return m_didChangedActionBlock; }
    void setDidChangedActionBlock(Block block) { m_didChangedActionBlock = std::move(block); }

    // Answers of this layer that the drawing and canvas layers override.
    virtual int editMode() const { return 0; }
    virtual bool isMultiple() const { return false; }
    virtual QRectF getChildRect() const { return QRectF(); }
    // The element list; the canvas layer holds it.
    virtual const ElementList &children_() const;

    // The printable area (mm).
    double printX() const { return 1; }
    double printY() const { return 1; }
    double printWidth() const { return trueLabelWidth() - 2; }
    double printHeight() const { return trueLabelHeight() - 2; }

    // In the editing canvas (edit mode 2) one undo step; otherwise a plain set.
    void editLabelWithValue(const QVariant &value, const QString &key);
    // Fits the PDF page elements of the edited label to its printable area.
    void resetPdfFrame();
    // Recomputes the group boxes of every group of the group text.
    void resetGroupRects();

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

private:
    bool m_isLocked = false;
    double m_tranLabelHeight = 0;
    double m_tranLabelWidth = 0;
    double m_labelHeight = 0;
    double m_labelWidth = 0;
    bool m_isPdfStyle = false;
    std::optional<QString> m_labelName;
    std::optional<QString> m_paperName;
    std::optional<QString> m_sizeName;
    bool m_borderDisplay = false;
    bool m_isWindowsLabel = false;
    qint64 m_lineType = 0;
    qint64 m_gapType = 0;
    std::shared_ptr<WDMultiLineColumnInfo> m_multiLineInfo;
    bool m_isAutoHeight = false;
    double m_borderWidth = 0;
    std::optional<QString> m_borderColor;
    ElementList m_sortArray;
    bool m_isObjMoving = false;
    qint64 m_masksToBoundsType = 0;
    bool m_isPrintHorizontal = false;
    mutable std::shared_ptr<KVPaperInfo> m_paperInfo;
    bool m_isRotate180 = false;
    bool m_isCustomSize = false;
    std::optional<QString> m_showDisplayMm;
    std::optional<QString> m_showDisplayIn;
    std::optional<QString> m_typeName;
    std::optional<QString> m_background;
    std::optional<QString> m_paperBackground;
    std::optional<QString> m_paperForeground;
    Block m_didChangedLabelWHBlock;
    Block m_willChangedLabelWHBlock;
    Block m_didChangeLabelDocumentWHBlock;
    std::unique_ptr<UndoManager> m_undoManagerMain;
    DzUndo::ObjectList m_dzUndoArr;
    QList<QVariantMap> m_dzUndoArr22;
    QList<DzUndo::ObjectList> m_saveArray;
    bool m_openGroup = false;
    Block m_didChangedActionBlock;
    std::shared_ptr<ConsumableInfo> m_consumableInfo;
    std::optional<QString> m_group;
};
