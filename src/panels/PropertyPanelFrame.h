#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class Popover;
class WdLabel;
class WdObject;
class WdRectObject;
struct Notification;

// The frame every element panel of the right bar stands on.
//
// What it gives a panel:
// - a 234-point-wide view on the panel colour with a 48-point header: the
//   title (from the panel's title key) and, unless the panel has none, the
//   blue Add button, 75 points wide in German, Spanish and the like, else 60,
//   counting its usage event after each click;
// - the rows: a scroll area holding a vertical stack of row cells, each
//   with an explicit height (setRowHeight); a row may be hidden, and the
//   cell of a row may be swapped (setRowCell), the old one kept for later;
//   scrolling posts "SLDidScrollNotic" so open drop-down lists close;
// - the guarded edit: edit() sends one key edit to the selected elements of
//   the panel's type code, only when the guard finds such an element among
//   the selection, and always copies the value into the panel's
//   default-settings object. The project's undo grouping makes every edit
//   of one user action (one click) one undo step, and the keystrokes of one
//   edit of a text box (until the focus moves) one step together;
// - filling: showArrayProperty() keeps the label and calls fillFromLabel()
//   or, with none, fillFromDefaults();
// - popovers made on first use and shown under a control (Qt::Popup);
// - notices: observe() registers a handler that runs only while this
//   panel's label is the document being edited (and, with
//   NoticeScope::ShownPanel, only while the panel is visible), so that
//   app-wide notices and insert requests reach the visible page only.
//
// A panel subclasses it, builds its rows in its constructor (addRow) and
// ends the constructor with finishSetup(), which fills the rows from the
// defaults. The host then calls setLabelEditor(), the panel's own
// add-callback setter and showArrayProperty() on every refresh.
class PropertyPanelFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 234;
    static constexpr int kHeaderHeight = 48;
    static constexpr double kTitlePointSize = 15;
    static constexpr double kFoldedHeight = 25.5;

    struct Setup {
        QString titleKey;      // looked up in the interface language
        qint64 panelType = -1; // type code of every edit
        int addTag = 0;        // usage event of Add; 0 counts nothing
        bool hasAdd = true;
        int edgeInset = 8;     // title from the left edge, Add from the right
        QString name;          // object-name stem ("barcode" gives "barcodeAdd", ...)
    };

    explicit PropertyPanelFrame(const Setup &setup, QWidget *parent = nullptr);
    ~PropertyPanelFrame() override;

    // ---- host side
    // The canvas of the page; edits go to its label (or, without a canvas,
    // to the label last given to showArrayProperty).
    void setLabelEditor(QObject *editor);
    QObject *labelEditor() const { return m_labelEditor; }
    // Fills the rows from the label's last selected element of the panel's
    // kind, or from the defaults with no label. With nothing selected the
    // rows show the element of the panel's kind they showed last, as it is
    // now, while it is on the label.
    void showArrayProperty(WdLabel *label);
    // The label last given to showArrayProperty (null after a fill from the defaults).
    WdLabel *editLabel() const;
    // The label edits go to.
    WdLabel *label() const;
    qint64 panelType() const { return m_setup.panelType; }

    QLabel *titleLabel() const { return m_title; }
    QPushButton *addButton() const { return m_addButton; }
    QScrollArea *scrollView() const { return m_scrollView; }

    // ---- rows
    // Appends a row; answers its index.
    int addRow(QWidget *cell, double height);
    int rowCount() const { return int(m_rows.size()); }
    double rowHeight(int row) const;
    void setRowHeight(int row, double height);
    bool isRowShown(int row) const;
    void setRowShown(int row, bool shown);
    QWidget *rowCell(int row) const;
    // Puts another cell into a row (null leaves it empty); the old cell is
    // hidden, not deleted.
    void setRowCell(int row, QWidget *cell);
    // The row's container inside the scroll area.
    QWidget *rowView(int row) const;

    // ---- edits
    // The guard: whether the selection of label() holds an element of the panel's kind.
    bool checkIsContent() const;
    // Guarded edit of the selected elements plus the same key on the defaults.
    void edit(const QVariant &value, const QString &key);
    // Only the guarded edit of the selected elements.
    void editSelected(const QVariant &value, const QString &key);
    // The edit sent without the guard (the type code still filters).
    void editUnguarded(const QVariant &value, const QString &key);
    // Turns the selected elements of the panel's kind by `degrees` (guarded).
    void editOrientation(int degrees);

    // ---- notices
    enum class NoticeScope { CurrentDocument, ShownPanel };
    bool isCurrentDocument() const;
    bool isShownPanel() const;
    void observe(const QString &name, std::function<void(const Notification &)> handler,
                 NoticeScope scope = NoticeScope::CurrentDocument);
    // The text a notice carries (user-info "object", else "text").
    static QString noticeText(const Notification &notice);

    // ---- popovers
    // The named popover, its content made by `make` on first use and kept.
    Popover *popover(const QString &name, const std::function<QWidget *(Popover *)> &make);
    // Shows a made popover under `anchor`.
    void showPopover(const QString &name, QWidget *anchor);

protected:
    // The panel's default-settings object.
    virtual WdObject &defaultSettings() = 0;
    // Whether an element is of the panel's kind (default: of its type code).
    virtual bool isPanelElement(const WdRectObject &element) const;
    virtual void fillFromLabel(WdLabel &label) = 0;
    virtual void fillFromDefaults() = 0;
    // Add: the panel hands its defaults to its add block.
    virtual void addAction() {}

    // Ends the constructor of a panel: fills the rows from the defaults.
    void finishSetup();
    // Places the rows again (after heights changed).
    void relayoutRows();

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitTitle();
    struct Row {
        QWidget *view = nullptr;
        QPointer<QWidget> cell;
        double height = 0;
        bool shown = true;
    };

    Setup m_setup;
    QPointer<QObject> m_labelEditor;
    QPointer<WdLabel> m_editLabel;
    std::weak_ptr<WdRectObject> m_shownElement;
    QLabel *m_title = nullptr;
    QPushButton *m_addButton = nullptr;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_rowsView = nullptr;
    QList<Row> m_rows;
    QList<QPair<QString, Popover *>> m_popovers;
};
