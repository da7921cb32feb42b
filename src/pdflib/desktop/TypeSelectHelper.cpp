/*
 * Implements type-to-select for a list. Key presses filtered from a view build up a search string,
 * and each keystroke, or for whole-text matching the pause after typing, finds the next item whose
 * text matches. The delegate supplies the item texts (cached until rebuilt or the delegate
 * changes) and the current index, and it makes the selection. One single-shot timer ends the
 * search: after typing it runs typeSelectSearchTimeout, and after "/" it runs
 * typeSelectCleanTimeout. A file-wide guarded pointer lets only one helper search at a time.
 * SKItemViewTypeSelect::install wires a helper and delegate onto an item view and clears the cache
 * on model changes.
 */
#include "pdflib/desktop/TypeSelectHelper.h"

#include "util/StringExtras.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>

#include <algorithm>

namespace {

// The helper whose search is under way: starting a search ends another's.
QPointer<SKTypeSelectHelper> g_searching;

// During a search, any character except a control character extends it (space, punctuation, "/").
// Starting a search takes only letters, digits and marks, so an idle "/" falls through to the
// repeat test.
bool isSearchCharacter(QChar c, bool processing)
{
    if (processing)
        return c.category() != QChar::Other_Control;
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

// The timeout is read from the system once, at construction.
SKTypeSelectHelper::SKTypeSelectHelper(MatchOption option, QObject *parent)
    : QObject(parent)
    , m_matchOption(option)
    , m_timeoutInterval(timeoutForRepeatDelay(systemKeyRepeatDelay()))
{
    m_timer.setSingleShot(true);
}

SKTypeSelectHelper::~SKTypeSelectHelper()
{
    m_timer.stop();
    // A later search by another helper must not try to end this one through the shared pointer.
    if (g_searching == this)
        g_searching = nullptr;
}

void SKTypeSelectHelper::setDelegate(SKTypeSelectDelegate *delegate)
{
    // Setting the same delegate again keeps the cached texts.
    if (delegate != m_delegate)
        m_searchCache.reset();
    m_delegate = delegate;
}

const QStringList &SKTypeSelectHelper::searchCache()
{
    // With no delegate, an empty list is cached and stays until the cache is reset or a new
    // delegate is set.
    if (!m_searchCache)
        m_searchCache = m_delegate ? m_delegate->typeSelectHelperSelectionStrings(this) : QStringList();
    return *m_searchCache;
}

int SKTypeSelectHelper::timeoutForRepeatDelay(std::optional<int> delay)
{
    // For example, a 660 ms repeat delay gives 1320 ms, 1500 ms is capped to 2000, and an absent
    // or zero delay gives 2000.
    if (!delay || *delay <= 0)
        return 2000;
    return std::min(2 * *delay, 2000);
}

bool SKTypeSelectHelper::eventFilter(QObject *watched, QEvent *event)
{
    // Returning handleEvent's result consumes only the keys the helper used.
    if (event->type() == QEvent::KeyPress)
        return handleEvent(static_cast<QKeyEvent *>(event));
    // The view's window closing ends the search.
    if (event->type() == QEvent::Hide && m_processing)
        typeSelectCleanTimeout();
    return QObject::eventFilter(watched, event);
}

bool SKTypeSelectHelper::handleEvent(QKeyEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Search is tested before repeat, so a "/" typed during a search is appended to the string
    // rather than repeating it.
    if (isSearchEvent(event)) {
        searchWithEvent(event);
        return true;
    }
    if (isRepeatEvent(event)) {
        repeatSearch();
        return true;
    }
    if (isCancelEvent(event)) {
        cancelSearch();
        return true;
    }
    return false;
}

bool SKTypeSelectHelper::isSearchEvent(const QKeyEvent *event) const
{
    // Shift and Alt (option) make characters; Ctrl and Meta make commands.
    const Qt::KeyboardModifiers allowed = Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    // Ctrl or Meta, alone or with allowed modifiers, rejects the key so shortcuts reach the view.
    if (event->modifiers() & ~allowed)
        return false;
    const QString text = event->text();
    // Keys that type nothing, such as arrows, pass on.
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [this](QChar c) { return isSearchCharacter(c, m_processing); });
}

bool SKTypeSelectHelper::isRepeatEvent(const QKeyEvent *event) const
{
    return event->modifiers() == Qt::NoModifier && event->text().startsWith(QLatin1Char('/'));
}

bool SKTypeSelectHelper::isCancelEvent(const QKeyEvent *event) const
{
    // Escape outside a search passes on to the view.
    return m_processing && event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape;
}

void SKTypeSelectHelper::searchWithEvent(const QKeyEvent *event)
{
    const bool wasProcessing = m_processing;
    // A fresh search ends any other helper's search, claims the shared pointer and drops the old
    // string.
    if (!wasProcessing) {
        if (g_searching && g_searching != this)
            g_searching->typeSelectCleanTimeout();
        g_searching = this;
        m_searchString.clear();
    }
    m_searchString += event->text();
    updateSearchString(m_searchString);
    // Each keystroke restarts the pause, so the search ends one interval after the last key.
    startTimeout(&SKTypeSelectHelper::typeSelectSearchTimeout);
    // Continuing keys search sticky, so the current item stays selected while it still matches:
    // with "apple" selected, typing "p" after "a" keeps it even though "apricot" also matches
    // "ap". A new search starts after the current item instead, so pressing "a" again after a
    // pause moves on to the next "a" item.
    if (m_matchOption != WholeTextMatch)
        searchWithStickyMatch(wasProcessing);
    m_processing = true;
}

void SKTypeSelectHelper::repeatSearch()
{
    // Non-sticky: the scan starts after the current item, reusing the string kept from the last
    // search. In WholeTextMatch the current index is not read, so the scan starts at item 0.
    searchWithStickyMatch(false);
    if (!m_searchString.isEmpty())
        updateSearchString(m_searchString);
    startTimeout(&SKTypeSelectHelper::typeSelectCleanTimeout);
    // Not processing, so the next letter starts a new search instead of extending this one.
    m_processing = false;
}

void SKTypeSelectHelper::cancelSearch()
{
    // Escape only ends a search whose pause timer is still running.
    if (m_timer.isActive())
        typeSelectCleanTimeout();
}

void SKTypeSelectHelper::typeSelectSearchTimeout()
{
    // Whole-text matching searches only here, once typing has paused.
    if (m_matchOption == WholeTextMatch)
        searchWithStickyMatch(false);
    typeSelectCleanTimeout();
}

void SKTypeSelectHelper::typeSelectCleanTimeout()
{
    // Hides the shown string but keeps m_searchString for a later "/".
    updateSearchString(std::nullopt);
    m_timer.stop();
    m_processing = false;
    if (g_searching == this)
        g_searching = nullptr;
}

void SKTypeSelectHelper::startTimeout(void (SKTypeSelectHelper::*slot)())
{
    m_timer.stop();
    // The old connection is dropped so that the timer fires only the slot chosen last.
    disconnect(m_timerConnection);
    m_timerConnection = connect(&m_timer, &QTimer::timeout, this, slot);
    m_timer.start(m_timeoutInterval);
}

void SKTypeSelectHelper::updateSearchString(const std::optional<QString> &text)
{
    if (m_delegate)
        m_delegate->typeSelectHelperUpdateSearchString(this, text);
}

void SKTypeSelectHelper::searchWithStickyMatch(bool sticky)
{
    if (m_searchString.isEmpty())
        return;
    const qsizetype count = searchCache().size();
    std::optional<qsizetype> selected;
    if (m_matchOption != WholeTextMatch && m_delegate) {
        const qsizetype index = m_delegate->typeSelectHelperCurrentlySelectedIndex(this);
        // A current index outside the cached texts counts as no selection.
        if (index >= 0 && index < count)
            selected = index;
    }
    std::optional<qsizetype> start = selected;
    // Sticky: test the selected item itself first.
    if (sticky && selected)
        start = *selected == 0 ? count - 1 : *selected - 1;
    const std::optional<qsizetype> match = indexOfMatchedItemAfterIndex(start);
    if (!match) {
        if (m_delegate)
            m_delegate->typeSelectHelperDidFailToFindMatch(this, m_searchString);
    } else if (match != selected && m_delegate) {
        m_delegate->typeSelectHelperSelectItemAtIndex(this, *match);
    }
}

std::optional<qsizetype> SKTypeSelectHelper::indexOfMatchedItemAfterIndex(std::optional<qsizetype> start)
{
    const QStringList &texts = searchCache();
    const qsizetype count = texts.size();
    if (count == 0)
        return std::nullopt;
    // With no start, count-1 makes the first index tested 0.
    const qsizetype last = start.value_or(count - 1);
    // Each item is tested once, wrapping: with 4 items and start 2, the order is 3, 0, 1, 2.
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype index = (last + step) % count;
        if (matches(texts.at(index)))
            return index;
    }
    return std::nullopt;
}

