#pragma once

#include "label/WdDatabaseLabel.h"

#include <QPointer>
#include <QVariant>

class WdTime;

class QNetworkAccessManager;
class WdBorderObject;

// The label's element handling: selection commands, the element factory,
// adopting elements, deleting the selection (as one undo step that clears
// isCreated; deleted elements stay in the list for undo), and the live
// date/time refresh, which is driven by events only: there is no clock.
class WdHandleChildLabel : public WdDatabaseLabel {
    Q_OBJECT
    Q_PROPERTY(bool needRefreshTime READ needRefreshTime)
public:
    explicit WdHandleChildLabel(QObject *parent = nullptr);
    ~WdHandleChildLabel() override;

    // ---- selection ----
    // Posts "DidRevicedSelectChildNotification" for an element not yet
    // selected, then selects it.
    void selectChild(const std::shared_ptr<WdRectObject> &element);
    // Appends the element to the selection unless it is there, then asks
    // for a redraw and the changed block (with `editContent`).
    void selectChild(const std::shared_ptr<WdRectObject> &element, bool editContent);
    // Selects each element in turn as selectChild(element) does.
    void selectChildren(const ElementList &elements);
    // Selects the index-th created element (deleted ones are not counted).
    void selectChildAtIndex(quint64 index);
    void deselectChild(WdRectObject *element);
    // Empties the selection, clears every element's selection marks and the
    // tables' cell selections; posts "SLDeselectAllChildrenNotic". No redraw.
    void deselectAllChildren();
    void deselectAllChildrenAndRedraw();
    // Takes the locked elements out of the selection, silently.
    void deselectLockChildren();

    // An element's box moved: a redraw and the rulers told the selection's
    // box ("SLDidMovedObjectNotic").
    void elementMoved();
    // While one lasts, element moves and changes are answered once, when
    // the last one ends, with the selection as it is then: pasting or
    // nudging thousands of elements does not measure the selection, nor
    // tell the document page, once per element.
    class MovesHeld {
    public:
        explicit MovesHeld(WdHandleChildLabel &label);
        ~MovesHeld();
        MovesHeld(const MovesHeld &) = delete;
        MovesHeld &operator=(const MovesHeld &) = delete;

    private:
        QPointer<WdHandleChildLabel> m_label;
    };

    // The label-changed block, run after a change the document page must show.
    void didChangedLabelHandler(std::function<void(bool)> block) { m_didChangedLabelBlock = std::move(block); }
    const std::function<void(bool)> &didChangedLabelBlock() const { return m_didChangedLabelBlock; }
    // Run when the label asks its owner to begin editing (edit mode 1).
    void didBeginEditingHandler(std::function<void()> block) { m_didBeginEditingBlock = std::move(block); }

    // Nothing while the edited label prints; else a redraw and, with
    // `needChangeLabel`, the changed block.
    virtual void handleChangedLabel(bool needChangeLabel, bool editContent);

    // ---- element factory ----
    // Makes an element of a kind code (the class-type bit) from the panel's
    // default settings (a QObject of the kind's settings class; for pictures
    // the picture content itself), adopts it on top (or at the bottom),
    // selects it and records its creation as one undo step. A wrong settings
    // class or an unknown kind makes and posts nothing (null result).
    std::shared_ptr<WdRectObject> createChild(quint64 kind, const QVariant &content, bool isFirstChild = true);
    std::shared_ptr<WdRectObject> createChild(quint64 kind, QObject *settings, bool isFirstChild = true);

    // Adopts an element: becomes its label, runs its set-up, installs its
    // life-cycle blocks, gives it its default rectangle when it has none, and
    // appends it (isFirstChild) or puts it first. A null element is ignored.
    void addChild(const std::shared_ptr<WdRectObject> &element, bool isFirstChild) override;
    void addChild(const std::shared_ptr<WdRectObject> &element) { addChild(element, false); }

    // Deletes the selection as one undo step, then selects the first live
    // element; "SLDeleteAllNotic" when none is left.
    void deleteSelectedChildren();

    // A group id not used by this label's elements, its group text or the
    // element clipboard.
    QString freshGroupID() const;
    // Where new ids come from (tests fix the sequence); unset: makeGroupID.
    static void setGroupIDSource(std::function<QString()> source);

    // ---- live date/time ----
    bool needRefreshTime() const { return m_needRefreshTime; }
    // Re-evaluates whether every date/time element shows a live time and
    // refreshes the live ones.
    virtual void checkRefreshTime();
    void startRefreshTime() { refreshTime(); }
    // Every created date/time element refreshes its shown time.
    void refreshTime();
    void stopRefreshTime() { m_needRefreshTime = false; }
    // What a full check would conclude once this element is created, without
    // visiting the other elements; falls back to the full check when unsure.
    void timeElementCreated(WdRectObject *element);

    // ---- groups ----
    // Makes the selection one new group (an edge-attached border stays out)
    // and appends it to the label's group text as one undo step.
    void groupSelectedChildren();
    // Removes the outermost group text that lists a selected element, as one
    // undo step; the last ungroup leaves the empty text.
    void cancelGroupSelectedChildren();
    // Rebuilds the group boxes of the members from the group text after a
    // label is read; longer groups first, so inner groups win. Each group
    // text is handled once, whether or not its ids name elements.
    void makeGroup();
    // The box of the selected live (unlocked) elements as their container
    // and each one's place in it.
    void resetContainerRect();
    void resetContainerRectWihtLock();

    // The canvas's auto-length band (its "geometry" is read, its "size"
    // set); held weakly.
    QObject *dashLabelView() const { return m_dashLabelView.data(); }
    void setDashLabelView(QObject *view) { m_dashLabelView = view; }
    // Whether the element overlaps the band laid 999 mm along the feed at
    // the canvas zoom.
    bool isIntersectsRectByObj(const WdRectObject &element) const;
    // Whether the band laid 999 mm along the feed (no zoom) holds the
    // element; without a band, whether the element touches the label.
    virtual bool isContainsRectByObj(const WdRectObject &element) const;

    // Longest border picture accepted (bytes).
    static constexpr qint64 kMaxBorderPictureBytes = 16LL * 1024 * 1024;
    // Fetches a border's picture (https only, certificates verified, size
    // capped) and stores it as its Base64 content ("NULL" for a picture that
    // gives no text); a refused or failed fetch leaves the content unset.
    // False when the address was refused.
    bool fetchBorderPicture(const std::shared_ptr<WdBorderObject> &border, const QString &address);

private:
    std::shared_ptr<WdRectObject> makeElement(quint64 kind, const QVariant &content);

    std::function<void(bool)> m_didChangedLabelBlock;
    std::function<void()> m_didBeginEditingBlock;
    QPointer<QObject> m_dashLabelView;
    bool m_needRefreshTime = false;
    int m_movesHeld = 0;
    bool m_heldMove = false;
    // A change held back, and what it asked for.
    bool m_heldChange = false;
    bool m_heldChangeLabel = false;
    bool m_heldEditContent = false;
    // The first date/time element the last check found holding the live
    // refresh back (it stays in the list when deleted, as the check counts it).
    QPointer<WdTime> m_refreshBlocker;
    QNetworkAccessManager *m_network = nullptr;
};
