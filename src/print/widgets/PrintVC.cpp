/*
 * Runs the print settings dialog: it builds the copies, range, mirror, collation, inverse, quality
 * and density controls beside a preview column, and sends the print request through a
 * PrintActionFlow whose hooks call back into this dialog. Every change that alters the page files
 * starts a new rendering in savePrintImages, numbered by m_renderGeneration; the preview is then
 * read on a one-thread pool, and only the newest load (m_loadTicket) of the newest rendering is
 * shown. m_readyPrint links rendering to the print button and the loading indicator. The
 * constructor's order matters: buildMenus places its menus against controls made by buildView, and
 * applyVisibility needs those menus. While the dialog is open, the global alert hooks point at it,
 * and done() or the destructor puts them back.
 */
#include "print/widgets/PrintVC.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "document_window/SLBottomBarView.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "platform/NotificationCenter.h"
#include "print/dialog/PrintChecks.h"
#include "print/dialog/PrintPreviewPages.h"
#include "print/dialog/PrintRangeRules.h"
#include "context/PrintDispatchHooks.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/dispatch/TextCommandJob.h"
#include "context/SystemPrintHooks.h"
#include "print/system/widgets/AddPrinterWarning.h"
#include "print/widgets/PrintHelpView.h"
#include "print/widgets/PrintPageNavigator.h"
#include "print/widgets/PrinterButton.h"
#include "print/widgets/PrinterFeaturesVC.h"
#include "printer/ConsumableInfo.h"
#include "printer/J27UsbTool.h"
#include "printer/J917btUsbTool.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "panels/widgets/SLDownMenuView.h"
#include "sheetlayout/SheetRowComposer.h"
#include "document/WDMultiLineColumnInfo.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/MirrorImageBtn.h"
#include "ui/SLBaseView.h"
#include "ui/SLImageView.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/ViewExt.h"
#include "ui/WdSwitch.h"
#include "util/SizeModel.h"
#include "util/VariantNumber.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QTransform>

namespace {

// These keys are what gets stored as the print quality, and the menu shows their translations.
// printQualityChosen maps a chosen title back to its key by comparing translations, and the first
// key that matches wins.
const char *const kQualityKeys[] = {"自动", "文本", "文本和图像", "图像"};

// The preview picture: fitted into the preview box, centred, round corners.
class PreviewImageView : public QWidget {
public:
    // Mouse events pass through this view, so clicks on the picture reach the preview box behind
    // it.
    explicit PreviewImageView(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("contentImageV"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The image should already be scaled to this view's size times the device pixel ratio;
    // paintEvent stretches whatever it gets to fill rect().
    void setImage(const QImage &scaled)
    {
        m_image = scaled;
        update();
    }
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // With no image, nothing is drawn and the preview box's background shows through.
        if (m_image.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 3, 3);
        p.setClipPath(clip);
        p.drawImage(QRectF(rect()), m_image);
    }

private:
    QImage m_image;
};

// Return prints in the active print dialog; every key goes on unchanged.
class ReturnKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter is installed on the whole application and always returns false, so no key is ever
    // consumed; it only queues a print.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat is ignored, so holding Return down starts only one print.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat())
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        PrintVC *dialog = PrintVC::activeDialog();
        if (!widget || !dialog)
            return false;
        // The event passes up the parents; act on its first receiver only.
        QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
        // An application filter sees the same key once for each parent it is passed up to. Acting
        // only when the receiver is the focus widget (or the dialog when nothing has focus) gives
        // one print per press. The window check skips keys aimed at other windows, such as the
        // printer options sheet.
        if (widget != first || widget->window() != dialog)
            return false;
        // After the focused field has taken the key (and committed its text).
        QPointer<PrintVC> target(dialog);
        // Queued, so it runs after the field's own Return handling. The QPointer drops the print
        // if the dialog has closed, and the enabled check applies the same gate as a click on the
        // print button.
        QMetaObject::invokeMethod(
            dialog,
            [target] {
                auto *button = target ? target->findChild<PrinterButton *>(QStringLiteral("printBtn")) : nullptr;
                if (button && button->enabled())
                    target->printAction();
            },
            Qt::QueuedConnection);
        return false;
    }
};

// The static QPointer installs the filter once per application, whichever of install() or the
// constructor runs first. The filter is parented to qApp, so it lives as long as the application.
void installReturnKey()
{
    static QPointer<ReturnKeyFilter> filter;
    if (filter || !qApp)
        return;
    filter = new ReturnKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

// Left edge of the preview column.
constexpr int kPreviewX = 404;

// adjustSize makes width() match the text; buildView uses these widths to place the control column
// and the printer options arrow.
QLabel *rowLabel(QWidget *parent, const QString &text, double points = 12)
{
    QLabel *label = TextField::createTextFiled(parent);
    QFont f = label->font();
    f.setPointSizeF(points);
    label->setFont(f);
    label->setText(text);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
    label->adjustSize();
    return label;
}

// Every title equal to selected is marked as selected; if none is equal, no entry is marked.
QList<std::shared_ptr<SizeModel>> entries(const QStringList &titles, const QString &selected)
{
    QList<std::shared_ptr<SizeModel>> out;
    for (const QString &t : titles) {
        auto e = std::make_shared<SizeModel>();
        e->setTitleStr(t);
        e->setIsSelected(t == selected);
        out << e;
    }
    return out;
}

QString productName(const Product *printer)
{
    // Returns an empty string both for a null printer and for a printer with no name.
    return printer ? printer->productName().value_or(QString()) : QString();
}

// The level text ("低", "中", "高") of a density number on the 5ZL, 527 and 557.
QString levelOfNumber(const QString &value)
{
    // Thresholds are 15, 10 and 5: "12" gives the middle level, "15" or more the highest, "5" to
    // "9" the lowest. Text that is not a number, or a number below 5 such as "4", is returned
    // unchanged.
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok)
        return value;
    if (n >= 15)
        return DzLanguage::stringForKey("高");
    if (n >= 10)
        return DzLanguage::stringForKey("中");
    if (n >= 5)
        return DzLanguage::stringForKey("低");
    return value;
}

QString levelOfKey(const QString &key)
{
    if (key == QLatin1String("Low"))
        return DzLanguage::stringForKey("低");
    if (key == QLatin1String("Medium"))
        return DzLanguage::stringForKey("中");
    if (key == QLatin1String("High"))
        return DzLanguage::stringForKey("高");
    // Keys other than Low, Medium and High are returned as they are.
    return key;
}

bool isLevelPrinterModel(const QString &name)
{
    // Matches exactly "5ZL" or "557", or any name that starts with "527".
    return name == QLatin1String("5ZL") || name.startsWith(QLatin1String("527")) || name == QLatin1String("557");
}

QThreadPool &previewPool()
{
    // Preview files are read one at a time, off the main thread.
    static QThreadPool *pool = [] {
        // A single thread runs the loads in the order they were started, one at a time; the idle
        // thread is released after 2000 ms.
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(2000);
        return p;
    }();
    return *pool;
}

} // namespace

// ---------------------------------------------------------------------------

