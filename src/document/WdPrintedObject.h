#pragma once

#include "document/WdObject.h"

#include <QPointer>
#include <functional>

class WdLabel;
Q_MOC_INCLUDE("label/WdLabel.h")

// Element state base: the owning label (weak), whether the element exists
// on the label, selection and locking, and the life-cycle blocks through
// which the label and the layer outline follow it.
//
// Observed keys: "isCreated", "isSelected", "isLocked", "isGroupSingleSelected".
// Every change except of isSelected runs the changed blocks; isCreated also
// runs the created or destroyed blocks and updates the edited label's counter
// and address bookkeeping.
class WdPrintedObject : public WdObject {
    Q_OBJECT
    Q_PROPERTY(bool needChangeLabel READ needChangeLabel WRITE setNeedChangeLabel)
    Q_PROPERTY(WdLabel *label READ label WRITE setLabel)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setIsLocked)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected)
    Q_PROPERTY(bool isCreated READ isCreated WRITE setIsCreated)
    Q_PROPERTY(bool isGroupSingleSelected READ isGroupSingleSelected WRITE setIsGroupSingleSelected)
    Q_PROPERTY(float fgGradientValue READ fgGradientValue WRITE setFgGradientValue)
    Q_PROPERTY(float bgGradientValue READ bgGradientValue WRITE setBgGradientValue)
public:
    using Block = std::function<void()>;

    // A new element: objectId is the creation time, not created, no label.
    explicit WdPrintedObject(QObject *parent = nullptr);
    ~WdPrintedObject() override;

    bool needChangeLabel() const { return m_needChangeLabel; }
    void setNeedChangeLabel(bool v);
    // The label that adopted the element; null once the label is gone.
    WdLabel *label() const;
    void setLabel(WdLabel *label);
    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool v);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v);
    bool isCreated() const { return m_isCreated; }
    void setIsCreated(bool v);
    bool isGroupSingleSelected() const { return m_isGroupSingleSelected; }
    void setIsGroupSingleSelected(bool v);
    float fgGradientValue() const { return m_fgGradientValue; }
    void setFgGradientValue(float v);
    float bgGradientValue() const { return m_bgGradientValue; }
    void setBgGradientValue(float v);

    void didCreatedHandler(Block created, Block destroyed, Block moved, Block changed);
    void didOutlineCreatedHandler(Block created, Block changed, Block destroyed);

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

protected:
    // Run by the geometry layer after each change it handles.
    void runMovedBlock() const;

private:
    // Runs a copy of the block, if any.
    static void run(const Block &block);
    void updateCounterAndAddressBookkeeping();

    bool m_needChangeLabel = true;
    QPointer<QObject> m_label;
    bool m_isLocked = false;
    bool m_isSelected = false;
    bool m_isCreated = false;
    bool m_isGroupSingleSelected = false;
    float m_fgGradientValue = 1.0f;
    float m_bgGradientValue = 1.0f;

    Block m_createdBlock;
    Block m_destroyedBlock;
    Block m_movedBlock;
    Block m_changedBlock;
    Block m_outlineCreatedBlock;
    Block m_outlineChangedBlock;
    Block m_outlineDestroyedBlock;
};

using WdPrintedObjectPtr = std::shared_ptr<WdPrintedObject>;
