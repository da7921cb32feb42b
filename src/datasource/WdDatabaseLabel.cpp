/*
 * Keeps a database label's data-source settings and paging state as properties, each set through
 * setAndNotify under its own key name. Four of them (dataFile, dataSheet, isRepeatRemind,
 * needSave) are registered for observation when the class type is initialised. Callers install two
 * page-change callbacks with didChangedMaxPageHandler and fire them through the run methods.
 * Saving goes through the base class and clears needSave once the save succeeds, provided the
 * label still exists.
 */
#include "datasource/WdDatabaseLabel.h"

#include <QPointer>

WdDatabaseLabel::WdDatabaseLabel(QObject *parent)
    : WdChildrenLabel(parent)
{
}

WdDatabaseLabel::~WdDatabaseLabel() = default;

void WdDatabaseLabel::setDataFile(const std::optional<QString> &v) { setAndNotify(m_dataFile, v, QStringLiteral("dataFile")); }
void WdDatabaseLabel::setDataSheet(int v) { setAndNotify(m_dataSheet, v, QStringLiteral("dataSheet")); }
void WdDatabaseLabel::setIsRepeatRemind(bool v) { setAndNotify(m_isRepeatRemind, v, QStringLiteral("isRepeatRemind")); }
void WdDatabaseLabel::setNeedSave(bool v) { setAndNotify(m_needSave, v, QStringLiteral("needSave")); }
void WdDatabaseLabel::setCurrentPageNumber(int v) { setAndNotify(m_currentPageNumber, v, QStringLiteral("currentPageNumber")); }
void WdDatabaseLabel::setMaxPageNumber(int v) { setAndNotify(m_maxPageNumber, v, QStringLiteral("maxPageNumber")); }
void WdDatabaseLabel::setIsCotainCounterObj(bool v) { setAndNotify(m_isCotainCounterObj, v, QStringLiteral("isCotainCounterObj")); }
void WdDatabaseLabel::setIsCotainAddressObj(bool v) { setAndNotify(m_isCotainAddressObj, v, QStringLiteral("isCotainAddressObj")); }

// Replaces both page callbacks at once. An empty function disables its callback, since the run
// methods test it before calling.
void WdDatabaseLabel::didChangedMaxPageHandler(std::function<void()> maxPageChanged,
                                               std::function<void()> currentPageChanged)
{
    m_didChangedMaxPageBlock = std::move(maxPageChanged);
    m_didChangedCurrentPageBlock = std::move(currentPageChanged);
}

void WdDatabaseLabel::runDidChangedMaxPageBlock() const
{
    if (m_didChangedMaxPageBlock) {
        // Calls a copy, so the callback can call didChangedMaxPageHandler and replace the stored
        // function while it is still running.
        const auto block = m_didChangedMaxPageBlock;
        block();
    }
}

void WdDatabaseLabel::runDidChangedCurrentPageBlock() const
{
    if (m_didChangedCurrentPageBlock) {
        const auto block = m_didChangedCurrentPageBlock;
        block();
    }
}

void WdDatabaseLabel::checkMaxPage() {}

void WdDatabaseLabel::saveInfoToPath(const QString &path, SaveCallBack endCallBack)
{
    // The save finishes through a callback, possibly after this label is gone. The QPointer is
    // then null, so needSave is cleared only on a live label, while endCallBack is still told the
    // result.
    QPointer<WdDatabaseLabel> self(this);
    WdChildrenLabel::saveInfoToPath(path, [self, endCallBack](bool ok, const QString &error) {
        if (ok && self)
            self->setNeedSave(false);
        if (endCallBack)
            endCallBack(ok, error);
    });
}

void WdDatabaseLabel::initClassTypeAndAddObserver()
{
    // Base observers are added first, then the four keys. The page numbers and the isCotain flags
    // are not observed here.
    WdChildrenLabel::initClassTypeAndAddObserver();
    for (const char *key : {"dataFile", "dataSheet", "isRepeatRemind", "needSave"})
        addObserverForKeyPath(QString::fromLatin1(key));
}