PrintVC::PrintVC(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintVC"));
    setWindowTitle(DzLanguage::stringForKey("打印设置"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QDialog#PrintVC { background: %1; }").arg(Theme::ToolBar.name()));

    WdLabel *label = MenuHelper::shared().editLabel();
    if (label) {
        // The page count is at least 1 even if the label reports 0, and the current page is
        // clamped into 1 to the count. For example, a count of 0 and a current page of 5 give
        // count 1 and page 1.
        m_maxPageIndex = quint64(std::max(1, label->maxPageNumber()));
        m_currentPageIndex = quint64(std::clamp(label->currentPageNumber(), 1, int(m_maxPageIndex)));
        // Sheet mode needs gap type 2 and at least one row to print. The sheet count is rows
        // divided by rows per sheet in integer division, and at least 1: 12 rows at 4 per sheet
        // give 3 sheets.
        m_isSheet = label->gapType() == 2 && SheetRowComposer::printRowCount(*label) > 0;
        if (m_isSheet)
            m_sheetCount = quint64(std::max(1, SheetRowComposer::printRowCount(*label)
                                                   / std::max(1, SheetRowComposer::rowsPerSheet(*label))));
    }
    // The stored default copies go through the same rule that commitFields applies to typed text.
    m_printCount = PrintRangeRules::committedCopies(WdConfigHelper::defaultCopies());

    PrintActionFlow::Hooks hooks;
    // The sheet's button index is handed to the flow as 1000 plus the index. A negative index,
    // meaning no button was chosen, is handed on as 1001.
    hooks.alert = [this](const QString &text, const QStringList &buttons, std::function<void(int)> answer) {
        COLUIHelper::col_askSheetForWindow(this, QString(), text, buttons, [answer](int index) {
            if (answer)
                answer(index < 0 ? 1001 : 1000 + index);
        });
    };
    hooks.detailPrint = [this] { detailPrintAction(); };
    hooks.showLoading = [this] { showLoading(); };
    // Besides hiding the indicator, this sets the print button's printing state to match the
    // flow's.
    hooks.dismissLoading = [this] {
        disMissLoading();
        if (m_printBtn && m_flow)
            m_printBtn->setIsPrinting(m_flow->isPrinting());
    };
    // A check switched the label to the loaded roll: its pages are new.
    hooks.refreshPreview = [this] { savePrintImages(); };
    hooks.blePrinterConnected = [] {
        const auto &device = BLEHelper::shared().selectedDeviceObj();
        return device && device->deviceIsConnected();
    };
    hooks.readConsumable = [](bool isBleMode, std::function<void(std::shared_ptr<ConsumableInfo>)> done) {
        J917btUsbTool::getConsumableInfo(isBleMode,
                                         [done](const std::shared_ptr<ConsumableInfo> &roll) { done(roll); });
    };
    hooks.readRfid = [](std::function<void(QByteArray)> done) {
        J27UsbTool &tool = J27UsbTool::shared();
        // The J27 tool is connected, the RFID is read, and the tool is disconnected before the
        // answer is passed on. When nothing is read, the answer is an empty byte array.
        tool.connectJ27([done, &tool] {
            tool.getRFID([done, &tool](const std::optional<QByteArray> &bytes) {
                tool.disConnectJ27();
                done(bytes.value_or(QByteArray()));
            });
        });
    };
    hooks.fetchTemplate = [](const QString &code,
                             std::function<void(std::optional<PrintChecks::RfidTemplate>)> done) {
        J27UsbTool::shared().fetchTemplateRecordWithRFID(code, [done](const std::optional<QVariantMap> &record) {
            // A missing record is reported as nullopt; otherwise the two sizes and the photo
            // address are copied into the template.
            if (!record) {
                done(std::nullopt);
                return;
            }
            PrintChecks::RfidTemplate t;
            t.mmWideSize = double(VariantNumber::integerValue(record->value(QStringLiteral("mmWideSize"))));
            t.mmHighSize = double(VariantNumber::integerValue(record->value(QStringLiteral("mmHighSize"))));
            t.templatePhotoUrl = record->value(QStringLiteral("templatePhotoUrl")).toString();
            done(t);
        });
    };
    m_flow = std::make_unique<PrintActionFlow>(std::move(hooks));

    // buildView must run first: buildMenus reads the copies box's x and the row labels' y, and
    // applyVisibility needs the menus. restoreRangeChoice and reloadPrintBtn need m_printBtn. The
    // global alerts are routed last.
    buildView();
    buildMenus();
    observeNotifications();
    MenuHelper::shared().preparePrint();
    installReturnKey();
    restoreRangeChoice();
    applyVisibility();
    reloadPrintBtn();
    routeAlertsToDialog();
}

PrintVC::~PrintVC()
{
    // Does nothing when done() has already restored the alerts.
    restoreAlerts();
}

// The previous global showAlert handlers are saved and replaced by one that opens a sheet on this
// dialog; restoreAlerts puts them back.
void PrintVC::routeAlertsToDialog()
{
    PrintDispatchHooks &dispatch = PrintDispatchHooks::shared();
    SystemPrintHooks &system = SystemPrintHooks::shared();
    m_savedDispatchAlert = dispatch.showAlert;
    m_savedSystemAlert = system.showAlert;
    m_alertsRouted = true;
    QPointer<PrintVC> self(this);
    // AutoConnection on qApp runs the sheet at once when called from the main thread and queues it
    // otherwise. The QPointer drops an alert that arrives after the dialog is gone.
    auto sheet = [self](const QString &title, const QString &message, const QString &button) {
        // A warning from a worker thread is shown from the main thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, title, message, button] {
                if (!self)
                    return;
                // An empty button text gets the default button title.
                const QString ok = button.isEmpty() ? DzLanguage::stringForKey("确定") : button;
                COLUIHelper::col_askSheetForWindow(self, title, message, {ok}, {});
            },
            Qt::AutoConnection);
    };
    dispatch.showAlert = sheet;
    // The system hook has no button argument, so it passes an empty one and gets the default.
    system.showAlert = [sheet](const QString &title, const QString &message) { sheet(title, message, QString()); };
}

void PrintVC::restoreAlerts()
{
    // The flag makes the restore run once, from done() or from the destructor, whichever comes
    // first.
    if (!m_alertsRouted)
        return;
    m_alertsRouted = false;
    PrintDispatchHooks::shared().showAlert = m_savedDispatchAlert;
    SystemPrintHooks::shared().showAlert = m_savedSystemAlert;
}

void PrintVC::install()
{
    // Registers a factory under kWindowName, so the window helper can open the dialog by that
    // name.
    COLWindowHelper::registerWindow(QString::fromLatin1(kWindowName), QString::fromLatin1(kWindowName),
                                    [](QWidget *parent) -> QDialog * { return new PrintVC(parent); });
    // The bottom bar's print settings square opens the dialog too.
    SLBottomBarView::setDefaultPrintCallBack([] {
        COLWindowHelper::col_openWindowByStoryboardName(QString::fromLatin1(kWindowName),
                                                        QString::fromLatin1(kWindowName));
    });
    installReturnKey();
}

