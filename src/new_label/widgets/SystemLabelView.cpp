/*
 * Drives the preset picker: a printer menu, a size menu, a unit picker, template groups and a
 * gallery of templates in standard or landscape view. Choosing a printer fetches its sizes, and
 * the size menu's current size fetches template groups. A group then fetches templates, which are
 * split into m_standardViewArray and m_horizontalArray by size and direction. Each change to the
 * chosen size or template ends in tellHost, which passes both to the host callback. Asynchronous
 * replies check a weak copy of m_life or a QPointer and do nothing once it has lapsed. J27
 * printers get one blank group, landscape only and no template download.
 */
#include "new_label/widgets/SystemLabelView.h"

#include "platform/AppDelay.h"
#include "cloud/CloudFiles.h"
#include "cloud/CloudSettings.h"
#include "cloud/TemplateData.h"
#include "cloud/TemplateNetWorkTool.h"
#include "cloud/TemplateRecord.h"
#include "cloud/TemplateTypeList.h"
#include "new_label/WdWeb.h"
#include "context/MenuHelper.h"
#include "new_label/PresetSizeRules.h"
#include "new_label/widgets/DeviceDownMenuView.h"
#include "new_label/widgets/LabelNameMenuView.h"
#include "new_label/widgets/LabelUnitView.h"
#include "new_label/widgets/NewLabelLook.h"
#include "new_label/widgets/TemplateCollectionItem.h"
#include "new_label/widgets/TemplateSideMenuView.h"
#include "ui/TouchTextFiled.h"
#include "platform/NotificationCenter.h"
#include "printer/Product.h"
#include "ui/COLUIHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "util/DzLanguage.h"

#include <QFileInfo>
#include <QLabel>

#include <algorithm>

namespace {
const QString kLoginNotic = QStringLiteral("SLLoginSuccessNotic");
const QString kUsbNotic = QStringLiteral("SLUsbDidPlunInNotic");
const QString kChangeConnect = QStringLiteral("SLChange5ZL527Connect");

QWidget *dropDownBack(QWidget *parent, const QRect &frame)
{
    // Each drop-down sits on its own background panel at the given frame, and the menu built on it
    // fills that panel.
    auto *back = new SLBaseView(parent);
    back->setGeometry(frame);
    back->setLayerBackground(Theme::RowHover.color());
    return back;
}
} // namespace

SystemLabelView::SystemLabelView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("systemLabelView"));
}

SystemLabelView::~SystemLabelView()
{
    NotificationCenter::shared().removeObserver(this);
    // The indicator's parent is the window, not this view, so it is deleted here along with the
    // view.
    delete m_indicator;
}

bool SystemLabelView::isJ27(const std::shared_ptr<Product> &p) const
{
    // A product without a name counts as not J27.
    return p && p->productName().value_or(QString()) == QLatin1String("J27");
}

bool SystemLabelView::connectedIsJ27() const
{
    return isJ27(MenuHelper::shared().connectDevice());
}

bool SystemLabelView::isLoading() const
{
    // True only while the indicator exists and is shown.
    return m_indicator && m_indicator->isVisible();
}

