#pragma once

#include "panels/PropertyPanelFrame.h"

#include <memory>

class ColorBoardVC;
class EditDashLineTypeVC;
class LabelBorderCell;
class LabelOptionCell;
class SLBorder;
struct DashLineTypeModel;

// The border panel. Row 0 edits the selected border artwork (size, fit to
// the label's edges, rotation; type code 10); row 1 edits the label's own
// frame through the label's edit road, whatever is selected, and always
// shows the frame the label has. Add opens the border library (the window
// "BorderSB"/"BorderTabID") with the panel's SLBorder; the library's choice
// reaches the page as "SLInsertBorderNotic". While no library window is
// registered, Add is disabled.
//
// The library window receives the SLBorder before it runs, as its dynamic
// property "border" (a QObject *).
class SLLabelBorderVC : public PropertyPanelFrame {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 10;
    static constexpr int kAddTag = 169;
    static inline const QString kLibraryName = QStringLiteral("BorderSB");
    static inline const QString kLibraryID = QStringLiteral("BorderTabID");

    explicit SLLabelBorderVC(QWidget *parent = nullptr);
    ~SLLabelBorderVC() override;

    SLBorder &border() { return *m_border; }
    LabelOptionCell *labelOptionCell() const { return m_labelOptionCell; }
    LabelBorderCell *labelBorderCell() const { return m_labelBorderCell; }
    double contentOneHeight() const { return rowHeight(0); }
    double contentTwoHeight() const { return rowHeight(1); }
    // What row 0 takes while expanded: with or without the size line.
    double expandedOneHeight() const { return m_expandedOneHeight; }

    ColorBoardVC *borderColorBoardVC();
    EditDashLineTypeVC *editDashLineTypeVC();

    // Edits of the label's own frame ("borderDisplay", "borderWidth",
    // "borderColor", "lineType"), one undo step each.
    void editLabelFrame(const QVariant &value, const QString &key);
    // Row 0's reports.
    void changeScale(float scale);
    void changeOrientation(int index);
    void attachLabelEdge(bool on);
    // Enables Add while the library window exists.
    void reloadAddButton();

protected:
    WdObject &defaultSettings() override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override {}
    void addAction() override;
    void showEvent(QShowEvent *event) override;

private:
    void dealCallBack();
    void dashTypeChosen(const DashLineTypeModel &m);

    std::unique_ptr<SLBorder> m_border;
    LabelOptionCell *m_labelOptionCell = nullptr;
    LabelBorderCell *m_labelBorderCell = nullptr;
    ColorBoardVC *m_borderColorBoardVC = nullptr;
    EditDashLineTypeVC *m_editDashLineTypeVC = nullptr;
    double m_expandedOneHeight = 151.5;
};
