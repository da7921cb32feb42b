/*
 * Builds the picture panel: four content rows and two empty ones, indexed by the Row enum. Row
 * heights follow the cells' fold reports and the program-wide picture lists. Browse and capture go
 * to the page's callbacks. Effect, border, line type and rotation edits go to the selection
 * through editSelected or editOrientation. The border colour board and the dash list are made
 * inside named popovers and report back through borderColorChosen and dashTypeChosen. Pictures
 * keep no template, so defaultSettings hands out an object nothing reads, and fillFromDefaults
 * does nothing.
 */
#include "panels/SLImagePropertyVC.h"

#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "document/DzUndo.h"
#include "document/WdObject.h"
#include "label/WdLabel.h"
#include "materials/widgets/CollectCell.h"
#include "materials/widgets/RecentlyUsedCell.h"
#include "panels/ImageBrowseCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/DashLinePicker.h"
#include "platform/NotificationCenter.h"
#include "ui/Popover.h"
#include "ui/SwatchViews.h"
#include "ui/Theme.h"
#include "util/ColorExt.h"
#include "util/SizeModel.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>

namespace {
// Popover keys; each board is created and shown under the same key.
const QString kBorderBoard = QStringLiteral("imageBorderColorBoard");
const QString kDashList = QStringLiteral("imageDashList");

// An open row with an empty recent list still folds, so the row never opens onto nothing.
double recentHeightFor(bool open)
{
    return open && !WdConfigHelper::recentlyArray().isEmpty() ? SLImagePropertyVC::kRecentHeight
                                                               : PropertyPanelFrame::kFoldedHeight;
}
} // namespace

// Example: 4 favourites give lines (4-1)/3+1 = 2, so 72*2 + 12*3 + 12 = 192. Three give one line:
// 72 + 24 + 12 = 108. Zero or a negative count stays folded.
double SLImagePropertyVC::collectHeight(int count)
{
    if (count <= 0)
        return kFoldedHeight;
    const int lines = (count - 1) / 3 + 1;
    return 72.0 * lines + 12.0 * (lines + 1) + 12.0;
}

SLImagePropertyVC::SLImagePropertyVC(QWidget *parent)
    : PropertyPanelFrame({QStringLiteral("图像"), kPanelType, 0, false, 8, QStringLiteral("image")}, parent)
    , m_noDefaults(std::make_unique<WdObject>())
{
    setObjectName(QStringLiteral("SLImagePropertyVC"));
    // The rule is added to the frame's existing stylesheet, so the frame's own rules stay in
    // place.
    scrollView()->setStyleSheet(scrollView()->styleSheet()
                                + QStringLiteral("QScrollArea, QWidget#qt_scrollarea_viewport { background: %1; border: none; }")
                                    .arg(Theme::Panel.name()));
    m_imageBrowseCell = new ImageBrowseCell;
    m_recentlyUsedCell = new RecentlyUsedCell;
    m_collectCell = new CollectCell;
    m_layoutCell = new RightSideLayoutCell;
    m_layoutCell->setIsImageProperty(true);
    // Rows are added in the Row enum's order; every setRowHeight call in this file indexes them by
    // that enum.
    addRow(m_imageBrowseCell, kSourceHeight);
    // The recent row starts open only if the recent list already has entries.
    addRow(m_recentlyUsedCell, recentHeightFor(true));
    addRow(m_collectCell, collectHeight(WdConfigHelper::logoCollectionArrayCount()));
    addRow(m_layoutCell, kFoldedHeight);
    // These fill FirstEmptyRow and SecondEmptyRow and hold no cell.
    addRow(nullptr, kEmptyRowHeight);
    addRow(nullptr, kEmptyRowHeight);
    wireRows();

    // The picture lists are the program's, so every page's panel follows them.
    auto &center = NotificationCenter::shared();
    // The favourites row is resized to fit the new count, whatever its fold state.
    center.addObserver(this, QStringLiteral("SLLogoCollectNotic"), [this](const Notification &) {
        setRowHeight(CollectRow, collectHeight(WdConfigHelper::logoCollectionArrayCount()));
    });
    center.addObserver(this, QStringLiteral("SLLogoSelectedNotic"), [this](const Notification &) { logoSelectedNotic(); });
    finishSetup();
}

SLImagePropertyVC::~SLImagePropertyVC() = default;

WdObject &SLImagePropertyVC::defaultSettings()
{
    // Pictures have no defaults; what lands here is never read.
    return *m_noDefaults;
}

void SLImagePropertyVC::logoSelectedNotic()
{
    // Acts only while the recent list holds at most one entry.
    if (WdConfigHelper::recentlyArray().size() > 1)
        return;
    // The page records the picture first; the row opens once it is there.
    QPointer<SLImagePropertyVC> self(this);
    // Opening sets the full recent height directly, without recentHeightFor's empty-list check;
    // the QPointer skips the call if the panel is gone by then.
    QTimer::singleShot(1000, this, [self] {
        if (self)
            self->setRowHeight(RecentRow, kRecentHeight);
    });
}