void SystemLabelView::setUpView()
{
    // Builds the view only once; later calls return at once because the gallery already exists.
    if (m_gallery)
        return;
    m_isShowStandard = true;
    setLayerBackground(Theme::ToolBar.color());
    // Every position below comes from the width at the time of this call; a later resize moves
    // nothing.
    const int W = width();

    // Gallery and its placeholder.
    m_gallery = new TemplateGalleryView(this);
    // The gallery starts at x 180, to the right of the group panel, and is at most 618 wide,
    // leaving 12 spare on the right.
    m_gallery->setGeometry(180, 153, std::min(618, W - 180 - 12), 225);
    m_gallery->setClickCallBack([this](int index) { clickCell(index); });
    m_noDataView = new TemplateNoDataView(m_gallery);
    m_noDataView->hide();

    // Header: printer, label type, unit.
    const int unitW = std::max(MenuHelper::isCNLanguage() ? 93 : 123, LabelUnitView::neededWidth());
    // The unit picker is at least 93 wide in Chinese and 123 otherwise. What remains after 48 of
    // margin, 591 for the menus and the unit width is split into two gaps. With W 900 and unitW
    // 93, gap = (900 - 48 - 591 - 93) / 2 = 84, so x2 = 403 and x3 = 782.
    const int gap = (W - 48 - 591 - unitW) / 2;
    const int x1 = 24, x2 = x1 + 295 + gap, x3 = x2 + 295 + gap;
    NewLabelLook::text(this, DzLanguage::stringForKey(QStringLiteral("打印机")), 12, QStringLiteral("printerCaption"))->move(x1, 24);
    NewLabelLook::text(this, DzLanguage::stringForKey(QStringLiteral("标签类型")), 12, QStringLiteral("typeCaption"))->move(x2, 24);
    NewLabelLook::text(this, DzLanguage::stringForKey(QStringLiteral("单位")), 12, QStringLiteral("unitCaption"))->move(x3, 24);
    QWidget *deviceBack = dropDownBack(this, QRect(x1, 46, 295, 42));
    m_device = new DeviceDownMenuView(deviceBack);
    m_device->setGeometry(deviceBack->rect());
    QWidget *nameBack = dropDownBack(this, QRect(x2, 46, 295, 42));
    m_nameMenu = new LabelNameMenuView(nameBack);
    m_nameMenu->setGeometry(nameBack->rect());
    m_nameMenu->setIsMMUnit(MenuHelper::shared().isMmUnit());
    QWidget *unitBack = dropDownBack(this, QRect(x3, 46, unitW, 42));
    m_unit = new LabelUnitView(unitBack);
    m_unit->setGeometry(unitBack->rect());

    // Template groups and the two views.
    QLabel *groups = NewLabelLook::text(this, DzLanguage::stringForKey(QStringLiteral("模板")), 12, QStringLiteral("groupCaption"));
    groups->move(24, 102);
    QWidget *groupPanel = dropDownBack(this, QRect(24, 124, 136, 254));
    m_sideMenu = new TemplateSideMenuView(groupPanel);
    m_sideMenu->setGeometry(groupPanel->rect());
    // Minimum widths of the two view buttons for each language; each button still grows to its
    // text width plus 12.
    int widthStd = 54, widthHor = 54;
    if (MenuHelper::isDEOrSPLanguage() || MenuHelper::isFRLanguage() || MenuHelper::isRULanguage()
        || MenuHelper::isRoLanguage()) {
        widthStd = 120;
        widthHor = 148;
    } else if (MenuHelper::isENGLanguage()) {
        widthStd = widthHor = 115;
    } else if (MenuHelper::isItalianoLanguage() || MenuHelper::isPortugueseLanguage()) {
        widthStd = widthHor = 99;
    }
    auto touch = [this](const QString &key, int tag, int x, int w) {
        auto *field = new TouchTextFiled(this);
        field->setObjectName(tag == 0 ? QStringLiteral("standardTouchTF") : QStringLiteral("horizontalTouchTF"));
        field->setFont(NewLabelLook::font(12));
        field->setText(DzLanguage::stringForKey(key));
        // Width is the larger of the language minimum and the text width plus 12, at a height of
        // 27.
        field->setGeometry(x, 124, std::max(w, int(NewLabelLook::textWidth(field->text(), 12)) + 12), 27);
        field->setCursorPosition(0);
        // Tag 0 selects the standard view and 1 the landscape view.
        connect(field, &TouchTextFiled::clicked, this, [this, tag] { selectedSegmentIndex(tag); });
        return field;
    };
    m_standardTouchTF = touch(QStringLiteral("标准视图"), 0, 180, widthStd);
    m_horizontalTouchTF = touch(QStringLiteral("横向视图"), 1, 0, widthHor);
    // right() is inclusive, so +1 gives the standard button's edge, and the landscape button
    // starts 30 after it.
    m_horizontalTouchTF->move(m_standardTouchTF->geometry().right() + 1 + 30, 124);
    // The standard view is shown first, so its title takes the accent colour.
    NewLabelLook::setTextColor(m_standardTouchTF, Theme::Accent);
    NewLabelLook::setTextColor(m_horizontalTouchTF, Theme::Text);

    // Legend of the badge colours, right-aligned with the unit picker.
    const QString fixedText = DzLanguage::stringForKey(QStringLiteral("模板背景不可编辑"));
    const QString editText = DzLanguage::stringForKey(QStringLiteral("模板背景可编辑"));
    // The legend is as wide as the wider 9-point text plus 24: the text starts at 18 and leaves 6
    // after it.
    const int legendW = int(std::max(NewLabelLook::textWidth(fixedText, 9), NewLabelLook::textWidth(editText, 9))) + 24;
    auto *legend = new SLBaseView(this);
    legend->setObjectName(QStringLiteral("helpInfoView"));
    QColor white = Theme::Text.color();
    white.setAlphaF(0.2);
    legend->setLayerBackground(white);
    legend->layer().cornerRadius = 3;
    // Its right edge lines up with the unit picker's, and its top is 6 below the 42-high menus.
    legend->setGeometry(x3 + unitW - legendW, 46 + 42 + 6, legendW, 36);
    auto dot = [legend](const QColor &c, int y) {
        auto *d = new SLBaseView(legend);
        d->setLayerBackground(c);
        d->layer().cornerRadius = 4.5;
        d->layer().borderColor = Theme::Text.color();
        d->layer().borderWidth = 0.5;
        d->setGeometry(6, y, 9, 9);
    };
    // The dots at y 5 and 21 pair with the text lines at y 2 and 18.
    dot(Theme::Primary.color(), 5);
    dot(Theme::FixedBadge.color(), 21);
    NewLabelLook::text(legend, editText, 9)->move(18, 2);
    NewLabelLook::text(legend, fixedText, 9)->move(18, 18);

    // Callbacks: size menu, unit, groups, printer.
    std::weak_ptr<int> life = m_life;
    // Callbacks that hold this weak copy do nothing once m_life has expired.
    m_nameMenu->setSelectedCallBack([this, life](const std::shared_ptr<LabelSizeList> &size) {
        if (!life.expired())
            sizePicked(size);
    });
    // Refresh fetches the sizes again for the printer last chosen.
    m_nameMenu->setRefreshActionCallBack([this, life] {
        if (!life.expired())
            fetchLabelSizeData(m_currentProduct);
    });
    m_unit->setSelectedCallBack([this](bool mm) {
        // The size menu switches to the new unit, and the host learns the unit through
        // m_selectedMmUnit.
        m_nameMenu->setIsMMUnit(mm);
        if (m_selectedMmUnit)
            m_selectedMmUnit(mm);
    });
    m_sideMenu->setSelectedCallBack([this](const std::shared_ptr<TemplateTypeList> &group) { groupPicked(group); });
    m_device->setSelectedCallBack([this](const std::shared_ptr<Product> &p) { printerPicked(p); });
    NotificationCenter::shared().addObserver(this, kLoginNotic, [this](const Notification &) {
        // After a login, sizes are fetched again for whichever printer the device menu now holds.
        m_currentProduct = m_device->selectedDeviceObj();
        fetchLabelSizeData(m_currentProduct);
    });
    NotificationCenter::shared().addObserver(this, kUsbNotic, [this](const Notification &n) {
        const QString name = n.userInfo.value(QStringLiteral("productName")).toString();
        // A plugged-in printer is matched by product name against the catalogue's products; only
        // the first match is used, and an unknown name does nothing.
        for (const auto &p : TemplateNetWorkTool::shared().productsArray())
            if (p && p->productName().value_or(QString()) == name) {
                usbDidPlunIn(p);
                return;
            }
    });
    // Shows the empty state until the first fetch replies.
    reloadGallery();
}

