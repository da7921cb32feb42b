#pragma once

#include "panels/PropertyPanelFrame.h"

#include <functional>
#include <memory>

class CollectCell;
class ColorBoardVC;
struct DashLineTypeModel;
class EditDashLineTypeVC;
class ImageBrowseCell;
class RecentlyUsedCell;
class RightSideLayoutCell;

// The panel of pictures, icons and PDF pages: the source row (browse,
// capture, effect), the recently used and the favourite pictures, and the
// layout row in its picture form (rotation, border, one-click invert). It
// has no Add and no default settings: pictures come from the source row and
// the picture rows. Every edit goes to the selected pictures and PDF pages.
class SLImagePropertyVC : public PropertyPanelFrame {
    Q_OBJECT
public:
    static constexpr qint64 kPanelType = 1;
    static constexpr double kSourceHeight = 156;
    static constexpr double kRecentHeight = 114;
    static constexpr double kLayoutOpenHeight = 219;
    static constexpr double kEmptyRowHeight = 44;
    enum Row { SourceRow, RecentRow, CollectRow, LayoutRow, FirstEmptyRow, SecondEmptyRow };

    explicit SLImagePropertyVC(QWidget *parent = nullptr);
    ~SLImagePropertyVC() override;

    // The page's blocks behind Browse and capture; capture gets whether
    // this window is to hide meanwhile.
    void setBrowseCallBack(std::function<void()> block) { m_browseCallBack = std::move(block); }
    void setCaptureCallBack(std::function<void(bool)> block) { m_captureCallBack = std::move(block); }

    // Height of the favourites row for n favourites: three pictures a line.
    static double collectHeight(int count);
    // Whether an image or a PDF page is among the selected elements.
    bool checkIsImageContent() const { return checkIsContent(); }

    ImageBrowseCell *imageBrowseCell() const { return m_imageBrowseCell; }
    RecentlyUsedCell *recentlyUsedCell() const { return m_recentlyUsedCell; }
    CollectCell *collectCell() const { return m_collectCell; }
    RightSideLayoutCell *layoutCell() const { return m_layoutCell; }
    double contentOneHeight() const { return rowHeight(RecentRow); }
    double contentTwoHeight() const { return rowHeight(CollectRow); }
    double contentFourHeight() const { return rowHeight(LayoutRow); }
    ColorBoardVC *borderColorBoardVC();
    EditDashLineTypeVC *editDashLineTypeVC();

protected:
    WdObject &defaultSettings() override;
    void fillFromLabel(WdLabel &label) override;
    void fillFromDefaults() override;

private:
    void wireRows();
    void borderColorChosen(const QString &hex);
    void dashTypeChosen(const DashLineTypeModel &model);
    void logoSelectedNotic();

    std::unique_ptr<WdObject> m_noDefaults;
    std::function<void()> m_browseCallBack;
    std::function<void(bool)> m_captureCallBack;
    ImageBrowseCell *m_imageBrowseCell = nullptr;
    RecentlyUsedCell *m_recentlyUsedCell = nullptr;
    CollectCell *m_collectCell = nullptr;
    RightSideLayoutCell *m_layoutCell = nullptr;
    ColorBoardVC *m_borderColorBoardVC = nullptr;
    EditDashLineTypeVC *m_editDashLineTypeVC = nullptr;
};