void SLImagePropertyVC::wireRows()
{
    QPointer<SLImagePropertyVC> self(this);
    m_imageBrowseCell->setBrowseCallBack([self] {
        if (self && self->m_browseCallBack)
            self->m_browseCallBack();
    });
    m_imageBrowseCell->setCaptureCallBack([self](bool hide) {
        if (self && self->m_captureCallBack)
            self->m_captureCallBack(hide);
    });
    // The effect index is stored as a qint64 under "imageEffect".
    m_imageBrowseCell->setImageEffectCallBack([self](int effect) {
        if (self)
            self->editSelected(qint64(effect), QStringLiteral("imageEffect"));
    });
    m_recentlyUsedCell->setExpandCllBack([self](bool open) {
        if (self)
            self->setRowHeight(RecentRow, recentHeightFor(open));
    });
    // Opening recomputes the height from the current favourites count rather than reusing an old
    // one.
    m_collectCell->setExpandCllBack([self](bool open) {
        if (self)
            self->setRowHeight(CollectRow, open ? collectHeight(WdConfigHelper::logoCollectionArrayCount())
                                                : kFoldedHeight);
    });

    RightSideLayoutCell *l = m_layoutCell;
    l->expandCllBack = [self](bool open) {
        if (self)
            self->setRowHeight(LayoutRow, open ? kLayoutOpenHeight : kFoldedHeight);
    };
    // Example: index 2 turns the selection to 180.
    l->setEditObjectOrientationCallBack([self](int index) {
        if (self)
            self->editOrientation(index * 90);
    });
    // editDashLineTypeVC makes or fetches the popover under kDashList before it is shown at the
    // button.
    l->setEditDashLineCllBack([self](QWidget *anchor) {
        if (!self)
            return;
        self->editDashLineTypeVC();
        self->showPopover(kDashList, anchor);
    });
    l->editBorderDisplayCallBack = [self](bool on) {
        if (self)
            self->editSelected(qint64(on), QStringLiteral("borderDisplay"));
    };
    // A null entry edits nothing; otherwise "borderHeight" takes ToMMFromPoint of the entry's
    // points.
    l->setEditBorderHeightCallBack([self](const RightSideLayoutCell::Entry &e) {
        if (!self || !e)
            return;
        // The entry carries its points; its title is never parsed back.
        self->editSelected(MenuHelper::shared().ToMMFromPoint(e->pointSize()), QStringLiteral("borderHeight"));
    });
    l->editBorderColorCallBack = [self](QWidget *anchor) {
        if (!self)
            return;
        self->borderColorBoardVC();
        self->showPopover(kBorderBoard, anchor);
    };
    l->antiColorCallBack = [self](bool on) {
        // Without a picture selected the label finds nothing to change.
        if (self)
            self->editUnguarded(qint64(on), QStringLiteral("antiColor"));
    };
}

ColorBoardVC *SLImagePropertyVC::borderColorBoardVC()
{
    // The board is made inside the factory passed to popover; the function returns whatever the
    // member holds afterwards.
    popover(kBorderBoard, [this](Popover *pop) {
        m_borderColorBoardVC = new ColorBoardVC;
        m_borderColorBoardVC->setPopover(pop);
        QPointer<SLImagePropertyVC> self(this);
        m_borderColorBoardVC->setSelectedColorCallBack([self](const QString &c) {
            if (self)
                self->borderColorChosen(c);
        });
        m_borderColorBoardVC->groupDragsInOneUndoStep();
        return m_borderColorBoardVC;
    });
    return m_borderColorBoardVC;
}

EditDashLineTypeVC *SLImagePropertyVC::editDashLineTypeVC()
{
    Popover *pop = popover(kDashList, [this](Popover *) {
        m_editDashLineTypeVC = new EditDashLineTypeVC;
        QPointer<SLImagePropertyVC> self(this);
        m_editDashLineTypeVC->setSelectedDashLineTypeCallBack([self](const DashLineTypeModel &m) {
            if (self)
                self->dashTypeChosen(m);
        });
        return m_editDashLineTypeVC;
    });
    // Closing the list without a choice only turns the button's triangle back.
    if (!pop->property("dashCloseWired").toBool()) {
        pop->setProperty("dashCloseWired", true);
        connect(pop, &Popover::closed, this, [this] { m_layoutCell->dashLineview()->setIsSelected(false); });
    }
    return m_editDashLineTypeVC;
}

void SLImagePropertyVC::borderColorChosen(const QString &hex)
{
    // The edit goes to the selection first; the row's swatch then shows the chosen hex.
    editSelected(hex, QStringLiteral("borderColor"));
    m_layoutCell->borderColorView()->setMColor(Color::colorWithHex(hex));
}

void SLImagePropertyVC::dashTypeChosen(const DashLineTypeModel &model)
{
    // The list under kDashList is hidden if popover returns one.
    if (Popover *pop = popover(kDashList, {}))
        pop->hide();
    DashLineMenuView *view = m_layoutCell->dashLineview();
    // The view gets its own copy of the model, since the reference passed in is not kept.
    view->setModel(std::make_shared<DashLineTypeModel>(model));
    view->setIsSelected(false);
    editSelected(qint64(model.dashLineType), QStringLiteral("lineType"));
}

// The source and recent rows also read the label; the favourites row is not refilled here.
void SLImagePropertyVC::fillFromLabel(WdLabel &label)
{
    m_layoutCell->setupObjPropertyWithEditLabel(&label);
    m_imageBrowseCell->setupObjPropertyWithEditLabel(&label);
    m_recentlyUsedCell->setupObjPropertyWithEditLabel(&label);
}

// With no template, there is nothing to show when no label is being edited.
void SLImagePropertyVC::fillFromDefaults() {}