PrintVC *PrintVC::showPrintDialog(QWidget *parent)
{
    // With no parent given, the main window is the parent. The dialog deletes itself on close and
    // blocks the whole application, but show() returns at once.
    auto *dialog = new PrintVC(parent ? parent : qobject_cast<QWidget *>(MenuHelper::shared().mainWindow()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

PrintVC *PrintVC::activeDialog()
{
    // Returns null whenever the active window is not a print dialog, which is how ReturnKeyFilter
    // ignores other windows.
    return qobject_cast<PrintVC *>(QApplication::activeWindow());
}

bool PrintVC::isMirror() const
{
    // Returns false before the switch exists, as do the getters below.
    return m_mirrorSwitch && m_mirrorSwitch->isCheck();
}

bool PrintVC::isVerMirror() const
{
    return m_verSwitch && m_verSwitch->isCheck();
}

bool PrintVC::isOneByOne() const
{
    return m_oneByOneSwitch && m_oneByOneSwitch->checked();
}

bool PrintVC::isLoading() const
{
    // The indicator is created lazily by showLoading, so this is false until the first rendering
    // starts.
    return m_indicator && m_indicator->isVisible();
}

bool PrintVC::printerConnected() const
{
    return MenuHelper::shared().isConnectAnyDevice();
}

// ---- building ----

void PrintVC::buildView()
{
    const bool wide = MenuHelper::isDEOrSPLanguage();
    // German and Spanish get a taller dialog, 609 rather than 564, and rowGap below is larger for
    // them.
    setFixedSize(780, wide ? 609 : 564);
    const int x0 = 24;

    auto *title = rowLabel(this, DzLanguage::stringForKey("打印设置"), 15);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->move(x0, 20);

    // Copies
    auto *copiesLabel = rowLabel(this, DzLanguage::stringForKey("份数"));
    copiesLabel->move(x0, 64);
    const double gap = MenuHelper::isFRLanguage() ? 66
                       : (MenuHelper::isSPLanguage() || MenuHelper::isRULanguage() || MenuHelper::isPLLanguage() ||
                          MenuHelper::isRoLanguage())
                           ? 99
                           : 82.5;
    // The controls' column starts after the widest row title, so no title
    // runs under its control in any language.
    int widestTitle = 0;
    for (const char *key : {"份数", "范围", "镜像", "逐份打印", "反白", "打印质量", "打印浓度"})
        widestTitle = std::max(widestTitle, copiesLabel->fontMetrics().horizontalAdvance(DzLanguage::stringForKey(key)));
    // The control column is the larger of the copies title plus the language gap and the widest
    // title plus 12. For example, x0 24 with a 30 px title and gap 82.5 gives 137; a widest title
    // of 140 gives 176, so cx is 176.
    const int cx = int(std::max(std::lround(x0 + copiesLabel->width() + gap), long(x0 + widestTitle + 12)));
    m_printCountView = new SLBaseView(this);
    m_printCountView->setObjectName(QStringLiteral("printCountView"));
    m_printCountView->setLayerBackground(Theme::Panel.color());
    m_printCountView->layer().borderColor = Theme::Frame.color();
    m_printCountView->layer().borderWidth = 0.75;
    m_printCountView->layer().cornerRadius = 3;
    // Inside the 81 px box: the minus button fills 0–21, a rule sits at 21, the field fills 22–59,
    // a rule sits at 59 and the plus button fills 60–81.
    m_printCountView->setGeometry(cx, 64, 81, 21);
    m_subBtn = new SLImageView(m_printCountView);
    m_subBtn->setObjectName(QStringLiteral("subBtn"));
    m_subBtn->setGeometry(0, 0, 21, 21);
    m_addBtn = new SLImageView(m_printCountView);
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    m_addBtn->setGeometry(60, 0, 21, 21);
    m_addBtn->setImageName(QStringLiteral("加一"));
    for (int x : {21, 59}) {
        auto *line = new SLBaseView(m_printCountView);
        line->setLayerBackground(Theme::Frame.color());
        line->setGeometry(x, 0, 1, 21);
    }
    m_countTextFiled = new QLineEdit(m_printCountView);
    m_countTextFiled->setObjectName(QStringLiteral("countTextFiled"));
    m_countTextFiled->setAlignment(Qt::AlignCenter);
    m_countTextFiled->setFrame(false);
    m_countTextFiled->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: %1; border: none; }").arg(Theme::Text.name()));
    m_countTextFiled->setGeometry(22, 0, 37, 21);
    m_countTextFiled->setText(QString::number(m_printCount));
    // Image buttons are counted here: the click counter counts push buttons only.
    connect(m_subBtn, &SLImageView::clicked, this, [this] {
        UsageTag::record(193);
        clickSubBtn();
    });
    connect(m_addBtn, &SLImageView::clicked, this, [this] {
        UsageTag::record(192);
        clickAddBtn();
    });
    connect(m_countTextFiled, &QLineEdit::textEdited, this, &PrintVC::copiesTextEdited);
    connect(m_countTextFiled, &QLineEdit::editingFinished, this, [this] {
        // The cap is checked as a 64-bit number, so text beyond int's range is replaced by
        // kMaxCopies before toInt. Empty text gives 0 here; commitFields corrects it later.
        if (m_countTextFiled->text().toLongLong() > PrintRangeRules::kMaxCopies)
            m_countTextFiled->setText(QString::number(PrintRangeRules::kMaxCopies));
        m_printCount = m_countTextFiled->text().toInt();
        copiesChanged();
    });

    // Range
    rowLabel(this, DzLanguage::stringForKey("范围"))->move(x0, 104);
    // tag is the stored range type: 0 all, 1 current page, 2 a typed page list. The third choice
    // has no text label because the list field stands beside it. Rows are 28 apart, and each click
    // is recorded as 194 plus the tag.
    struct Choice {
        SLImageView **button;
        const char *name;
        const char *text;
        int tag;
        int y;
    } choices[] = {{&m_rangeAllBtn, "rangeAllBtn", "全部", 0, 104},
                   {&m_currentBtn, "currentBtn", "当前", 1, 132},
                   {&m_ontToNBtn, "ontToNBtn", nullptr, 2, 160}};
    for (const Choice &c : choices) {
        auto *b = new SLImageView(this);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setGeometry(cx, c.y + 4, 12, 12);
        b->layer().cornerRadius = 5.25;
        b->setImageName(QStringLiteral("单选-button-未选中"));
        *c.button = b;
        if (c.text) {
            QLabel *text = rowLabel(this, DzLanguage::stringForKey(c.text));
            text->move(cx + 20, c.y);
        }
        const int tag = c.tag;
        connect(b, &SLImageView::clicked, this, [this, tag] {
            UsageTag::record(194 + tag);
            checkBoxSelected(tag);
        });
    }
    m_ontToNContentView = new SLBaseView(this);
    m_ontToNContentView->setObjectName(QStringLiteral("ontToNContentView"));
    m_ontToNContentView->setLayerBackground(Theme::Panel.color());
    m_ontToNContentView->layer().cornerRadius = 2;
    m_ontToNContentView->setGeometry(cx + 20, 156, 120, 22);
    m_ontToNTextFiled = new QLineEdit(m_ontToNContentView);
    m_ontToNTextFiled->setObjectName(QStringLiteral("ontToNTextFiled"));
    m_ontToNTextFiled->setAlignment(Qt::AlignCenter);
    m_ontToNTextFiled->setFrame(false);
    m_ontToNTextFiled->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: %1; border: none; }").arg(Theme::Text.name()));
    QFont small = m_ontToNTextFiled->font();
    small.setPointSizeF(10.5);
    m_ontToNTextFiled->setFont(small);
    m_ontToNTextFiled->setGeometry(2, 1, 116, 20);
    // The list field stays disabled until range type 2 is chosen; checkBoxSelected enables it.
    m_ontToNTextFiled->setEnabled(false);
    // The placeholder is drawn over the field and lets clicks through; it is hidden whenever the
    // field holds text.
    m_ontToNPlacolderLabel = new QLabel(DzLanguage::stringForKey("1-N，N"), m_ontToNContentView);
    m_ontToNPlacolderLabel->setObjectName(QStringLiteral("ontToNPlacolderLabel"));
    m_ontToNPlacolderLabel->setFont(small);
    m_ontToNPlacolderLabel->setAlignment(Qt::AlignCenter);
    m_ontToNPlacolderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ontToNPlacolderLabel->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Theme::Placeholder.name()));
    m_ontToNPlacolderLabel->setGeometry(0, 0, 120, 22);
    const QString savedRange = WdConfigHelper::oneToNText().value_or(QString());
    if (!savedRange.isEmpty()) {
        // The saved list is filtered again through the same rule used while typing.
        m_ontToNTextFiled->setText(PrintRangeRules::filteredRangeText(savedRange));
        m_ontToNPlacolderLabel->hide();
    }
    connect(m_ontToNTextFiled, &QLineEdit::textEdited, this, &PrintVC::rangeTextEdited);

    const int helpHeight = MenuHelper::isENGLanguage() ? 81
                           : (MenuHelper::isDEOrSPLanguage() || MenuHelper::isFRLanguage() ||
                              MenuHelper::isRULanguage() || MenuHelper::isRoLanguage() ||
                              MenuHelper::isPLLanguage() || MenuHelper::isPortugueseLanguage())
                               ? 96
                               : 66;
    m_helpView = new PrintHelpView(this);
    m_helpView->setGeometry(cx + 146, 158, 282, helpHeight);

    // Mirrors
    const int rowGap = wide ? 40 : 36;
    int y = 196;
    rowLabel(this, DzLanguage::stringForKey("镜像"))->move(x0, y);
    // Both mirror switches start from their stored values but are saved only in saveSettingInfo;
    // each click makes new page files.
    m_mirrorSwitch = new MirrorImageBtn(this);
    m_mirrorSwitch->setObjectName(QStringLiteral("mirrorSwitch"));
    m_mirrorSwitch->setGeometry(cx, y, 18, 18);
    m_mirrorSwitch->setIsCheck(WdConfigHelper::isMirror());
    m_verSwitch = new MirrorImageBtn(this);
    m_verSwitch->setObjectName(QStringLiteral("verSwitch"));
    m_verSwitch->setIsVerMirror(true);
    m_verSwitch->setGeometry(cx + 48, y, 18, 18);
    m_verSwitch->setIsCheck(WdConfigHelper::isVerMirror());
    for (MirrorImageBtn *b : {m_mirrorSwitch, m_verSwitch}) {
        connect(b, &SLImageView::clicked, this, [this, b] {
            UsageTag::record(197);
            mirrorClicked(b);
        });
    }

    // One by one
    y += rowGap;
    rowLabel(this, DzLanguage::stringForKey("逐份打印"))->move(x0, y);
    m_oneByOneSwitch = new WdSwitch(this);
    m_oneByOneSwitch->setObjectName(QStringLiteral("oneByOneSwitch"));
    m_oneByOneSwitch->setGeometry(cx, y, 36, 21);
    m_oneByOneSwitch->setChecked(WdConfigHelper::isOneByOne());
    // Collation makes sense only with at least 2 copies of a label of more than one page. The copy
    // buttons keep this up to date, but typed copies do not.
    m_oneByOneSwitch->setEnabled(m_printCount >= 2 && m_maxPageIndex > 1);
    UsageTag::attach(m_oneByOneSwitch, 198);
    connect(m_oneByOneSwitch, &QAbstractButton::clicked, this, &PrintVC::oneByOneSwitchClick);

    // Inverse
    y += rowGap;
    // Titled like every other row; the title and the switch both explain it.
    QLabel *inverseLabel = rowLabel(this, DzLanguage::stringForKey("反白"));
    inverseLabel->setObjectName(QStringLiteral("antiColorLabel"));
    inverseLabel->setToolTip(DzLanguage::stringForKey("白色打印为黑色，黑色打印为白色"));
    inverseLabel->move(x0, y);
    m_antiColorSwitch = new WdSwitch(this);
    m_antiColorSwitch->setToolTip(inverseLabel->toolTip());
    m_antiColorSwitch->setAccessibleName(inverseLabel->text());
    m_antiColorSwitch->setObjectName(QStringLiteral("antiColorSwitch"));
    m_antiColorSwitch->setGeometry(cx, y, 36, 21);
    m_antiColorSwitch->setChecked(WdConfigHelper::isAntiColor());
    connect(m_antiColorSwitch, &QAbstractButton::clicked, this, &PrintVC::antiColorSwitchClick);

    // Quality and density labels (the menus come with the printer)
    y += rowGap;
    m_printQualityLabel = rowLabel(this, DzLanguage::stringForKey("打印质量"));
    m_printQualityLabel->setObjectName(QStringLiteral("printQualityLabel"));
    m_printQualityLabel->move(x0, y);
    y += rowGap;
    m_printDarknessLabel = rowLabel(this, DzLanguage::stringForKey("打印浓度"));
    m_printDarknessLabel->setObjectName(QStringLiteral("printDarknessLabel"));
    m_printDarknessLabel->move(x0, y);
    m_printDarknessView = new SLBaseView(this);
    m_printDarknessView->setObjectName(QStringLiteral("printDarknessView"));

    // Printer options link
    y += rowGap;
    m_featureLink = rowLabel(this, DzLanguage::stringForKey("跳至打印机设置"), 10.5);
    m_featureLink->setObjectName(QStringLiteral("printerFeatureLink"));
    m_featureLink->setCursor(Qt::PointingHandCursor);
    m_featureLink->move(x0, y);
    // The dialog's eventFilter handles clicks on this label.
    m_featureLink->installEventFilter(this);
    m_featureArrow = new SLImageView(this);
    m_featureArrow->setObjectName(QStringLiteral("printerFeatureArrow"));
    m_featureArrow->setImageName(QStringLiteral("leftarrow"));
    m_featureArrow->setGeometry(x0 + m_featureLink->width() + 4, y + (m_featureLink->height() - 12) / 2, 12, 12);
    connect(m_featureArrow, &SLImageView::clicked, this, [this] {
        // Queued, like the label's click, so the options sheet opens after this click's handling
        // has returned.
        QMetaObject::invokeMethod(this, &PrintVC::jumpPrinterFeatureAction, Qt::QueuedConnection);
    });

    // Bottom buttons
    const double textWidth = SLBaseView::getSubViewWidthWithStrArray({DzLanguage::stringForKey("打印"), DzLanguage::stringForKey("取消")}, 12) + 33;
    // Button width is the wider of the two texts plus 33, but at least 72 (or 52.5 in other
    // languages), then rounded: 52.5 becomes 53.
    const int bw = int(std::lround(std::max(textWidth, wide ? 72.0 : 52.5)));
    m_printBtn = new PrinterButton([this] { printAction(); }, this);
    // The print button sits 24 from the right and bottom edges; cancel sits to its left, 24 apart
    // and the same width.
    m_printBtn->setGeometry(width() - 24 - bw, height() - 24 - 24, bw, 24);
    m_cancelBtn = new QPushButton(DzLanguage::stringForKey("取消"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setAutoDefault(false);
    m_cancelBtn->setDefault(false);
    m_cancelBtn->setFlat(true);
    QFont cancelFont = m_cancelBtn->font();
    cancelFont.setPointSizeF(12);
    m_cancelBtn->setFont(cancelFont);
    m_cancelBtn->setStyleSheet(QStringLiteral("QPushButton#cancelBtn { border: 1.5px solid %1; border-radius: 12px; "
                                              "color: %1; background: transparent; }")
                                   .arg(Theme::Text.name()));
    m_cancelBtn->setGeometry(m_printBtn->x() - 24 - bw, m_printBtn->y(), bw, 24);
    UsageTag::attach(m_cancelBtn, 202);
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    const bool onePage = m_maxPageIndex == 1;
    // Only an initial state: reloadPrintBtn later in the constructor works it out again from the
    // printer, the page files and the range.
    m_printBtn->setEnabled(onePage && printerConnected());

    // Preview
    auto *previewTitle = rowLabel(this, DzLanguage::stringForKey("预览"));
    previewTitle->move(kPreviewX, 20);
    m_previewContentView = new SLBaseView(this);
    m_previewContentView->setObjectName(QStringLiteral("previewContentView"));
    m_previewContentView->setLayerBackground(Theme::RowHover.color());
    // The preview box runs from x 404 to 24 short of the right edge, starting at y 48 and leaving
    // 84 below for the buttons: 352 by 432 in the smaller dialog.
    m_previewContentView->setGeometry(kPreviewX, 48, width() - kPreviewX - 24, height() - 48 - 84);
    m_contentImageV = new PreviewImageView(m_previewContentView);
    // Records are paged one by one; a sheet label is paged by the sheets it
    // prints (the record's page stays the print range's "current page").
    if (m_isSheet || !MenuHelper::shared().editLabel() || MenuHelper::shared().editLabel()->gapType() != 2) {
        quint64 *page = m_isSheet ? &m_sheetIndex : &m_currentPageIndex;
        const quint64 count = m_isSheet ? m_sheetCount : m_maxPageIndex;
        m_pageSelectedView = new PrintPageNavigator(m_previewContentView);
        m_pageSelectedView->reloadViewWithCurrentIndex(*page, count);
        // show clamps the wanted page to 1…count and refreshes the navigator; it reloads the
        // preview only if the page really moved. With 3 pages on page 3, next asks for 4, which is
        // clamped to 3, so the content stays as it is.
        const auto show = [this, page, count](quint64 wanted) {
            wanted = std::clamp<quint64>(wanted, 1, count);
            const bool moved = wanted != *page;
            *page = wanted;
            m_pageSelectedView->reloadViewWithCurrentIndex(*page, count);
            if (moved)
                changeContent();
        };
        m_pageSelectedView->setNextCallBack([show, page] { show(*page + 1); });
        m_pageSelectedView->setPreCallBack([show, page] {
            // At page 1, previous does nothing.
            if (*page > 1)
                show(*page - 1);
        });
        m_pageSelectedView->setPageIndexChangeCallBack([show](quint64 wanted) { show(wanted); });
    }
    layoutPreview();
    m_helpView->raise();
    copiesChanged();
}

void PrintVC::buildMenus()
{
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    // Menu width comes from the widest quality title plus 33, adjusted by language, and is cut so
    // the menu ends 12 before the preview. With cx 176 the limit is 404 − 12 − 176 = 216.
    double width = SLBaseView::getSubViewWidthWithStrArray({DzLanguage::stringForKey("文本和图像")}, 12) + 33;
    if (MenuHelper::isFRLanguage())
        width -= 33;
    else if (MenuHelper::isENGLanguage())
        width += 22;
    else if (MenuHelper::isPortugueseLanguage())
        width -= 11;
    const int cx = m_printCountView->x();
    // Never into the preview beside the column.
    const int w = int(std::min(std::lround(width), long(kPreviewX - 12 - cx)));

    // Quality: stored as its key, shown in the interface language.
    QStringList qualityTitles;
    for (const char *key : kQualityKeys)
        qualityTitles << DzLanguage::stringForKey(key);
    // The stored key is translated for display. A stored value matching no title leaves no entry
    // marked, but it is still the menu's shown text.
    const QString storedQuality = DzLanguage::stringForKey(WdConfigHelper::defaultPrintQuality().toUtf8().constData());
    m_printQualityMenu = new SLDownMenuView(entries(qualityTitles, storedQuality), storedQuality, false, this);
    m_printQualityMenu->setObjectName(QStringLiteral("printQualityMenu"));
    m_printQualityMenu->setGeometry(cx, m_printQualityLabel->y(), w, 21);
    m_printQualityMenu->setSelectedCallBack([this](const SLDownMenuView::Entry &e) {
        if (e)
            printQualityChosen(e->titleStr());
    });

    const DensityMenu density = densityMenuFor(printer.get(), WdConfigHelper::defaultSystemDarkness());
    m_printDarknessView->setGeometry(cx, m_printDarknessLabel->y(), w, 21);
    m_printDarknessMenu = new SLDownMenuView(entries(density.titles, density.current), density.current, false,
                                             m_printDarknessView);
    m_printDarknessMenu->setObjectName(QStringLiteral("printDarknessMenu"));
    m_printDarknessMenu->setGeometry(0, 0, w, 21);
    m_printDarknessMenu->setIsPrintDarkness(density.isPrintDarkness);
    m_printDarknessMenu->setRecommendKey(density.recommendKey);
    m_printDarknessMenu->setSelectedCallBack([](const SLDownMenuView::Entry &e) {
        if (!e)
            return;
        const auto device = MenuHelper::shared().connectDevice();
        // Looks up the printer connected at the moment of choice, not the one from when the menu
        // was built, and stores that printer's value for the title.
        WdConfigHelper::setDefaultSystemDarkness(densityValueForTitle(device.get(), e->titleStr()));
    });
    m_helpView->raise();
}

// With a darkness list, titles come from its keys, the recommended value is the val of the last
// entry marked recommend (nonzero or "true"), and current is the stored value or else the
// recommendation. Level models turn current into a level title and recommend that. Example: Low 5,
// Medium 10 (recommended), High 15 on "557" with nothing stored gives current "10", then the
// middle level title. Without a list, the titles are 1 to 15.
PrintVC::DensityMenu PrintVC::densityMenuFor(const Product *printer, const QString &stored)
{
    DensityMenu menu;
    const QString name = productName(printer);
    const QVariantList list = printer ? printer->darknessArray().toList() : QVariantList();
    if (!list.isEmpty()) {
        QString recommended;
        for (const QVariant &item : list) {
            const QVariantMap m = item.toMap();
            menu.titles << levelOfKey(m.value(QStringLiteral("key")).toString());
            const QVariant rec = m.value(QStringLiteral("recommend"));
            if (VariantNumber::integerValue(rec) != 0 || rec.toString() == QLatin1String("true"))
                recommended = m.value(QStringLiteral("val")).toString();
        }
        menu.current = stored.isEmpty() ? recommended : stored;
        if (isLevelPrinterModel(name)) {
            menu.current = levelOfNumber(menu.current);
            menu.recommendKey = menu.current;
        } else {
            menu.recommendKey = recommended;
        }
    } else {
        for (int i = 1; i <= 15; ++i)
            menu.titles << QString::number(i);
        // Nothing stored prints the one default density, which the menu shows.
        const QString fallback = QString::number(TextCommandJob::kDefaultDensity);
        menu.current = stored.isEmpty() ? fallback : stored;
        // A recommendation is marked only when nothing is stored.
        menu.recommendKey = stored.isEmpty() ? fallback : QString();
    }
    // "557" is a level model but still counts as print darkness; only "5ZL" and names starting
    // with "527" do not.
    menu.isPrintDarkness = !(name == QLatin1String("5ZL") || name.startsWith(QLatin1String("527")));
    return menu;
}

// The reverse of densityMenuFor. With no list, the title (1–15) is the value. Level models match a
// Low, Medium or High key whose level title equals the title; other models need the key itself to
// equal it. The first match's val is returned, and if nothing matches, the title itself.
QString PrintVC::densityValueForTitle(const Product *printer, const QString &title)
{
    const QVariantList list = printer ? printer->darknessArray().toList() : QVariantList();
    if (list.isEmpty())
        return title;
    const bool levels = isLevelPrinterModel(productName(printer));
    for (const QVariant &item : list) {
        const QVariantMap m = item.toMap();
        const QString key = m.value(QStringLiteral("key")).toString();
        const bool isLevelKey =
            key == QLatin1String("Low") || key == QLatin1String("Medium") || key == QLatin1String("High");
        if (levels ? (isLevelKey && levelOfKey(key) == title) : key == title)
            return m.value(QStringLiteral("val")).toString();
    }
    return title;
}

void PrintVC::applyVisibility()
{
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    // The feature test runs a driver check: once.
    const bool feature = MenuHelper::shouldShowPrintFeature();
    // Quality is shown whenever the feature check passes; the instruction type 2 and J27 printers
    // below hide only density and the options link.
    bool quality = feature, density = feature;
    // A printer on Bluetooth LE takes no driver options.
    bool link = !(printer && printer->isBLEMode() && printer->deviceIsConnected());
    if (PrintChecks::isInstructionType2(printer.get()) || PrintChecks::isJ27(printer.get()))
        density = link = false;
    m_printQualityLabel->setVisible(quality);
    m_printQualityMenu->setVisible(quality);
    m_printDarknessLabel->setVisible(density);
    m_printDarknessView->setVisible(density);
    m_featureLink->setVisible(link);
    m_featureArrow->setVisible(link);
}

void PrintVC::observeNotifications()
{
    NotificationCenter &center = NotificationCenter::shared();
    // Handlers run on the posting thread; the work is done on the main thread.
    auto onMain = [this](void (PrintVC::*method)()) {
        return [this, method](const Notification &) {
            QMetaObject::invokeMethod(this, method, Qt::AutoConnection);
        };
    };
    center.addObserver(this, QStringLiteral("SLUsbDidPlunInNotic"), onMain(&PrintVC::usbDidPlunIn));
    center.addObserver(this, QStringLiteral("SLBLEPrintStatusChangeNotic"), onMain(&PrintVC::printStatusChange));
    center.addObserver(this, QStringLiteral("SLAttachedDeviceListNotic"), onMain(&PrintVC::reloadPrintBtn));
    center.addObserver(this, QStringLiteral("SLRemoveDeviceListNotic"), onMain(&PrintVC::reloadPrintBtn));
}

void PrintVC::restoreRangeChoice()
{
    // A stored value outside 0–2 leaves every range button unselected and m_printRangeType
    // unchanged.
    const int saved = WdConfigHelper::printRangeType();
    if (saved >= 0 && saved <= 2)
        checkBoxSelected(saved);
}

void PrintVC::layoutPreview()
{
    if (!m_previewContentView)
        return;
    const QRect area = m_previewContentView->rect();
    // The navigator is 150 by 33, centred, 12 above the box's bottom.
    if (m_pageSelectedView)
        m_pageSelectedView->setGeometry((area.width() - 150) / 2, area.height() - 12 - 33, 150, 33);
    auto *view = static_cast<PreviewImageView *>(m_contentImageV);
    const QSizeF shown = PrintPreviewPages::fittedSize(QSizeF(m_previewSize));
    // An empty fitted size, as before any preview exists, shrinks the picture to nothing.
    if (shown.isEmpty()) {
        view->setGeometry(0, 0, 0, 0);
        return;
    }
    const int w = int(std::lround(shown.width())), h = int(std::lround(shown.height()));
    // The picture is centred in the space above the navigator, with an 8 px gap. In a 352 by 432
    // box that space is 379 high, so a 300 by 200 picture goes to x 26, y 89.
    const int bottom = m_pageSelectedView ? area.height() - 12 - 33 - 8 : area.height();
    view->setGeometry((area.width() - w) / 2, std::max(0, (bottom - h) / 2), w, h);
}

// ---- showing and closing ----

void PrintVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Generation 0 means nothing has been rendered yet, so only the first show starts a rendering.
    // It is queued so the dialog appears before the work begins. Focus goes to the dialog so that
    // no field starts out focused.
    if (m_renderGeneration == 0) {
        setFocus(Qt::OtherFocusReason);
        QMetaObject::invokeMethod(this, &PrintVC::savePrintImages, Qt::QueuedConnection);
    }
}

