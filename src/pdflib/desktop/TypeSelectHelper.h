#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <optional>

class QAbstractItemView;
class QKeyEvent;
class SKTypeSelectHelper;

// What a view tells the type-select helper, and how it is told back.
class SKTypeSelectDelegate {
public:
    virtual ~SKTypeSelectDelegate() = default;
    // The texts of all items, in item order.
    virtual QStringList typeSelectHelperSelectionStrings(SKTypeSelectHelper *helper) = 0;
    // The selected item; a negative index or one past the texts means none.
    virtual qsizetype typeSelectHelperCurrentlySelectedIndex(SKTypeSelectHelper *helper) = 0;
    virtual void typeSelectHelperSelectItemAtIndex(SKTypeSelectHelper *helper, qsizetype index) = 0;
    virtual void typeSelectHelperDidFailToFindMatch(SKTypeSelectHelper *, const QString &) {}
    // Show the text typed so far; nothing hides it.
    virtual void typeSelectHelperUpdateSearchString(SKTypeSelectHelper *, const std::optional<QString> &) {}
};

// Type-to-select for a list: the first letters of an item select it, a
// pause ends the search, "/" repeats the last search from the next item and
// Escape cancels. It is an event filter on the widget that has the keyboard
// focus (an item view itself, not its viewport); keys it does not use pass
// on, and hiding the widget ends a search. Main thread only; one helper
// searches at a time.
class SKTypeSelectHelper : public QObject {
    Q_OBJECT
public:
    enum MatchOption {
        PrefixMatch = 0,     // the text begins with what was typed
        WordStartMatch = 1,  // a word of the text begins with it
        WholeTextMatch = 2,  // the whole text, selected after the pause
    };

    explicit SKTypeSelectHelper(MatchOption option = PrefixMatch, QObject *parent = nullptr);
    ~SKTypeSelectHelper() override;

    SKTypeSelectDelegate *delegate() const { return m_delegate; }
    // A different delegate drops the cached texts.
    void setDelegate(SKTypeSelectDelegate *delegate);
    MatchOption matchOption() const { return m_matchOption; }

    // The view's items changed: ask the delegate again on the next search.
    void rebuildTypeSelectSearchCache() { m_searchCache.reset(); }
    const QStringList &searchCache();

    // True when the key was used.
    bool handleEvent(QKeyEvent *event);
    bool isProcessing() const { return m_processing; }
    // What was typed last; kept after the search ends, for "/".
    const QString &searchString() const { return m_searchString; }

    // The pause that ends a search, in milliseconds: twice the system's
    // key-repeat delay, at most 2 seconds (2 seconds when the system does
    // not say).
    int timeoutInterval() const { return m_timeoutInterval; }
    void setTimeoutInterval(int milliseconds) { m_timeoutInterval = milliseconds; }
    static int timeoutForRepeatDelay(std::optional<int> repeatDelayMilliseconds);
    static std::optional<int> systemKeyRepeatDelay();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The pause after typing; the end of a search.
    void typeSelectSearchTimeout();
    void typeSelectCleanTimeout();

private:
    bool isSearchEvent(const QKeyEvent *event) const;
    bool isRepeatEvent(const QKeyEvent *event) const;
    bool isCancelEvent(const QKeyEvent *event) const;
    void searchWithEvent(const QKeyEvent *event);
    void repeatSearch();
    void cancelSearch();
    void searchWithStickyMatch(bool sticky);
    std::optional<qsizetype> indexOfMatchedItemAfterIndex(std::optional<qsizetype> start);
    bool matches(const QString &text) const;
    void updateSearchString(const std::optional<QString> &text);
    void startTimeout(void (SKTypeSelectHelper::*slot)());

    SKTypeSelectDelegate *m_delegate = nullptr;
    MatchOption m_matchOption;
    bool m_processing = false;
    std::optional<QStringList> m_searchCache;
    QString m_searchString;
    QTimer m_timer;
    QMetaObject::Connection m_timerConnection;
    int m_timeoutInterval;
};

// The delegate for an item view: the items' display texts in row order of
// the root, the current row, selecting by making a row current.
class SKItemViewTypeSelect : public QObject, public SKTypeSelectDelegate {
    Q_OBJECT
public:
    // A helper on `view` with a delegate of this class; both live as long as
    // the view. Install after the view has its model: the helper asks for
    // the texts again when that model changes.
    static SKTypeSelectHelper *install(QAbstractItemView *view,
                                       SKTypeSelectHelper::MatchOption option = SKTypeSelectHelper::PrefixMatch);

    QStringList typeSelectHelperSelectionStrings(SKTypeSelectHelper *helper) override;
    qsizetype typeSelectHelperCurrentlySelectedIndex(SKTypeSelectHelper *helper) override;
    void typeSelectHelperSelectItemAtIndex(SKTypeSelectHelper *helper, qsizetype index) override;

private:
    explicit SKItemViewTypeSelect(QAbstractItemView *view);
    QPointer<QAbstractItemView> m_view;
};