void SystemLabelView::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    // Skips any show before setUpView has run and every show after the first.
    if (m_joinedWindow || !m_device)
        return;
    m_joinedWindow = true;
    // The menus' content is set up only when the view is first shown, and the first size fetch
    // follows.
    m_nameMenu->setUpContentView();
    m_unit->setUpContentView();
    m_currentProduct = m_device->selectedDeviceObj();
    fetchLabelSizeData(m_currentProduct);
}

void SystemLabelView::printerPicked(const std::shared_ptr<Product> &product)
{
    m_currentProduct = product;
    fetchLabelSizeData(product);
    // The chosen printer becomes the app's connected device, and others are told through
    // kChangeConnect.
    MenuHelper::shared().setConnectDevice(product);
    NotificationCenter::shared().post(kChangeConnect);
}

void SystemLabelView::fetchLabelSizeData(const std::shared_ptr<Product> &product)
{
    // Without a printer there are no sizes: the gallery is empty and the size title is cleared.
    if (!product) {
        m_noData = true;
        reloadGallery();
        m_nameMenu->reloadTieleView(nullptr);
        return;
    }
    // Only the first two characters of the app language are sent.
    const QString lang = MenuHelper::shared().appLanguage().left(2);
    showLoading();
    m_nameMenu->setUpContentView();
    std::weak_ptr<int> life = m_life;
    TemplateNetWorkTool::shared().fetchLabelSizeListDataWithLang(
        lang, quint64(product->productId()),
        [this, life, product](std::optional<TemplateNetWorkTool::LabelSizes> sizes) {
            if (life.expired())
                return;
            disMissLoading();
            // A missing reply marks the fetch as failed for networkCheck; an empty list is not a
            // failure but still shows no data.
            m_sizeFetchFailed = !sizes.has_value();
            TemplateNetWorkTool::LabelSizes copy = sizes.value_or(TemplateNetWorkTool::LabelSizes());
            m_nameMenu->reloadWithDataArray(copy);
            if (!copy.isEmpty()) {
                m_noData = false;
                // Groups are fetched for the size the menu holds after reloading.
                fetchTemplateTypeListDataWith(product, m_nameMenu->currentModel());
            } else {
                m_noData = true;
                reloadGallery();
            }
            // Runs whether or not sizes arrived, so a first pick is scheduled even when there are
            // none.
            scheduleFirstPick();
        });
    // A J27 printer switches to landscape at once, before the reply arrives.
    if (isJ27(product))
        selectedSegmentIndex(1);
}