bool SKTypeSelectHelper::matches(const QString &text) const
{
    switch (m_matchOption) {
    case PrefixMatch:
        return text.startsWith(m_searchString, Qt::CaseInsensitive);
    case WordStartMatch:
        // The whole text is searched for a word that begins with the typed string, ignoring case.
        return String::containsStringStartingAtWord(text, m_searchString, String::SearchOption::CaseInsensitive,
                                                    TextRange{0, text.size()});
    case WholeTextMatch:
        return String::isCaseInsensitiveEqual(text, m_searchString);
    }
    return false;
}

namespace {
// A list view shows one model column; other views are read at column 0.
int textColumn(const QAbstractItemView *view)
{
    const auto *list = qobject_cast<const QListView *>(view);
    return list ? list->modelColumn() : 0;
}
} // namespace

SKItemViewTypeSelect::SKItemViewTypeSelect(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
}

SKTypeSelectHelper *SKItemViewTypeSelect::install(QAbstractItemView *view, SKTypeSelectHelper::MatchOption option)
{
    // The delegate is a child of the view and the helper a child of the delegate, so both are
    // deleted with the view.
    auto *delegate = new SKItemViewTypeSelect(view);
    auto *helper = new SKTypeSelectHelper(option, delegate);
    helper->setDelegate(delegate);
    view->installEventFilter(helper);
    const auto rebuild = [helper] { helper->rebuildTypeSelectSearchCache(); };
    // Only the model the view has now is watched; a model set later does not clear the cache.
    const auto watchModel = [helper, rebuild](QAbstractItemModel *model) {
        if (!model)
            return;
        QObject::connect(model, &QAbstractItemModel::modelReset, helper, rebuild);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, helper, rebuild);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, helper, rebuild);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, helper, rebuild);
        // Edited texts change what matches, so data changes also clear the cache.
        QObject::connect(model, &QAbstractItemModel::dataChanged, helper, rebuild);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, helper, rebuild);
    };
    watchModel(view->model());
    return helper;
}

