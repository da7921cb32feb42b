/*
 * Hosts the preset-size picker page and its modal window. SystemLabelVC keeps the size and
 * template that SystemLabelView reports, then calls its reload callback; the window uses that
 * callback to enable Next only when both are set. On Next the window passes its create-label
 * callback to nextStepWithBlock and closes as accepted. The page then updates shared editor and
 * catalogue state and calls the callback with arguments built by PresetSizeRules. The network
 * check runs on a delay after the window is first shown and again on each monitorNetworking
 * notification. registerWindows lets COLWindowHelper open both dialogs by name.
 */
#include "new_label/widgets/SystemLabelVC.h"

#include "platform/AppDelay.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "cloud/CloudSettings.h"
#include "cloud/UserAnalysisTool.h"
#include "cloud/LabelSizeList.h"
#include "cloud/TemplateNetWorkTool.h"
#include "cloud/TemplateRecord.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "new_label/PresetSizeRules.h"
#include "new_label/widgets/NewLabelLook.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "new_label/widgets/SystemLabelView.h"
#include "platform/NotificationCenter.h"
#include "printer/Product.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QKeyEvent>
#include <QPointer>

#include <cmath>

SystemLabelVC::SystemLabelVC(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("systemLabelVC"));
    // The page and the window share one size: the preset width by 480.
    const QSize size(NewLabelLook::presetWidth(), 480);
    resize(size);
    m_systemLabelView = new SLBaseView(this);
    m_systemLabelView->setObjectName(QStringLiteral("systemLabelBack"));
    m_systemLabelView->setGeometry(QRect(QPoint(0, 0), size));
    m_systemLabelView->setLayerBackground(Theme::ToolBar.color());
    m_view = new SystemLabelView(m_systemLabelView);
    m_view->setGeometry(m_systemLabelView->rect());
    m_view->setUpView();
    m_ismmUnit = MenuHelper::shared().isMmUnit();
    // The QPointer lets the picker callbacks do nothing once this page has been destroyed.
    QPointer<SystemLabelVC> self(this);
    m_view->setSelectedModelCallBack(
        [self](const std::shared_ptr<LabelSizeList> &size, const std::shared_ptr<TemplateRecord> &choice) {
            if (!self)
                return;
            self->m_labelSizeList = size;
            self->m_templateRecord = choice;
            if (self->m_reloadCallBack)
                self->m_reloadCallBack();
        });
    m_view->setSelectedMmUnitCallBack([self](bool mm) {
        if (self)
            self->m_ismmUnit = mm;
    });
    // Checks again whenever a networking notification is posted, on top of the delayed check after
    // the first show.
    NotificationCenter::shared().addObserver(this, QStringLiteral("monitorNetworking"),
                                             [this](const Notification &) { networkCheck(); });
}

void SystemLabelVC::networkCheck()
{
    // Offline use without a configured service is normal and says nothing.
    if (!CloudSettings::isConfigured())
        return;
    // Alerts only when the app reports no network or the last size fetch failed.
    if (!MenuHelper::shared().isNoNetWork() && !m_view->sizeFetchFailed())
        return;
    COLUIHelper::col_showAlertForWindow(nullptr, DzLanguage::stringForKey(QStringLiteral("失败")), DzLanguage::stringForKey(QStringLiteral("网络异常")),
                                        DzLanguage::stringForKey(QStringLiteral("确定")));
}

void SystemLabelVC::viewDidAppear()
{
    // Gives the first size fetch kNetworkCheckDelayMs (2000 ms) to finish before its outcome is
    // checked.
    AppDelay::after(kNetworkCheckDelayMs, this, [this] { networkCheck(); });
}

void SystemLabelVC::nextStepWithBlock(const CreateLabelCallBack &block)
{
    // Sets the open editor's unit to the current menu unit before the new label is made.
    if (WdLabel *label = MenuHelper::shared().editLabel())
        if (auto *editor = qobject_cast<WdLabelEditor *>(label->labelEditor()))
            editor->setIsmmUnit(MenuHelper::shared().isMmUnit());
    TemplateNetWorkTool &catalogue = TemplateNetWorkTool::shared();
    // A current size with a zero gap height leaves the catalogue's gap setting as it was.
    if (const auto &current = catalogue.currentLabelSize(); current && current->intervalheight != 0)
        catalogue.setCloudBlackGapHeight(current->intervalheight);
    // The usage record counts from now on that a preset size was taken.
    UserAnalysisTool::shared().sizeRecordModel().type = 0;
    // The editor, gap and usage updates above happen even when no label is created here.
    if (!block || !m_labelSizeList || !m_templateRecord)
        return;
    const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice();
    // A device without a product name compares as an empty string, so it never counts as J27.
    const bool j27 = device && device->productName().value_or(QString()) == QLatin1String("J27");
    PresetSizeRules::presetArgs(*m_labelSizeList, *m_templateRecord, j27).callWith(block);
}