void PrintVC::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutPreview();
}

void PrintVC::done(int result)
{
    // Settings are saved once, after the typed fields are committed, however many times done() is
    // called.
    if (!m_settingsSaved) {
        m_settingsSaved = true;
        commitFields();
        saveSettingInfo();
    }
    // The global alerts go back before the dialog closes; the destructor's restore then does
    // nothing.
    restoreAlerts();
    QDialog::done(result);
}

void PrintVC::saveSettingInfo()
{
    // Inverse, quality and density are not saved here: their handlers store them as soon as they
    // change.
    WdConfigHelper::setDefaultCopies(QString::number(m_printCount));
    WdConfigHelper::setisMirror(isMirror());
    WdConfigHelper::setisVerMirror(isVerMirror());
    WdConfigHelper::setisOneByOne(isOneByOne());
    WdConfigHelper::setIsShake(MenuHelper::shared().isShakePrint());
    WdConfigHelper::setPrintRangeType(int(m_printRangeType));
    WdConfigHelper::setOneToNText(m_ontToNTextFiled->text());
}

void PrintVC::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    // A click on the dialog's background commits any text being typed, as leaving a field would.
    commitFields();
}

bool PrintVC::eventFilter(QObject *watched, QEvent *event)
{
    // The press is consumed, so the label itself never sees it.
    if (watched == m_featureLink && event->type() == QEvent::MouseButtonPress) {
        QMetaObject::invokeMethod(this, &PrintVC::jumpPrinterFeatureAction, Qt::QueuedConnection);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- copies and range ----

void PrintVC::commitFields()
{
    // Typed copies are normalised by committedCopies and written back, so the field always shows
    // what will print.
    m_printCount = PrintRangeRules::committedCopies(m_countTextFiled->text());
    m_countTextFiled->setText(QString::number(m_printCount));
    if (m_countTextFiled->hasFocus())
        m_countTextFiled->clearFocus();
    m_subBtn->setImageName(m_printCount < 2 ? QStringLiteral("减一-置灰") : QStringLiteral("减一"));
    m_ontToNPlacolderLabel->setVisible(m_ontToNTextFiled->text().isEmpty());
    // Also commits a page number typed into the navigator.
    if (m_pageSelectedView)
        m_pageSelectedView->doneAction();
}

void PrintVC::copiesChanged()
{
    m_subBtn->setImageName(m_printCount < 2 ? QStringLiteral("减一-置灰") : QStringLiteral("减一"));
}

void PrintVC::clickSubBtn()
{
    // Below 2 the count cannot drop; max lifts 0 or a negative count, as left by empty text, to 1.
    if (m_printCount >= 2)
        --m_printCount;
    else
        m_printCount = std::max(m_printCount, 1);
    m_countTextFiled->setText(QString::number(m_printCount));
    copiesChanged();
    m_oneByOneSwitch->setEnabled(m_printCount >= 2 && m_maxPageIndex > 1);
    // Unlike typed copies, the button's result is stored and announced at once.
    WdConfigHelper::setDefaultCopies(QString::number(m_printCount));
    NotificationCenter::shared().post(QStringLiteral("SLPrintCountChangeNotic"));
}

void PrintVC::clickAddBtn()
{
    // The new count is written into the field, saved as the default copies and announced to other
    // views straight away.
    ++m_printCount;
    m_countTextFiled->setText(QString::number(m_printCount));
    copiesChanged();
    m_oneByOneSwitch->setEnabled(m_printCount >= 2 && m_maxPageIndex > 1);
    WdConfigHelper::setDefaultCopies(QString::number(m_printCount));
    NotificationCenter::shared().post(QStringLiteral("SLPrintCountChangeNotic"));
}

void PrintVC::copiesTextEdited()
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    // Any character that is not a digit clears the whole field, not just that character: "12a"
    // becomes empty.
    if (!digits.match(m_countTextFiled->text()).hasMatch())
        m_countTextFiled->clear();
    reloadPrintBtn();
}

void PrintVC::rangeTextEdited()
{
    const QString text = m_ontToNTextFiled->text();
    // Disallowed characters are removed as they are typed. The cursor keeps its position, cut to
    // the new length, so it does not jump to the end.
    const QString kept = PrintRangeRules::filteredRangeText(text);
    if (kept != text) {
        const int cursor = m_ontToNTextFiled->cursorPosition();
        m_ontToNTextFiled->setText(kept);
        m_ontToNTextFiled->setCursorPosition(std::min(cursor, int(kept.size())));
    }
    // The placeholder appears only when the field is empty and not focused.
    m_ontToNPlacolderLabel->setVisible(kept.isEmpty() && !m_ontToNTextFiled->hasFocus());
    reloadPrintBtn();
}

void PrintVC::setRangeButtons(int tag)
{
    // A tag outside 0–2 leaves all three unselected; checkBoxSelected rejects such tags before
    // calling this.
    SLImageView *buttons[] = {m_rangeAllBtn, m_currentBtn, m_ontToNBtn};
    for (int i = 0; i < 3; ++i)
        buttons[i]->setImageName(i == tag ? QStringLiteral("单选-button选中") : QStringLiteral("单选-button-未选中"));
}

void PrintVC::setRangeBorder(bool red)
{
    // The border is always the alert colour; a width of 0 hides it.
    m_ontToNContentView->layer().borderWidth = red ? 1 : 0;
    m_ontToNContentView->layer().borderColor = Theme::Alert.color();
    m_ontToNContentView->update();
}

void PrintVC::checkBoxSelected(int tag)
{
    if (tag < 0 || tag > 2)
        return;
    setRangeButtons(tag);
    m_printRangeType = tag;
    m_ontToNTextFiled->setEnabled(tag == 2);
    // Choosing the page list focuses its field. Other choices remove the red border at once, since
    // their range cannot be invalid.
    if (tag == 2)
        m_ontToNTextFiled->setFocus(Qt::OtherFocusReason);
    else
        setRangeBorder(false);
    reloadPrintBtn();
}

void PrintVC::reloadPrintBtn()
{
    // Printing needs a connected printer and finished page files.
    bool ready = printerConnected() && m_readyPrint;
    if (m_printRangeType == 2) {
        // The list is checked against the number of record pages, not sheets. An invalid list both
        // turns the border red and disables printing.
        const bool valid = PrintRangeRules::checkIsValid(m_ontToNTextFiled->text(), qint64(m_maxPageIndex));
        setRangeBorder(!valid);
        ready = ready && valid;
    }
    m_printBtn->setEnabled(ready);
    m_printBtn->update();
}

// ---- switches and menus ----

void PrintVC::mirrorClicked(MirrorImageBtn *button)
{
    // The switch is toggled here, not by the view, and the page files are made again because the
    // mirrors are part of them.
    button->setIsCheck(!button->isCheck());
    savePrintImages();
}

void PrintVC::antiColorSwitchClick()
{
    // Stored at once, then the files are made again with the new setting.
    WdConfigHelper::setIsAntiColor(m_antiColorSwitch->checked());
    savePrintImages();
}

void PrintVC::oneByOneSwitchClick()
{
    // Only records the click; the switch is read when printing and saved when the dialog closes.
    UsageTag::record(144);
}

void PrintVC::printQualityChosen(const QString &title)
{
    for (const char *key : kQualityKeys) {
        if (DzLanguage::stringForKey(key) == title) {
            // A title matching no key stores nothing, but the files are still made again.
            WdConfigHelper::setDefaultPrintQuality(QString::fromUtf8(key));
            break;
        }
    }
    savePrintImages();
}

void PrintVC::printStatusChange()
{
    // Bluetooth print status drives both the busy mark and the indicator.
    const bool printing = BLEHelper::shared().isPrinting();
    setBusyMark(printing);
    printing ? showLoading() : disMissLoading();
}

void PrintVC::usbDidPlunIn()
{
    reloadPrintBtn();
    // A new USB printer may now be available, so the print button's state is worked out again.
    MenuHelper::shared().preparePrint();
}

// ---- loading indicator ----

void PrintVC::showLoading()
{
    // The switches that start a new rendering are disabled while work runs.
    for (QWidget *w : {static_cast<QWidget *>(m_mirrorSwitch), static_cast<QWidget *>(m_verSwitch),
                       static_cast<QWidget *>(m_antiColorSwitch)})
        w->setEnabled(false);
    if (!m_indicator) {
        m_indicator = new LoadingIndicator(this);
        m_indicator->setObjectName(QStringLiteral("indicator"));
    }
    const QSize s = m_indicator->sizeHint();
    // Centred on the whole dialog.
    m_indicator->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    m_indicator->raise();
    m_indicator->show();
    m_indicator->startAnimation();
}

void PrintVC::disMissLoading()
{
    // Another piece of work still running keeps the indicator.
    if (!m_readyPrint && m_renderGeneration > 0)
        return;
    // Also kept while a Bluetooth job runs that this dialog started.
    if (BLEHelper::shared().isPrinting() && m_printBtn->isPrinting())
        return;
    if (m_indicator) {
        m_indicator->stopAnimation();
        m_indicator->hide();
    }
    // The mirrors and the inverse switch are usable again as soon as the work is done.
    m_mirrorSwitch->setEnabled(true);
    m_verSwitch->setEnabled(true);
    m_antiColorSwitch->setEnabled(true);
}

// ---- page files and preview ----

void PrintVC::savePrintImages()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return;
    const bool h = isMirror(), v = isVerMirror();
    const quint64 generation = ++m_renderGeneration;
    m_readyPrint = false;
    m_filesShown = false;
    showLoading();
    reloadPrintBtn();
    QPointer<PrintVC> self(this);
    const qint64 masks = label->masksToBoundsType();
    const bool across = label->isPrintHorizontal();
    auto writeFiles = [self, generation, across, masks, h, v] {
        // Checked again here because, in sheet mode, this runs only after the first look.
        if (!self || self->m_renderGeneration != generation)
            return;
        MenuHelper::shared().savePdfPrintImages(across, masks, h, v, [self, generation] {
            if (!self || self->m_renderGeneration != generation)
                return;
            // Done: printing is allowed, the indicator may go, and the current page's preview is
            // loaded.
            self->m_readyPrint = true;
            self->disMissLoading();
            self->reloadPrintBtn();
            emit self->printImagesReady();
            self->changeContent();
        });
    };
    if (m_isSheet) {
        // A first look at the sheet, then its rows of every sheet are written
        // (one after the other: both runs hold the context's printing flag).
        const PrintImageFiles::WriteSettings settings = PrintImageFiles::currentWriteSettings(h, v, masks);
        // If the first look does not start, the page files are written at once below.
        const bool started = SheetRowComposer::getPrintImage(
            *label, [self, generation, settings, writeFiles](const QList<QImage> &rows, const QList<QImage> &) {
                // The first look is shown only while no preview from the files has appeared for
                // this generation. Rows are transformed as they will be written, and labels
                // printed across are turned −90° so they look as designed.
                if (self && self->m_renderGeneration == generation && !self->m_filesShown) {
                    QList<QImage> shown;
                    for (const QImage &row : rows) {
                        const QImage written = PrintImageFiles::transformed(row, settings);
                        shown << (settings.labelHorizontal ? written.transformed(QTransform().rotate(-90)) : written);
                    }
                    self->showSheetFirstLook(shown);
                }
                // Runs even for a stale generation; writeFiles itself drops the work.
                writeFiles();
            });
        if (started)
            return;
    }
    writeFiles();
}