void SystemLabelView::scheduleFirstPick()
{
    std::weak_ptr<int> life = m_life;
    // After kFirstPickDelayMs the first visible template is chosen; without template data,
    // setUpCellWith makes a blank choice instead.
    AppDelay::after(kFirstPickDelayMs, this, [this, life] {
        if (life.expired())
            return;
        const Records &visible = visibleArray();
        // With templates loaded but none visible, the current choice is left unchanged.
        if (m_templateData && visible.isEmpty())
            return; // nothing to pick in an empty template list
        setUpCellWith(visible.isEmpty() ? nullptr : visible.first());
    });
}

void SystemLabelView::usbDidPlunIn(const std::shared_ptr<Product> &product)
{
    // The printer is stored even when null, but only a real one triggers a fetch.
    m_currentProduct = product;
    if (!product)
        return;
    showLoading();
    QPointer<SystemLabelView> self(this);
    // Unlike fetchLabelSizeData, this reply leaves m_sizeFetchFailed and the first pick alone.
    TemplateNetWorkTool::shared().fetchLabelSizeListDataWithLang(
        MenuHelper::shared().appLanguage().left(2), quint64(product->productId()),
        [self, product](std::optional<TemplateNetWorkTool::LabelSizes> sizes) {
            if (!self)
                return;
            self->disMissLoading();
            // When the view is hidden, the reply only hides the indicator and ignores the sizes.
            if (!self->isVisible())
                return;
            const TemplateNetWorkTool::LabelSizes copy = sizes.value_or(TemplateNetWorkTool::LabelSizes());
            self->m_nameMenu->reloadWithDataArray(copy);
            if (!copy.isEmpty()) {
                self->m_noData = false;
                self->fetchTemplateTypeListDataWith(product, self->m_nameMenu->currentModel());
            } else {
                self->m_noData = true;
                self->reloadGallery();
            }
        });
}

