#pragma once

#include <QAbstractButton>
#include <QList>
#include <QStringList>
#include <functional>

// One segment of SLSegmentView: a painted image button. The control paints
// its colour (selected, at rest, under the pointer).
class WdSegmentSubView : public QAbstractButton {
    Q_OBJECT
public:
    WdSegmentSubView(const QString &imageName, QWidget *parent = nullptr);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v) { m_isSelected = v; }
    QColor fill() const { return m_fill; }
    void setFill(const QColor &c);
    QString imageName() const { return m_imageName; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_imageName;
    bool m_isSelected = false;
    QColor m_fill;
};

// A row of equal image segments in single or multiple selection, in the
// dark look of the panels. Single mode reports the clicked index; multiple
// mode toggles the clicked segment and reports every segment's state.
class SLSegmentView : public QWidget {
    Q_OBJECT
public:
    SLSegmentView(const QStringList &menu, bool isMultiple, double menuWidth = 0, QWidget *parent = nullptr);

    // Selection from code: no block runs and no usage event is recorded.
    // An index outside the segments leaves none selected.
    void selectedIndex(int index);
    // One flag per segment; extra entries are ignored.
    void selectedMultipleArr(const QList<bool> &flags);

    void setSelectCallBack(std::function<void(int)> block) { m_selectCallBack = std::move(block); }
    void setMultipleSelectCallBack(std::function<void(const QList<bool> &, int)> block)
    {
        m_multipleSelectCallBack = std::move(block);
    }
    bool multiple() const { return m_multiple; }
    const QStringList &arr() const { return m_arr; }
    const QList<WdSegmentSubView *> &segments() const { return m_conetetArr; }
    // The selected segment in single mode, -1 for none.
    int currentIndex() const;
    QList<bool> selectedFlags() const;
    // A segment's tag is its index: the selected segment's, -1 for none.
    int selectedTag() const { return currentIndex(); }
    // Enables or disables every segment, first to last.
    void setEnabledForAllSegments(bool enabled);
    // The segment's tool tip and accessible description; an index that names
    // no segment changes nothing.
    void setHelpForSegment(const QString &help, int segment);
    // Segments that never take keyboard focus (controls that must leave the
    // focus where it is, e.g. in the in-place text editor).
    void setNoFocus();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void click(int tag);
    void paintSegment(WdSegmentSubView *segment) const;

    QStringList m_arr;
    bool m_multiple;
    double m_menuWidth;
    QList<WdSegmentSubView *> m_conetetArr;
    std::function<void(int)> m_selectCallBack;
    std::function<void(const QList<bool> &, int)> m_multipleSelectCallBack;
};