QStringList SKItemViewTypeSelect::typeSelectHelperSelectionStrings(SKTypeSelectHelper *)
{
    QStringList texts;
    if (!m_view || !m_view->model())
        return texts;
    const QAbstractItemModel *model = m_view->model();
    const QModelIndex root = m_view->rootIndex();
    // Only direct children of the root index are listed, so row numbers line up with
    // typeSelectHelperCurrentlySelectedIndex and typeSelectHelperSelectItemAtIndex.
    for (int row = 0, rows = model->rowCount(root); row < rows; ++row)
        texts << model->index(row, textColumn(m_view), root).data(Qt::DisplayRole).toString();
    return texts;
}

qsizetype SKItemViewTypeSelect::typeSelectHelperCurrentlySelectedIndex(SKTypeSelectHelper *)
{
    if (!m_view)
        return -1;
    const QModelIndex current = m_view->currentIndex();
    // A current item under another parent reads as no selection (-1).
    return current.isValid() && current.parent() == m_view->rootIndex() ? current.row() : -1;
}

void SKItemViewTypeSelect::typeSelectHelperSelectItemAtIndex(SKTypeSelectHelper *, qsizetype index)
{
    if (!m_view || !m_view->model())
        return;
    const QModelIndex item = m_view->model()->index(int(index), textColumn(m_view), m_view->rootIndex());
    m_view->setCurrentIndex(item);
    // Makes the row current and scrolls it into view; the selection follows the view's own
    // selection mode.
    m_view->scrollTo(item);
}

// The helper's meta-object code stays in this file's object, not in the
// library's shared one: a program that uses other classes of the library
// does not pull the helper in, nor libX11 with its key-repeat delay.
#include "moc_TypeSelectHelper.cpp"