void SystemLabelView::fetchTemplateTypeListDataWith(const std::shared_ptr<Product> &product,
                                                    const std::shared_ptr<LabelSizeList> &size)
{
    if (!product || !size)
        return;
    TemplateNetWorkTool &catalogue = TemplateNetWorkTool::shared();
    // J27 gets no group fetch. The shared group list is replaced by one blank group whose id is
    // the size id, and the view switches to landscape.
    if (isJ27(product)) {
        catalogue.templateTypeListArray().clear();
        m_sideMenu->resetUI();
        auto blank = std::make_shared<TemplateTypeList>();
        blank->templateName = DzLanguage::stringForKey(QStringLiteral("空白"));
        blank->idField = size->sizeId;
        catalogue.templateTypeListArray().append(blank);
        selectedSegmentIndex(1);
        // Selects that single group in the side menu.
        m_sideMenu->selectedIndex(0);
        return;
    }
    std::weak_ptr<int> life = m_life;
    // When the fetch completes, the side menu is rebuilt from the shared group list.
    catalogue.fetchTemplateTypeListDataWithProductId(product->productId(), size->sizeId, [this, life] {
        if (!life.expired())
            m_sideMenu->resetUI();
    });
}

void SystemLabelView::groupPicked(const std::shared_ptr<TemplateTypeList> &group)
{
    // A new group drops the old templates and the template choice.
    m_standardViewArray.clear();
    m_horizontalArray.clear();
    m_currentTemplateRecord.reset();
    if (group) {
        fetchTemplateListDataWithTemplateGroupId(group->idField);
    } else {
        m_templateData.reset();
        m_noDataView->hide();
        const auto &groups = TemplateNetWorkTool::shared().templateTypeListArray();
        // With no group, a J27 printer still loads templates from the first shared group; any
        // other printer shows the empty state.
        if (connectedIsJ27() && !groups.isEmpty() && groups.first())
            fetchTemplateListDataWithTemplateGroupId(groups.first()->idField);
        else
            reloadGallery();
    }
    // Tells the host that the template choice is gone.
    tellHost();
}

void SystemLabelView::fetchTemplateListDataWithTemplateGroupId(qint64 groupId)
{
    QPointer<SystemLabelView> self(this);
    TemplateNetWorkTool::shared().fetchTemplateListDataWithTemplateGroupId(
        groupId, [self](std::shared_ptr<TemplateData> data) {
            if (!self)
                return;
            self->m_templateData = data;
            self->m_standardViewArray.clear();
            self->m_horizontalArray.clear();
            // A null reply, or one without records, counts as an empty list.
            const Records records = data && data->templateRecords ? *data->templateRecords : Records();
            // For J27, every record goes to the landscape list and its direction is forced to 1.
            if (self->connectedIsJ27()) {
                for (const auto &r : records)
                    if (r) {
                        r->templateDirection = 1;
                        self->m_horizontalArray << r;
                    }
            } else {
                const auto &current = TemplateNetWorkTool::shared().currentLabelSize();
                for (const auto &r : records) {
                    // Other printers keep only records of the current size, and nothing when there
                    // is no current size. Any nonzero direction counts as landscape.
                    if (!r || !current || r->sizeId != current->sizeId)
                        continue;
                    (r->templateDirection != 0 ? self->m_horizontalArray : self->m_standardViewArray) << r;
                }
            }
            self->reloadGallery();
            // The indicator is hidden only once the gallery has the new templates.
            self->disMissLoading();
        });
}