void PrintVC::showSheetFirstLook(const QList<QImage> &rows)
{
    const QImage sheet = PrintImageFiles::stacked(rows);
    if (sheet.isNull())
        return;
    m_previewSource = sheet;
    m_previewSize = sheet.size();
    // Clearing the file list makes previewSource return this image instead of loading a file.
    m_previewFiles.clear();
    // The target size is in device pixels, so the picture stays sharp on high-density screens.
    const QSizeF box = PrintPreviewPages::fittedSize(QSizeF(sheet.size())) * devicePixelRatioF();
    static_cast<PreviewImageView *>(m_contentImageV)
        ->setImage(sheet.scaled(box.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layoutPreview();
    emit previewChanged();
}

void PrintVC::changeContent()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    // Nothing is loaded until the page files of the newest rendering exist.
    if (!label || !m_readyPrint)
        return;
    const bool h = isMirror(), v = isVerMirror();
    QStringList names;
    if (m_isSheet) {
        // The sheet shown, made of the rows that print.
        const int perSheet = std::max(1, SheetRowComposer::rowsPerSheet(*label));
        // Row numbers of the shown sheet: sheet 2 at 4 rows per sheet covers rows 5 to 8. The loop
        // stops at the first row with no file name.
        const int first = int(m_sheetIndex - 1) * perSheet + 1;
        for (int row = first; row < first + perSheet; ++row) {
            const QString name = PrintPreviewPages::pageFileName(row, h, v);
            if (name.isEmpty())
                break;
            names << name;
        }
    } else {
        const QString name = PrintPreviewPages::pageFileName(qint64(m_currentPageIndex), h, v);
        if (!name.isEmpty())
            names << name;
    }
    if (names.isEmpty())
        return;
    loadPreviewFiles(names, label->isPrintHorizontal(), m_isSheet);
}

void PrintVC::loadPreviewFiles(const QStringList &names, bool across, bool stack)
{
    // Each load gets a new ticket and remembers the rendering it belongs to, so that a slower,
    // older load cannot overwrite a newer one.
    const quint64 ticket = ++m_loadTicket;
    const quint64 generation = m_renderGeneration;
    const qreal dpr = devicePixelRatioF();
    QPointer<PrintVC> self(this);
    previewPool().start([self, names, across, stack, ticket, generation, dpr] {
        QImage upright;
        QSize uprightSize;
        QImage scaled;
        if (stack) {
            // A sheet is made of its row files, so it is read whole.
            QList<QImage> pages;
            for (const QString &name : names)
                pages << PrintImageFiles::load(name);
            upright = PrintImageFiles::stacked(pages);
            uprightSize = upright.size();
            const QSizeF box = PrintPreviewPages::fittedSize(QSizeF(upright.size())) * dpr;
            if (!upright.isNull())
                scaled = upright.scaled(box.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        } else {
            // Labels printed across are turned by the road; shown as designed.
            scaled = PrintPreviewPages::previewPicture(names.value(0), across, dpr, &uprightSize);
        }
        // The result goes back to the main thread; the images travel inside the queued call.
        QMetaObject::invokeMethod(
            qApp,
            [self, names, across, upright, uprightSize, scaled, ticket, generation] {
                // Only the newest load of the newest rendering is shown.
                if (!self || ticket != self->m_loadTicket || generation != self->m_renderGeneration ||
                    scaled.isNull())
                    return;
                self->m_filesShown = true;
                self->m_previewSource = upright;
                self->m_previewSize = uprightSize;
                self->m_previewAcross = across;
                self->m_previewFiles = names;
                static_cast<PreviewImageView *>(self->m_contentImageV)->setImage(scaled);
                self->layoutPreview();
                emit self->previewChanged();
            },
            Qt::QueuedConnection);
    });
}

// ---- printing ----

const QImage &PrintVC::previewSource() const
{
    // Loaded lazily for a single page file and kept, so later calls reuse it. A sheet's first look
    // or stacked sheet already set the source.
    if (m_previewSource.isNull() && m_previewFiles.size() == 1)
        m_previewSource = PrintPreviewPages::uprightPicture(m_previewFiles.first(), m_previewAcross);
    return m_previewSource;
}

void PrintVC::setBusyMark(bool busy)
{
    // Keeps the flow and the button in step, so both agree on whether a job runs.
    m_flow->setIsPrinting(busy);
    m_printBtn->setIsPrinting(busy);
}

void PrintVC::printAction()
{
    // The flow runs its checks and, when they pass, calls detailPrintAction through the
    // detailPrint hook.
    m_flow->printAction();
    m_printBtn->setIsPrinting(m_flow->isPrinting());
}

void PrintVC::detailPrintAction()
{
    // Typed copies and the typed range are committed first, so that the values shown are the ones
    // printed.
    commitFields();
    const auto &ble = BLEHelper::shared().selectedDeviceObj();
    const bool bleConnected = ble && ble->deviceIsConnected();
    // Without a connected Bluetooth printer, a driver must be installed.
    if (!bleConnected && !MenuHelper::shared().checkIsInstallDriver()) {
        // The printer has no queue: ask the user to add it.
        setBusyMark(false);
        AddPrinterWarning::showWaringTipsInWidows(this);
        return;
    }
    // Nothing prints from pages of older settings, a page list that names
    // no page, or without a printer.
    const bool validRange = m_printRangeType != 2 ||
                            PrintRangeRules::checkIsValid(m_ontToNTextFiled->text(), qint64(m_maxPageIndex));
    if (!MenuHelper::shared().isConnectAnyDevice() || !m_readyPrint || !validRange) {
        setBusyMark(false);
        reloadPrintBtn();
        return;
    }
    const bool oneByOne = isOneByOne(), h = isMirror(), v = isVerMirror();
    QPointer<PrintVC> self(this);
    // Deferred to the event loop. The mirrors are fixed now, but the copies, range, page and list
    // text are read from the dialog when the call runs.
    QMetaObject::invokeMethod(
        qApp,
        [self, oneByOne, h, v] {
            if (!self)
                return;
            MenuHelper::shared().printImageWithCount(self->m_printCount, self->m_printRangeType, oneByOne,
                                                     int(self->m_currentPageIndex), self->m_ontToNTextFiled->text(),
                                                     h, v);
            self->watchDispatchEnd();
        },
        Qt::QueuedConnection);
}

void PrintVC::watchDispatchEnd()
{
    if (!m_flow->isPrinting())
        return;
    // If nothing is being joined and no Bluetooth job runs, the job is over and the mark is
    // cleared at once.
    if (!MenuHelper::shared().isJoiningPages() && !BLEHelper::shared().isPrinting()) {
        setBusyMark(false);
        return;
    }
    // A print that went to the print server posts no Bluetooth status: the
    // mark is cleared once the pages are handed on and no Bluetooth job runs.
    auto *timer = new QTimer(this);
    // Polls every 100 ms. The timer belongs to the dialog, so it stops with it.
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        if (MenuHelper::shared().isJoiningPages())
            return;
        timer->deleteLater();
        // A running Bluetooth job keeps the mark; printStatusChange clears it when the job ends.
        if (!BLEHelper::shared().isPrinting())
            setBusyMark(false);
    });
    timer->start();
}

void PrintVC::jumpPrinterFeatureAction()
{
    // The options open over the dialog, which is still there when they are
    // saved or cancelled (their values are read when a job is made, so the
    // page files stay as they are).
    if (m_featuresOpen)
        return;
    // The link and the arrow both queue this call; the flag keeps a second one from opening
    // another sheet.
    commitFields();
    m_featuresOpen = true;
    {
        // exec runs a nested modal loop, and the sheet is destroyed when the block ends, before
        // the dialog is activated again.
        PrinterFeaturesVC sheet(this);
        sheet.exec();
    }
    m_featuresOpen = false;
    activateWindow();
}
