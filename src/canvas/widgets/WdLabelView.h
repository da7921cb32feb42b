#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class DataColumnMenu;
class WdDrawLabel;
class WdRectObject;
class WdText;

// The paper under the drawing overlay: its colour (the roll's when the
// printer reported one), its shape and, on continuous paper, the strip of
// the label length. Hosts the anchor of the data-column menu and keeps the
// bound element's column list in step with the record shown. Takes no
// pointer input.
class WdLabelView : public QWidget {
    Q_OBJECT
    // Points per millimetre of the canvas; the screen scale everyone reads.
    Q_PROPERTY(double scale READ scale WRITE setScale)
public:
    explicit WdLabelView(QWidget *parent = nullptr);
    ~WdLabelView() override;

    WdDrawLabel *label() const;
    double scale() const { return m_scale; }
    void setScale(double scale);

    // Applies the paper shape and repaints.
    void setMasksToBoundsView();
    // The data-column button of `element` was clicked.
    void clickExcelButton(WdRectObject *element);
    // The label moved to record `page` (1-based).
    void didChangePage(int page);
    // The one anchor the data-column menu opens from (made on first use).
    QWidget *menuAnchor() const { return m_anchor; }
    DataColumnMenu *menuview();

    // Whether a table cell lies in a merged block; its top-left cell.
    static bool isTextInGroup(const WdText &cell, int *fromRow, int *fromColum);
    // The roll colour of the label's consumable, or empty.
    static QString rollColour(const WdDrawLabel &label);

public slots:
    // Called by the label when the canvas hands it this view.
    void setLabel(QObject *label);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QObject> m_label;
    double m_scale = 100 / 25.4;
    QWidget *m_anchor = nullptr;
    std::unique_ptr<DataColumnMenu> m_menu;
};

// The auto-length band: 999 mm along the feed on a dark ground, the label's
// current paper at its start. Zero-sized unless the label is continuous
// with automatic length.
class KVDashLabelView : public QWidget {
    Q_OBJECT
public:
    explicit KVDashLabelView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
