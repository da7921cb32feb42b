#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class DashLineMenuView;
class PanelRowHeader;
class QPushButton;
class RightRoundView;
class SizeModel;
class SLBgColorView;
class SLDownMenuView;

// The pieces the style rows of the shape, line, table and border panels
// share: the colour swatch, the dash-type view, the line width menu and a
// row base with header and the roll check.
namespace StyleRowPieces {
using Entry = std::shared_ptr<SizeModel>;

// The ten widths 1 to 18 points, titled "<n> 磅" in the interface language,
// `markedPoints` marked. Each entry carries its points, so nothing parses
// the title back.
QList<Entry> lineWidthEntries(int markedPoints);
// A 78 × 24 width menu in `holder`, titled with the marked width.
SLDownMenuView *lineWidthMenu(const QList<Entry> &entries, int markedPoints, QWidget *holder);
// Shows a width in mm with the size table's title; only an entry of
// exactly that title is marked.
void showLineWidth(SLDownMenuView *menu, double mm);
// Shows a dash type on the view (made a model when it has none).
void showDashType(DashLineMenuView *view, qint64 type);
// Whether the label being edited carries the colours of a printer's roll.
bool editLabelHasRoll();
} // namespace StyleRowPieces

// A colour swatch: the icon on white, the colour bar right of it and an
// invisible button over both that reports itself as the popover anchor.
class ColorSwatchBox : public QWidget {
    Q_OBJECT
public:
    // Outline: plain bar; Fill: bar that shows the transparency pattern for
    // a transparent fill; Single: the one-colour rows' plain bar.
    enum class Variant { Outline, Fill, Single };

    ColorSwatchBox(const QString &iconName, Variant variant, const QString &accessibleName, QWidget *parent);

    // The colour from hexadecimal text; `filled` 0 shows the transparency pattern.
    void showColour(const QString &hex, int filled = 1);
    QColor colour() const;
    RightRoundView *borderColorView() const { return m_bar; }
    SLBgColorView *bgColorView() const { return m_bgBar; }
    QPushButton *button() const { return m_button; }
    // Called with the button on a click.
    std::function<void(QWidget *)> clickCallBack;

private:
    RightRoundView *m_bar = nullptr;
    SLBgColorView *m_bgBar = nullptr;
    QPushButton *m_button = nullptr;
};

// What every style row has: the "布局" header, a dash-type view, a width
// menu in its holder, and the roll check that hides the colour swatches
// 1 s after the row is made, 0.5 s after it is shown and after a label
// size change while the label has a roll.
class StyleRowCell : public QWidget {
    Q_OBJECT
public:
    using Entry = StyleRowPieces::Entry;

    bool isExpand() const;
    QPushButton *expandButton() const;
    DashLineMenuView *dashLineview() const { return m_dashLineview; }
    SLDownMenuView *borderHeightMenuView() const { return m_borderHeightMenuView; }
    QWidget *sizeView() const { return m_sizeView; }
    const QList<Entry> &lineHeightArr() const { return m_lineHeightArr; }
    // Whether the roll check has hidden the swatches.
    bool swatchesHidden() const { return m_swatchesHidden; }

    std::function<void(bool)> expandCllBack;
    void setEditDashLineCllBack(std::function<void(QWidget *)> block);
    void setEditLineWidthCallBack(std::function<void(const Entry &)> block);

    // Hides the swatches and moves the controls up when the edited label
    // has a roll; nothing shows them again.
    void checkConsumable();

protected:
    StyleRowCell(const QString &name, int markedPoints, int dashWidth, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Places the controls below the header, with or without the swatches.
    virtual void placeControls(bool withSwatches) = 0;
    virtual void hideSwatches() = 0;
    void scheduleCheck(int ms);

    PanelRowHeader *m_header = nullptr;
    DashLineMenuView *m_dashLineview = nullptr;
    QWidget *m_sizeView = nullptr;
    SLDownMenuView *m_borderHeightMenuView = nullptr;
    QList<Entry> m_lineHeightArr;
    bool m_swatchesHidden = false;
};
