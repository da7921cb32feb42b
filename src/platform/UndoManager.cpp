#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <iterator>

// Closes the implicit groups of every history when the user event that opened
// them is over. Installed once on the application object.
class UndoEventHook : public QObject {
public:
    explicit UndoEventHook(QObject *app)
        : QObject(app)
    {
    }

    static UndoEventHook *instance()
    {
        static QPointer<UndoEventHook> hook;
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread())
            return nullptr;
        if (!hook || hook->parent() != app) {
            hook = new UndoEventHook(app);
            app->installEventFilter(hook);
        }
        return hook;
    }

    static std::vector<UndoManager *> &watched()
    {
        static std::vector<UndoManager *> list;
        return list;
    }

    void closeAll()
    {
        m_closerPending = false;
        // endEvent() leaves the list, so walk a copy.
        const std::vector<UndoManager *> open = watched();
        for (UndoManager *m : open) {
            auto &w = watched();
            if (std::find(w.begin(), w.end(), m) != w.end())
                m->endEvent();
        }
    }

    // A queued call runs once the current event and everything it sent
    // synchronously are done.
    void postCloser()
    {
        if (m_closerPending)
            return;
        m_closerPending = true;
        QMetaObject::invokeMethod(this, [this] { closeAll(); }, Qt::QueuedConnection);
    }

protected:
    // Input from the window system arrives as spontaneous events, each one a
    // new user event, delivered from the event loop and never from inside
    // another handler: what was registered before it belongs to an earlier event.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->spontaneous() && !watched().empty())
            closeAll();
        return false;
    }

private:
    bool m_closerPending = false;
};

UndoManager::UndoManager() = default;

UndoManager::~UndoManager()
{
    unwatchEventEnd();
}

void UndoManager::setLevelsOfUndo(int levels)
{
    m_levels = std::max(0, levels);
    if (m_levels > 0 && int(m_undoStack.size()) > m_levels)
        m_undoStack.erase(m_undoStack.begin(), m_undoStack.end() - m_levels);
    if (m_levels > 0 && int(m_redoStack.size()) > m_levels)
        m_redoStack.erase(m_redoStack.begin(), m_redoStack.end() - m_levels);
}

void UndoManager::beginUndoGrouping()
{
    if (m_state != State::Idle)
        return; // everything an undo registers is one step anyway
    if (m_depth == 0 && m_groupsByEvent) {
        m_depth = 1;
        m_implicit = true;
        watchEventEnd();
    }
    ++m_depth;
}

void UndoManager::endUndoGrouping()
{
    if (m_state != State::Idle || m_depth == 0)
        return;
    --m_depth;
    if (m_depth == 0)
        closeTopLevel();
    else if (m_depth == 1 && m_implicit)
        watchEventEnd(); // the event may already be over
}

void UndoManager::registerUndo(Action action, const QString &actionName)
{
    if (!action)
        return;
    if (m_state != State::Idle) {
        m_collect.push_back(std::move(action));
        return;
    }
    m_redoStack.clear();
    if (m_depth == 0) {
        if (!m_groupsByEvent) {
            // No grouping asked for: each registration is its own step.
            Step step;
            step.actions.push_back(std::move(action));
            step.name = actionName;
            step.mergeKey = m_mergeKey;
            pushNewStep(std::move(step));
            return;
        }
        m_depth = 1;
        m_implicit = true;
        watchEventEnd();
    }
    if (m_open.actions.empty())
        m_open.mergeKey = m_mergeKey;
    else if (m_open.mergeKey != m_mergeKey)
        m_open.mergeKey.clear(); // a step of mixed origins never merges
    m_open.actions.push_back(std::move(action));
    if (!actionName.isEmpty())
        m_open.name = actionName;
}

void UndoManager::endEvent()
{
    if (m_depth == 1 && m_implicit)
        closeTopLevel();
}

bool UndoManager::canUndo() const
{
    return !m_undoStack.empty() || (m_depth > 0 && !m_open.actions.empty());
}

bool UndoManager::canRedo() const
{
    return !m_redoStack.empty();
}

void UndoManager::undo()
{
    if (m_state != State::Idle)
        return;
    if (m_depth == 1 && m_implicit)
        closeTopLevel();
    else if (m_depth > 0)
        return; // an explicit group is still being built
    if (m_undoStack.empty())
        return;
    m_topTakesMerge = false;
    run(m_undoStack, m_redoStack, State::Undoing);
}

void UndoManager::redo()
{
    if (m_state != State::Idle)
        return;
    if (m_depth == 1 && m_implicit)
        closeTopLevel();
    else if (m_depth > 0)
        return;
    if (m_redoStack.empty())
        return;
    m_topTakesMerge = false;
    run(m_redoStack, m_undoStack, State::Redoing);
}

void UndoManager::removeAllActions()
{
    m_undoStack.clear();
    m_redoStack.clear();
    m_open = Step();
    m_depth = 0;
    m_implicit = false;
    m_topTakesMerge = false;
    unwatchEventEnd();
}

void UndoManager::closeTopLevel()
{
    m_depth = 0;
    m_implicit = false;
    unwatchEventEnd();
    Step step = std::move(m_open);
    m_open = Step();
    if (!step.actions.empty())
        pushNewStep(std::move(step));
}

void UndoManager::pushNewStep(Step step)
{
    if (m_topTakesMerge && !step.mergeKey.isEmpty() && !m_undoStack.empty()
        && m_undoStack.back().mergeKey == step.mergeKey) {
        // Undo runs a step's actions backwards: the later edit first.
        auto &actions = m_undoStack.back().actions;
        actions.insert(actions.end(), std::make_move_iterator(step.actions.begin()),
                       std::make_move_iterator(step.actions.end()));
        return;
    }
    m_topTakesMerge = !step.mergeKey.isEmpty();
    pushStep(m_undoStack, std::move(step));
}

void UndoManager::pushStep(std::vector<Step> &stack, Step step)
{
    stack.push_back(std::move(step));
    if (m_levels > 0 && int(stack.size()) > m_levels)
        stack.erase(stack.begin());
}

void UndoManager::run(std::vector<Step> &from, std::vector<Step> &to, State state)
{
    Step step = std::move(from.back());
    from.pop_back();
    m_state = state;
    m_collect.clear();
    for (auto it = step.actions.rbegin(); it != step.actions.rend(); ++it)
        (*it)();
    m_state = State::Idle;
    if (!m_collect.empty()) {
        Step inverse;
        inverse.actions = std::move(m_collect);
        inverse.name = step.name;
        pushStep(to, std::move(inverse));
    }
    m_collect.clear();
}

void UndoManager::watchEventEnd()
{
    UndoEventHook *hook = UndoEventHook::instance();
    if (!hook)
        return; // no event loop: endEvent() closes by hand
    auto &w = UndoEventHook::watched();
    if (std::find(w.begin(), w.end(), this) == w.end())
        w.push_back(this);
    hook->postCloser();
}

void UndoManager::unwatchEventEnd()
{
    auto &w = UndoEventHook::watched();
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}