void SystemLabelView::sizePicked(const std::shared_ptr<LabelSizeList> &size)
{
    // A template belongs to its size: another size drops the choice.
    if (size != m_labelSizeList)
        m_currentTemplateRecord.reset();
    m_labelSizeList = size;
    // Old templates are dropped; until new ones arrive the gallery shows the size itself.
    m_templateData.reset();
    m_noDataView->hide();
    // Later template lists are filtered against this shared current size.
    TemplateNetWorkTool::shared().setCurrentLabelSize(size);
    reloadGallery();
    // Groups are fetched for the menu's current model rather than for the size argument.
    if (m_currentProduct)
        fetchTemplateTypeListDataWith(m_currentProduct, m_nameMenu->currentModel());
    tellHost();
}

void SystemLabelView::selectedSegmentIndex(int tag)
{
    // Any nonzero tag means landscape.
    const bool landscape = tag != 0;
    NewLabelLook::setTextColor(m_standardTouchTF, landscape ? Theme::Text : Theme::Accent);
    NewLabelLook::setTextColor(m_horizontalTouchTF, landscape ? Theme::Accent : Theme::Text);
    m_isShowStandard = !landscape;
    UsageTag::record(landscape ? 154 : 153);
    // Switching views drops the template choice, and the host learns this before the gallery
    // redraws.
    m_currentTemplateRecord.reset();
    tellHost();
    reloadGallery();
}

void SystemLabelView::clickCell(int index)
{
    const Records &visible = visibleArray();
    // An index outside the visible list counts as no template; without template data, a click
    // always makes a blank choice.
    if (m_templateData)
        setUpCellWith(index >= 0 && index < visible.size() ? visible.at(index) : nullptr);
    else
        setUpCellWith(nullptr);
}

void SystemLabelView::setUpCellWith(const std::shared_ptr<TemplateRecord> &record)
{
    m_currentTemplateRecord.reset();
    // Clears every flag first, so only the record chosen below stays marked.
    if (m_templateData && m_templateData->templateRecords)
        for (const auto &r : *m_templateData->templateRecords)
            if (r)
                r->isSelected = false;
    if (m_templateData) {
        // A null record with templates loaded leaves nothing chosen.
        if (!record) {
            reloadGallery();
            tellHost();
            return;
        }
        record->isSelected = true;
        m_currentTemplateRecord = record;
        const QString path = PresetSizeRules::templateFilePath(*record);
        // J27 needs no file; other printers can use a file already present at the path.
        if (connectedIsJ27() || (!path.isEmpty() && QFileInfo::exists(path))) {
            tellHost();
        } else if (path.isEmpty() || record->templateFileUrl.value_or(QString()).isEmpty()) {
            // Without a path or a URL the template cannot be fetched, so the choice is undone.
            record->isSelected = false;
            m_currentTemplateRecord.reset();
            tellHost();
        } else {
            showLoading();
            const QString url = *record->templateFileUrl;
            std::weak_ptr<int> life = m_life;
            // Downloads to the record's path; the indicator stays up until the reply arrives.
            WdWeb::slDownloadAsync(record->fileName.value_or(QString()), url, path, {}, true, {},
                                   [this, life, record, url, path](const QString &, const QVariant &, bool ok) {
                                       if (life.expired())
                                           return;
                                       disMissLoading();
                                       if (ok) {
                                           // Maps the URL to the saved file for later lookups.
                                           TemplateNetWorkTool::saveKvlFilePathWithTemplateFileUrl(url, path);
                                       } else if (m_currentTemplateRecord == record) {
                                           // Nothing usable arrived: no choice, and the user is told.
                                           record->isSelected = false;
                                           m_currentTemplateRecord.reset();
                                           reloadGallery();
                                           COLUIHelper::col_showAlertForWindow(
                                               nullptr, DzLanguage::stringForKey(QStringLiteral("失败")),
                                               DzLanguage::stringForKey(QStringLiteral("模板下载失败")), DzLanguage::stringForKey(QStringLiteral("确定")));
                                       }
                                       // The host hears of a success only if the record is still
                                       // chosen, but it hears of every failure.
                                       if (m_currentTemplateRecord == record || !ok)
                                           tellHost();
                                   });
        }
    } else {
        // With no template data, a blank template takes the direction of the current view:
        // landscape gives 1, standard gives 0.
        auto blank = std::make_shared<TemplateRecord>();
        blank->templateDirection = m_isShowStandard ? 0 : 1;
        blank->isSelected = true;
        m_currentTemplateRecord = blank;
        tellHost();
    }
    // Redraws with the new selection marks; a download reply may redraw again later.
    reloadGallery();
}