SystemLabelWindowVC::SystemLabelWindowVC(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SystemLabelWindowID"));
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QDialog#SystemLabelWindowID { background: %1; }").arg(Theme::ToolBar.name()));
    const QSize size(NewLabelLook::presetWidth(), 480);
    setFixedSize(size);
    m_systemLabelVC = new SystemLabelVC(this);
    m_systemLabelVC->setGeometry(QRect(QPoint(0, 0), size));

    const QString titles[] = {DzLanguage::stringForKey(QStringLiteral("下一步")), DzLanguage::stringForKey(QStringLiteral("上一步")), DzLanguage::stringForKey(QStringLiteral("关闭"))};
    // The widest of the three titles at 12 points, plus 24 of padding; Next and Close both use the
    // resulting width.
    const double widest = SLBaseView::getSubViewWidthWithStrArray({titles[0], titles[1], titles[2]}, 12) + 24;
    // Rounded up, with a minimum of 72 when isDEOrSPLanguage holds and 52.5 otherwise: if the
    // widest title measures 40, this gives 64 or 72.
    const int w = int(std::ceil(std::max(MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5, widest)));
    m_nextBtn = new PreNextBtn(this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    m_nextBtn->layer().cornerRadius = 12;
    m_nextBtn->setTitle(titles[0]);
    m_nextBtn->setHasEnableColor(true);
    m_nextBtn->setEnable(true);
    // Next sits 48 from the right edge and 30 above the bottom; with a height of 480 its top is at
    // 426.
    m_nextBtn->setGeometry(width() - 48 - w, height() - 30 - 24, w, 24);
    m_closeBtn = new PreNextBtn(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->layer().cornerRadius = 12;
    m_closeBtn->setTitle(titles[2]);
    m_closeBtn->setHasEnableColor(false);
    m_closeBtn->setEnable(true);
    // Close sits 12 to the left of Next, at the same height and width.
    m_closeBtn->setGeometry(m_nextBtn->x() - 12 - w, height() - 30 - 24, w, 24);
    connect(m_nextBtn, &SLImageView::clicked, this, [this] { nextAction(); });
    connect(m_closeBtn, &SLImageView::clicked, this, [this] { clickCloseBtn(); });
    QPointer<SystemLabelWindowVC> self(this);
    m_systemLabelVC->setReloadCallBack([self] {
        if (self)
            self->reloadBottomBtn();
    });
    // No choice is held yet, so this turns Next off until the page reports both a size and a
    // template.
    reloadBottomBtn();
}

void SystemLabelWindowVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("选择系统内定尺寸标签")));
    // The network check starts only on the first show, not when the dialog is shown again.
    if (!m_shown) {
        m_shown = true;
        m_systemLabelVC->viewDidAppear();
    }
}

void SystemLabelWindowVC::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        clickCloseBtn();
        return;
    }
    // Return and Enter go through nextAction, so they do nothing while Next is disabled.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        nextAction();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SystemLabelWindowVC::reloadBottomBtn()
{
    m_nextBtn->setEnable(m_systemLabelVC->canNext());
}

void SystemLabelWindowVC::nextAction()
{
    // Also guards the keyboard path, which reaches this method without the button being clicked.
    if (!m_nextBtn->enable())
        return;
    m_systemLabelVC->nextStepWithBlock(m_createLabelCallBack);
    // Closes as Accepted after the callback has run; the button state is then refreshed for later
    // use.
    done(QDialog::Accepted);
    reloadBottomBtn();
}

void SystemLabelWindowVC::clickCloseBtn()
{
    // Escape and Close both end the dialog as rejected without calling the create callback.
    done(QDialog::Rejected);
}

namespace NewLabelWindows {

void registerWindows(const CreateLabelCallBack &createInTab)
{
    // Each factory builds a new dialog every time it is opened and passes it the same createInTab
    // callback.
    COLWindowHelper::registerWindow(QStringLiteral("NewsGuide"), QStringLiteral("NewsGuide"), [createInTab](QWidget *parent) {
        auto *wizard = new NewsGuideVC(parent);
        wizard->setCreateLabelCallBack(createInTab);
        return static_cast<QDialog *>(wizard);
    });
    COLWindowHelper::registerWindow(QStringLiteral("SystemLabelWindowSB"), QStringLiteral("SystemLabelWindowID"),
                                    [createInTab](QWidget *parent) {
                                        auto *window = new SystemLabelWindowVC(parent);
                                        window->setCreateLabelCallBack(createInTab);
                                        return static_cast<QDialog *>(window);
                                    });
}

} // namespace NewLabelWindows
