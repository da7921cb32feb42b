#pragma once

#include "panels/StyleRowPieces.h"

#include <QWidget>
#include <functional>

class ActionTextView;
class ColorSwatchBox;
class DashLineMenuView;
class RightRoundView;
class SLDownMenuView;
class SLTable;
class WdLabel;

// The only row of the table panel: row and column count fields, the grid
// line width menu (3 pt marked), the grid colour swatch and the dash type.
// It shows the selected table or the panel's template and reports every
// change through its blocks; it changes no element itself.
class TableOptionCell : public QWidget {
    Q_OBJECT
public:
    using Entry = StyleRowPieces::Entry;
    static constexpr int kMarkedPoints = 3;

    explicit TableOptionCell(QWidget *parent = nullptr);

    // From the label's last selected table; limits are re-read in any case.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    // The template's counts; the other controls keep what they show.
    void setupObjPropertyWithTextModel(const SLTable *model);

    // A count changed by a stepper, and a typed count (reported when the
    // editing ends, never per keystroke).
    std::function<void(int)> didChangeRowCallBack;
    std::function<void(int)> didChangeColCallBack;
    std::function<void(int)> didCustomRowCallBack;
    std::function<void(int)> didCustomColCallBack;
    std::function<void(QWidget *)> editBorderColorCallBack;
    void setEditDashLineCllBack(std::function<void(QWidget *)> block);
    void setEditBorderHeightCallBack(std::function<void(const Entry &)> block);

    ActionTextView *rowView() const { return m_rowView; }
    ActionTextView *columView() const { return m_columView; }
    DashLineMenuView *dashLineview() const { return m_dashLineview; }
    SLDownMenuView *borderHeightMenuView() const { return m_borderHeightMenuView; }
    ColorSwatchBox *colorBox() const { return m_colorBox; }
    RightRoundView *borderColorView() const;
    const QList<Entry> &lineHeightArr() const { return m_lineHeightArr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ActionTextView *countField(const char *titleKey, const QString &name, int top);

    ActionTextView *m_rowView = nullptr;
    ActionTextView *m_columView = nullptr;
    QWidget *m_sizeView = nullptr;
    SLDownMenuView *m_borderHeightMenuView = nullptr;
    ColorSwatchBox *m_colorBox = nullptr;
    DashLineMenuView *m_dashLineview = nullptr;
    QList<Entry> m_lineHeightArr;
};
