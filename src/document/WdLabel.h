#pragma once

#include "document/DzUndo.h"
#include "document/WdObject.h"

#include <QList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class UndoManager;

// The label document. For now it holds its name and its undo history; the
// label layers come next.
class WdLabel : public WdObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> labelName READ labelName WRITE setLabelName)
    Q_PROPERTY(bool openGroup READ openGroup WRITE setOpenGroup)
public:
    explicit WdLabel(QObject *parent = nullptr);
    ~WdLabel() override;

    const std::optional<QString> &labelName() const { return m_labelName; }
    void setLabelName(const std::optional<QString> &v);

    // Undo state: the history (made on first use), the group being built,
    // the object lists the steps refer to, the explicit-group flag and the
    // block run whenever the history may have changed.
    UndoManager *undoManagerMain();
    DzUndo::ObjectList &dzUndoArr() { return m_dzUndoArr; }
    QList<QVariantMap> &dzUndoArr22() { return m_dzUndoArr22; }
    QList<DzUndo::ObjectList> &saveArray() { return m_saveArray; }
    bool openGroup() const { return m_openGroup; }
    void setOpenGroup(bool v) { m_openGroup = v; }
    const std::function<void()> &didChangedActionBlock() const { return m_didChangedActionBlock; }
    void setDidChangedActionBlock(std::function<void()> block) { m_didChangedActionBlock = std::move(block); }

    bool isKeptAliveByUndo() const override { return false; }

private:
    std::optional<QString> m_labelName;
    std::unique_ptr<UndoManager> m_undoManagerMain;
    DzUndo::ObjectList m_dzUndoArr;
    QList<QVariantMap> m_dzUndoArr22;
    QList<DzUndo::ObjectList> m_saveArray;
    bool m_openGroup = false;
    std::function<void()> m_didChangedActionBlock;
};
