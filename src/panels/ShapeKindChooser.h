#pragma once

#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class PanelRowHeader;
class QPainter;
class QPushButton;
class QStandardItemModel;
class RectangleCollectionView;
class WdLabel;
struct Notification;

// Kinds of shapes and lines (`rectangleType`): 0 ellipse, 1 rectangle,
// 2 rounded rectangle, 3 equilateral triangle, 4 right-angled triangle,
// 5 diamond; 6 horizontal, 7 vertical, 8 rising and 9 falling line.
namespace ShapeKind {
constexpr qint64 kLastShape = 5;
constexpr qint64 kFirstLine = 6;
constexpr qint64 kLastLine = 9;
// The interface-language name of a kind.
QString name(qint64 kind);
// The kind an insert request carries; none when it carries no number.
std::optional<qint64> fromNotice(const Notification &notice);
} // namespace ShapeKind

// The thumbnail of one kind: black 1.5-point strokes, never filled.
class SLRectangleView : public QWidget {
    Q_OBJECT
public:
    explicit SLRectangleView(QWidget *parent = nullptr);
    qint64 rectangleType() const { return m_rectangleType; }
    void setRectangleType(qint64 kind);
    // Draws `kind` into a w × h box; a kind outside 0..9 draws nothing.
    static void drawKind(QPainter &painter, qint64 kind, double w, double h);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_rectangleType = -1;
};

// One palette item: the thumbnail on white, framed while chosen. A click
// chooses after 0.25 s unless a double click comes first, which asks for a
// new element of the kind instead ("SLInsertRectangleNotic"). From the
// keyboard, Space chooses and Return inserts.
class RectangleCollectionItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClickDelayMs = 250;

    explicit RectangleCollectionItem(QWidget *parent = nullptr);
    qint64 rectangleType() const { return m_rectangleType; }
    void setRectangleType(qint64 kind);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    qreal borderWidth() const { return m_selected ? 1.5 : 0; }
    SLRectangleView *containerView() const { return m_containerView; }
    bool clickPending() const { return m_doubleClickTimer.isActive(); }
    std::function<void(qint64)> didSelectedCallBack;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onClick();
    void onDoubleClick();

    qint64 m_rectangleType = 0;
    bool m_selected = false;
    SLRectangleView *m_containerView = nullptr;
    QTimer m_doubleClickTimer;
};

// The kind chooser row "选项" of the shape panel: a palette of the six
// shape kinds. Choosing moves the mark and reports the kind.
class RectanglePropertyOptionCell : public QWidget {
    Q_OBJECT
public:
    explicit RectanglePropertyOptionCell(QWidget *parent = nullptr);

    // Takes the kind of the label's last selected element of the row's
    // kind; anything else leaves the row as it is.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    // Marks a kind from the defaults (one of the row's kinds only).
    void setupObjPropertyWithKind(qint64 kind);

    qint64 rectangleType() const { return m_rectangleType; }
    bool isExpand() const;
    QPushButton *expandButton() const;
    RectangleCollectionView *groupCollectionView() const { return m_groupCollectionView; }
    const QList<RectangleCollectionItem *> &items() const { return m_items; }
    RectangleCollectionItem *itemForKind(qint64 kind) const;

    std::function<void(bool)> expandCllBack;
    std::function<void(qint64)> editRectangleTypeCallBack;

protected:
    RectanglePropertyOptionCell(qint64 firstKind, qint64 lastKind, const char *elementClass, const QString &name,
                                QWidget *parent);
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void choose(qint64 kind);
    void reloadMarks();
    bool ownsKind(qint64 kind) const { return kind >= m_firstKind && kind <= m_lastKind; }

    qint64 m_firstKind;
    const char *m_elementClass;
    qint64 m_lastKind;
    qint64 m_rectangleType;
    PanelRowHeader *m_header = nullptr;
    RectangleCollectionView *m_groupCollectionView = nullptr;
    QStandardItemModel *m_model = nullptr;
    QList<RectangleCollectionItem *> m_items;
};

// The same row of the line panel, with the four line kinds.
class LinePropertyOptionCell : public RectanglePropertyOptionCell {
    Q_OBJECT
public:
    explicit LinePropertyOptionCell(QWidget *parent = nullptr);
};