void SystemLabelView::reloadGallery()
{
    if (!m_gallery)
        return;
    // Without the online service there are no preset sizes nor templates:
    // the empty gallery says so instead of showing nothing.
    const bool offline = !CloudSettings::isConfigured();
    const QString why = DzLanguage::stringForKey(offline ? QStringLiteral("预设尺寸和模板需要配置在线服务")
                                                         : QStringLiteral("暂无模板"));
    // Sets the text only when it has changed.
    if (m_noDataView->text() != why)
        m_noDataView->setText(why);
    if (m_templateData) {
        const Records &visible = visibleArray();
        // With templates loaded, the placeholder shows whenever the current view's list is empty,
        // online or not.
        m_noDataView->setVisible(visible.isEmpty());
        m_noDataView->raise();
        m_gallery->reload(int(visible.size()), [&visible](int i, TemplateCollectionItem *cell) {
            cell->setRecord(visible.at(i));
            cell->setSelected(visible.at(i) && visible.at(i)->isSelected);
        });
        return;
    }
    // Without templates, the placeholder shows only when offline with no data. Otherwise one cell
    // stands for the chosen size, or there are no cells when there is no data.
    m_noDataView->setVisible(offline && m_noData);
    m_noDataView->raise();
    m_gallery->reload(m_noData ? 0 : 1, [this](int, TemplateCollectionItem *cell) {
        // That single cell draws the size in the current orientation and is marked when the blank
        // choice is selected.
        cell->setIsLabelVer(m_isShowStandard);
        if (m_labelSizeList)
            cell->setModel(m_labelSizeList);
        else
            cell->setModel(nullptr);
        cell->setSelected(m_currentTemplateRecord && m_currentTemplateRecord->isSelected);
    });
}

void SystemLabelView::tellHost()
{
    // Sends both the size and the template, either of which may be null.
    if (m_selectedModel)
        m_selectedModel(m_labelSizeList, m_currentTemplateRecord);
}

void SystemLabelView::showLoading()
{
    QWidget *host = window();
    // Created once, on the window, so it is centred over the whole dialog rather than this view.
    if (!m_indicator) {
        m_indicator = new LoadingIndicator(host);
        m_indicator->setObjectName(QStringLiteral("pickerLoading"));
        m_indicator->resize(m_indicator->sizeHint());
    }
    // Centred in the window on each call: a 60 x 60 indicator on an 800 x 480 window goes to (370,
    // 210).
    m_indicator->move((host->width() - m_indicator->width()) / 2, (host->height() - m_indicator->height()) / 2);
    m_indicator->show();
    m_indicator->raise();
    m_indicator->startAnimation();
}

void SystemLabelView::disMissLoading()
{
    // Does nothing before the first showLoading.
    if (!m_indicator)
        return;
    m_indicator->stopAnimation();
    m_indicator->hide();
}
