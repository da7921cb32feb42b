#include "document_window/HomePageVC.h"

#include "label/LabelFileReader.h"
#include "label/LabelFileWriter.h"
#include "platform/SerialQueue.h"
#include "cloud/UserAnalysisTool.h"

#include "util/DzLanguage.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "document_window/outline/SLOutlineView.h"
#include "document_window/topbar/SLTopBarView.h"
#include "document/file/DzPDF.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "datasource/widgets/WdExcelDetailVC.h"
#include "ui/COLWindowHelper.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/rulers/SLIndicatorView.h"
#include "document_window/SLSideBarView.h"
#include "elements/PictureDecoder.h"
#include "document_window/SLBottomBarView.h"
#include "document_window/ElementPanel.h"
#include "panels/SLTextPropertyVC.h"
#include "elements/WdText.h"
#include "platform/AtomicFile.h"
#include "platform/CrashHandler.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "printer/Product.h"
#include "context/DzCache.h"
#include "render/ImageEffects.h"
#include "label/LabelRenderQueue.h"
#include "label/context/LabelCovers.h"
#include "util/StringExt.h"
#include "context/MenuHelper.h"
#include "ui/COLUIHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/SLBaseView.h"
#include "ui/SLSavePanel.h"
#include "ui/WdLoadingView.h"
#include "ui/Theme.h"

#include <QFileInfo>
#include <QLabel>
#include <QMutex>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QBuffer>
#include <QTimer>

namespace {

// The alert text of a failed save: the file's name and the system's reason.
QString saveFailureText(const QString &path, const QString &reason)
{
    return DzLanguage::stringForKey(QStringLiteral("无法保存“%1”：%2")).arg(QFileInfo(path).fileName(), reason);
}

constexpr int kBarHeight = 48;
constexpr int kLeftBarWidth = 42;
constexpr int kRightBarWidth = 234;

std::function<QWidget *(HomePageVC &)> &canvasFactory()
{
    static std::function<QWidget *(HomePageVC &)> factory;
    return factory;
}

QString nowText()
{
    return MenuHelper::gs_getCurrentTimeBySecond();
}

// The queue that draws a page's covers; it belongs to the page, so a
// drawing still running ends before the page (and the application) does.
class CoverQueue : public QObject {
public:
    using QObject::QObject;
    LabelRenderQueue queue{QStringLiteral("com.tabrino.coverQueue")};
};

LabelRenderQueue &coverQueueOf(QObject *page)
{
    for (QObject *child : page->children())
        if (auto *covers = dynamic_cast<CoverQueue *>(child))
            return covers->queue;
    return (new CoverQueue(page))->queue;
}

// The label's place in the recent list, and its cover: drawn from a copy of
// this label (not of whichever label is current by then) off the main
// thread, so a save or an open never waits for the drawing.
void recordSavedLabel(QObject *page, WdLabel *label, const QString &path)
{
    MenuHelper::shared().saveLabelPath(path);
    // A spreadsheet-bound label's cover is written by the record layer, on record 1.
    if (label->excel())
        return;
    const QString name = String::MD5(path);
    const qint64 pages = label->maxPageNumber();
    const qint64 shape = label->masksToBoundsType();
    // Drawn, encoded and written on the queue: a long label never stalls the window.
    coverQueueOf(page).renderOne(*label, LabelRenderQueue::ImageKind::Cover, [name, pages, shape](const QImage &drawn) {
        LabelCovers::save(name, LabelCovers::coverFromDrawing(drawn, pages, shape));
    });
}

} // namespace

const QStringList &HomePageVC::pageNotificationNames()
{
    static const QStringList names = {
        QStringLiteral("SLInsertPictureNotic"),        QStringLiteral("SLClickText"),
        QStringLiteral("SLInsertLogoNotic"),           QStringLiteral("SLInsertPasteboardImageNotic"),
        QStringLiteral("SLLogoSelectedNotic"),         QStringLiteral("DidRevicedSelectChildNotification"),
        QStringLiteral("DropOpenPNGNotic"),            QStringLiteral("WDBindExcelNotic"),
        QStringLiteral("kDidChangeLabelHeightNotic"),  QStringLiteral("ShowManagingContactsTabVCNotic"),
        QStringLiteral("WdshowArrayPropertyNotic"),    QStringLiteral("SLInsertBorderNotic"),
    };
    return names;
}

void HomePageVC::setCanvasFactory(std::function<QWidget *(HomePageVC &)> factory)
{
    canvasFactory() = std::move(factory);
}

HomePageVC::HomePageVC(QWidget *parent)
    : QWidget(parent)
    , m_topBar(new SLTopBarView([](int) {}, this))
    , m_main(new QWidget(this))
    , m_rightView(new SLBaseView(this))
    , m_bottom(new SLBottomBarView(this))
{
    setObjectName(QStringLiteral("HomePageVC"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Divider);
    setPalette(pal);
    auto *topBar = static_cast<SLTopBarView *>(m_topBar);
    connect(topBar, &SLTopBarView::undoHistoryChanged, this, &HomePageVC::scheduleRescueText);
    topBar->setNewsCallBack([this] { newsFile(); });
    topBar->setOpenCallBack([this] {
        if (m_open)
            m_open();
    });
    topBar->setSaveCallBack([this] { saveLabelSelf(); });
    // View data shows this page's own table, not whichever label is edited.
    topBar->setCheckDataCallBack([this] { WdExcelDetailVC::runModal(m_label ? m_label->excel() : nullptr, window()); });
    // The import binds the edited label: make it this page's before the window opens.
    topBar->setImportDataCallBack([this] {
        if (m_label)
            MenuHelper::shared().setEditLabel(m_label.get());
        COLWindowHelper::col_showWindowByStoryboardName(SLTopBarView::kDataStoryboard, SLTopBarView::kImportDataWindow);
    });
    m_main->setObjectName(QStringLiteral("mainView"));
    m_rightView->setObjectName(QStringLiteral("RightView"));
    m_rightView->layer().background = Theme::Panel.color();
    m_bottom->setPreCallBack([this] {
        if (m_label)
            jumpToRecord(m_label->currentPageNumber() - 1);
    });
    m_bottom->setNextCallBack([this] {
        if (m_label)
            jumpToRecord(m_label->currentPageNumber() + 1);
    });
    m_bottom->setPageIndexChangeCallBack([this](int page) { jumpToRecord(page); });
    m_canvas = canvasFactory() ? canvasFactory()(*this) : nullptr;
    if (!m_canvas) {
        // The canvas's ruler bars hold our rulers, following its zoom and unit.
        WdLabelEditor::setIndicatorFactory([](int direction, QWidget *parent) -> QWidget * {
            auto *ruler = new SLIndicatorView(parent);
            ruler->setDirection(direction);
            return ruler;
        });
        auto *editor = new WdLabelEditor(this);
        editor->setEditMode(2);
        // A click on the canvas ends the typing of a page number.
        editor->setDidEditedNoneBlock([this] { m_bottom->doneAction(); });
        m_canvas = editor;
    }
    m_canvas->setParent(m_main);
    QPointer<HomePageVC> self(this);
    m_leftBar = new SLSideBarView(
        SLSideBarView::defaultModels(),
        [self](int row) {
            if (self)
                self->sideBarDidSelect(row);
        },
        [self] {
            if (self)
                self->expandRightBarView(false);
        },
        m_main);
    m_leftBar->setObjectName(QStringLiteral("leftSideBarView"));
    buildRightBar();
    topBar->setSortLayerCallBack(m_rightBar->sortLayerCallBack());
    MenuHelper::shared().setLeftSideBarView(m_leftBar);
    // Exports and covers warn through the program's alerts.
    COLUIHelper::installPrintHooks();
    m_rightAnimation = new QPropertyAnimation(this, "rightBarWidth", this);
    m_rightAnimation->setDuration(200);
    connect(m_rightAnimation, &QPropertyAnimation::finished, this, [this] {
        MenuHelper::shared().setRightBarIsOpen(m_rightBarIsOpen);
        if (WdLabelEditor *editor = labelEditor()) {
            editor->setIsinExpandAnimate(false);
            editor->scheduleReloadContentView();
            // Once more after the window has settled around the new width.
            QPointer<WdLabelEditor> later(editor);
            QTimer::singleShot(1000, editor, [later] {
                if (later)
                    later->scheduleReloadContentView();
            });
        }
        emit rightBarAnimationFinished(m_rightBarIsOpen);
    });
}

namespace {
// The page whose label the crash handler holds.
HomePageVC *g_rescueOwner = nullptr;

// Rescue texts are written on queues; each request takes a number, and only
// the latest request may reach the crash handler (an older text finished
// late, or one of a label closed since, is dropped).
QMutex g_rescueLock;
quint64 g_rescueRequest = 0;

quint64 nextRescueRequest()
{
    QMutexLocker lock(&g_rescueLock);
    return ++g_rescueRequest;
}

void dropRescue()
{
    QMutexLocker lock(&g_rescueLock);
    ++g_rescueRequest;
    CrashHandler::clearRescue();
}

// The queue that writes a page's rescue texts; it belongs to the page, so a
// text still being written ends before the page does.
class RescueQueue : public QObject {
public:
    using QObject::QObject;
    SerialQueue queue{QStringLiteral("com.tabrino.rescueQueue")};
};

SerialQueue &rescueQueueOf(QObject *page)
{
    for (QObject *child : page->children())
        if (auto *rescue = dynamic_cast<RescueQueue *>(child))
            return rescue->queue;
    return (new RescueQueue(page))->queue;
}
} // namespace

HomePageVC::~HomePageVC()
{
    if (g_rescueOwner == this) {
        g_rescueOwner = nullptr;
        dropRescue();
    }
    deactivate();
    if (MenuHelper::shared().editLabel() == m_label.get())
        MenuHelper::shared().setEditLabel(nullptr);
}

void HomePageVC::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int W = width(), H = height();
    m_topBar->setGeometry(0, 0, W, kBarHeight);
    m_bottom->setGeometry(0, H - kBarHeight, W, kBarHeight);
    m_bottom->setUPView();
    const int bodyH = std::max(0, H - 2 * kBarHeight);
    m_rightView->setGeometry(W - m_rightWidth, kBarHeight, m_rightWidth, bodyH);
    // The bar keeps its full width while it slides in and out.
    m_rightBar->setGeometry(0, 0, kRightBarWidth, bodyH);
    m_main->setGeometry(0, kBarHeight, std::max(0, W - m_rightWidth), bodyH);
    m_leftBar->setGeometry(0, 0, kLeftBarWidth, bodyH);
    m_canvas->setGeometry(kLeftBarWidth, 0, std::max(0, m_main->width() - kLeftBarWidth), bodyH);
    if (m_fitNewLabel)
        QTimer::singleShot(0, this, &HomePageVC::fitNewLabelToTheCanvas);
}

void HomePageVC::fitNewLabelToTheCanvas()
{
    auto *editor = qobject_cast<WdLabelEditor *>(m_canvas);
    if (!m_fitNewLabel || !editor || !m_label || !editor->isVisible() || editor->width() <= 0
        || editor->height() <= 0 || MenuHelper::shared().editLabel() != m_label.get())
        return; // tried again once the page is shown and laid out
    m_fitNewLabel = false;
    // A new label larger than the canvas opens whole, as the fit button
    // shows it; one that fits keeps the actual size.
    editor->setUpAutoWHScaleTimes();
    if (editor->autoWHScaleTimes() < editor->scaleTimes())
        static_cast<SLTopBarView *>(m_topBar)->autoResizeWH();
}

void HomePageVC::activate()
{
    if (m_active)
        return;
    m_active = true;
    if (CrashHandler::isInstalled())
        QTimer::singleShot(0, this, &HomePageVC::keepRescueText);
    // The app context's views are those of the selected page.
    MenuHelper::shared().setLeftSideBarView(m_leftBar);
    MenuHelper::shared().setRightView(m_rightView);
    MenuHelper::shared().setRightSideBarView(m_rightBar);
    // The guide points at this page's outline heading and add-text button.
    MenuHelper::shared().setOtlineTitleLabel(outlineView() ? outlineView()->otlineTitleLabel() : nullptr);
    if (ElementPanel *text = m_rightBar->panel(RightSideBarVC::Text))
        if (auto *panel = qobject_cast<SLTextPropertyVC *>(text->view()); panel && panel->addButton())
            MenuHelper::shared().setAddTextBtn(panel->addButton());
    for (const QString &name : pageNotificationNames())
        NotificationCenter::shared().addObserver(this, name, [this](const Notification &n) { handle(n); });
    // The bottom bar shows the label of the tab just selected.
    QTimer::singleShot(0, this, [this] { m_bottom->reloadLabelInfo(); });
    if (m_fitNewLabel)
        QTimer::singleShot(0, this, &HomePageVC::fitNewLabelToTheCanvas);
    // A page that appears takes away any indicator left by the work that opened it.
    for (int ms : {2000, 4000, 6000})
        QTimer::singleShot(ms, this, [] { Window::disMissLoading(); });
}

void HomePageVC::deactivate()
{
    if (!m_active)
        return;
    m_active = false;
    for (const QString &name : pageNotificationNames())
        NotificationCenter::shared().removeObserver(this, name);
}

void HomePageVC::handle(const Notification &n)
{
    const QString &name = n.name;
    if (name == QLatin1StringView("kDidChangeLabelHeightNotic")) {
        reloadLabelInfo();
    } else if (name == QLatin1StringView("WdshowArrayPropertyNotic")) {
        showArrayProperty();
    } else if (name == QLatin1StringView("WDBindExcelNotic")) {
        reloadLabelInfo();
        // A bound table can be viewed now.
        static_cast<SLTopBarView *>(m_topBar)->reloadDataButtons();
    } else if (name == QLatin1StringView("DidRevicedSelectChildNotification")) {
        didRevicedSelectChildNotic(n.object);
    } else if (name == QLatin1StringView("SLInsertLogoNotic") || name == QLatin1StringView("SLInsertPictureNotic")) {
        insertPicture(n.userInfo.value(QStringLiteral("name")).toString(),
                      name == QLatin1StringView("SLInsertLogoNotic"));
    } else if (name == QLatin1StringView("SLInsertPasteboardImageNotic")) {
        saveCaptureWithImage(n.userInfo.value(QStringLiteral("image")).value<QImage>());
    } else if (name == QLatin1StringView("DropOpenPNGNotic")) {
        saveCaptureWithImage(PictureDecoder::decodeFile(n.userInfo.value(QStringLiteral("path")).toString()));
    } else if (name == QLatin1StringView("SLLogoSelectedNotic")) {
        editLogoContent(n.userInfo.value(QStringLiteral("imageName")).toString());
    } else if (name == QLatin1StringView("SLInsertBorderNotic")) {
        addElement(ClassType::Border, n.object, false);
    } else if (name == QLatin1StringView("ShowManagingContactsTabVCNotic")) {
        COLWindowHelper::col_openWindowByStoryboardName(QStringLiteral("ManagingContacts"),
                                                        QStringLiteral("ManagingContactsTabVC"));
    }
    emit pageNotification(name);
}

int HomePageVC::rightBarWidth() const
{
    return m_rightWidth;
}

void HomePageVC::setRightBarWidth(int width)
{
    m_rightWidth = width;
    resizeEvent(nullptr);
}

void HomePageVC::expandRightBarView(bool open)
{
    if (open == m_rightBarIsOpen)
        return;
    m_rightBarIsOpen = open;
    if (WdLabelEditor *editor = labelEditor())
        editor->setIsinExpandAnimate(true);
    m_rightAnimation->stop();
    m_rightAnimation->setStartValue(m_rightWidth);
    m_rightAnimation->setEndValue(open ? kRightBarWidth : 0);
    m_rightAnimation->start();
}

void HomePageVC::reloadLabelInfo()
{
    NotificationCenter::shared().post(QStringLiteral("SLReloadIndicatorNotic"));
    if (auto *editor = qobject_cast<WdLabelEditor *>(m_canvas))
        editor->scheduleReloadContentView();
    m_bottom->reloadLabelInfo();
    emit labelInfoReloaded();
}

void HomePageVC::jumpToRecord(int page)
{
    // The arrows stay clickable at the ends; paging stays within the records.
    if (!m_label || page < 1 || page > m_label->maxPageNumber() || page == m_label->currentPageNumber())
        return;
    QPointer<HomePageVC> self(this);
    m_label->jumpToPage(page, [self] {
        if (self)
            self->reloadLabelInfo();
    });
}

void HomePageVC::showArrayProperty()
{
    if (MenuHelper::shared().isPrinting())
        return;
    m_rightBar->showArrayProperty(m_label.get());
}

void HomePageVC::resetBorderStyle()
{
    if (!m_label)
        return;
    m_label->setBorderDisplay(false);
    m_label->setBorderWidth(1.0);
    if (m_rightBar->isOnBorderVC())
        showArrayProperty();
}

void HomePageVC::newsFile()
{
    if (m_newsFile)
        m_newsFile();
}

void HomePageVC::reloadSaveStatus()
{
    static_cast<SLTopBarView *>(m_topBar)->reloadSaveStatus();
    emit saveStatusChanged();
    scheduleRescueText();
}

void HomePageVC::scheduleRescueText()
{
    // Changes, undo steps and saves come here; the text is built once the
    // edits pause.
    if (CrashHandler::isInstalled() && (m_active || g_rescueOwner == this)) {
        if (!m_rescueTimer) {
            m_rescueTimer = new QTimer(this);
            m_rescueTimer->setSingleShot(true);
            m_rescueTimer->setInterval(kRescueDebounceMs);
            connect(m_rescueTimer, &QTimer::timeout, this, &HomePageVC::keepRescueText);
        }
        m_rescueTimer->start();
    }
}

void HomePageVC::keepRescueText()
{
    if (!CrashHandler::isInstalled())
        return;
    // PDF pages are put together off this thread at save time; such a label
    // keeps no copy rather than a copy without its pages.
    if (!m_label || m_label->hasPdfPages()) {
        if (g_rescueOwner == this) {
            g_rescueOwner = nullptr;
            dropRescue();
        }
        return;
    }
    const std::optional<QString> own = m_label->systemDire();
    const QString ownPath = m_label->isTemplate() || !own ? QString() : *own;
    const bool modified = m_label->needSave() || ownPath.isEmpty();
    const quint64 request = nextRescueRequest();
    g_rescueOwner = this;
    QPointer<HomePageVC> self(this);
    const auto kept = [self, request] {
        MainQueue::async([self, request] {
            if (self && request == g_rescueRequest)
                emit self->rescueKept();
        });
    };
    const auto keep = [request, ownPath, modified, kept](const QString &text) {
        QMutexLocker lock(&g_rescueLock);
        if (request != g_rescueRequest)
            return;
        CrashHandler::keepRescue(text.toUtf8(), ownPath, modified);
        lock.unlock();
        kept();
    };
    if (WdFileLabel::hasDocumentWriter()) {
        // Another writer reads the label as it is: it writes here.
        if (const std::optional<QString> text = m_label->documentText())
            keep(*text);
        return;
    }
    // Taken now; the text (as long as the file) is written off this thread.
    auto taken = std::make_shared<LabelFileWriter::Snapshot>(LabelFileWriter::snapshot(*m_label, true));
    rescueQueueOf(this).async([taken, keep, request] {
        {
            QMutexLocker lock(&g_rescueLock);
            if (request != g_rescueRequest)
                return; // a newer request comes after this one
        }
        keep(LabelFileWriter::documentText(*taken));
    });
}

void HomePageVC::bindLabel(std::unique_ptr<WdLabel> label)
{
    const bool previous = MenuHelper::shared().editLabel() != nullptr;
    std::unique_ptr<WdLabel> old = std::move(m_label);
    m_label = std::move(label);
    MenuHelper::shared().setEditLabel(m_label.get());
    auto *editor = qobject_cast<WdLabelEditor *>(m_canvas);
    if (editor)
        editor->setLabel(m_label.get());
    static_cast<SLTopBarView *>(m_topBar)->setLabelEditor(editor);
    m_rightBar->outlineView()->setLabel(m_label.get());
    if (m_label) {
        QPointer<HomePageVC> self(this);
        m_label->setDidChangedActionBlock([self] {
            if (self)
                self->reloadSaveStatus();
        });
        WdLabel *label = m_label.get();
        m_label->didChangedLabelHandler([self, label](bool) {
            if (!self)
                return;
            // An undo or redo with nothing selected still changes what the
            // panel's boxes show.
            const UndoManager *history = label->undoManagerMain();
            const bool replayed = history && (history->isUndoing() || history->isRedoing());
            if (!label->selectedChildren().isEmpty() || label->excel() || label->pdf() || replayed)
                self->showArrayProperty();
            self->reloadSaveStatus();
        });
        // The bottom bar's page navigator and label count follow the records.
        m_label->didChangedMaxPageHandler(
            [self] {
                if (self)
                    self->m_bottom->reloadLabelInfo();
            },
            {});
    }
    Q_UNUSED(previous);
    reloadLabelInfo();
}

void HomePageVC::createLabelWithName(const QString &name, const QString &sizeName, double width, double height,
                                     qint64 masksToBoundsType, qint64 gapType, bool isPrintHorizontal)
{
    bindLabel(WdLabel::initWithName(name, sizeName, width, height, masksToBoundsType, gapType, isPrintHorizontal));
    m_label->setMaxPageNumber(1);
    m_label->setCurrentPageNumber(1);
    resetBorderStyle();
    NotificationCenter::shared().post(QStringLiteral("SLCreateLabelNotic"));
    recordLabelSize();
    m_fitNewLabel = true;
    QTimer::singleShot(0, this, &HomePageVC::fitNewLabelToTheCanvas);
}

void HomePageVC::createPDFWithName(const QString &name, double width, double height, qint64 masksToBoundsType,
                                   bool isPrintHorizontal, quint64 orientation, const QStringList &pdfContents)
{
    createLabelWithName(name, QString(), width, height, masksToBoundsType, 0, isPrintHorizontal);
    auto pdf = std::make_shared<DzPDF>();
    pdf->setIsPrintHorizontal(isPrintHorizontal);
    pdf->setOrientation(orientation);
    pdf->setPdfContents(pdfContents);
    pdf->setWidth(width);
    pdf->setHeight(height);
    m_label->setPdf(pdf);
    m_label->setNeedSave(true);
    reloadSaveStatus();
    reloadLabelInfo();
    resetBorderStyle();
    NotificationCenter::shared().post(QStringLiteral("SLCreateLabelNotic"));
    recordLabelSize();
}

void HomePageVC::recordLabelSize()
{
    if (m_label)
        UserAnalysisTool::uploadSizeRecord(QSizeF(m_label->labelWidth(), m_label->labelHeight()));
}

bool HomePageVC::loadLabelFromDocumentPath(const QString &path, bool isTemplate, QString *error)
{
    QString reason;
    std::unique_ptr<WdLabel> label = QFileInfo(path).isFile() ? WdLabel::initWithPath(path, &reason) : nullptr;
    return takeOpenedLabel(path, std::move(label), reason, isTemplate, error);
}

bool HomePageVC::takeOpenedLabel(const QString &path, std::unique_ptr<WdLabel> label, QString reason,
                                 bool isTemplate, QString *error)
{
    if (!label) {
        if (reason.isEmpty())
            reason = QFileInfo(path).exists() ? QStringLiteral("not a label file") : QStringLiteral("the file does not exist");
        if (error)
            *error = reason;
        if (m_openFailed)
            m_openFailed(path, reason);
        else
            showFailure(QStringLiteral("%1\n%2").arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    UserDefaults::standard().setObject(nowText(), path);
    label->setIsTemplate(isTemplate);
    label->setSystemDire(path);
    bindLabel(std::move(label));
    if (m_label->leftOutElementCount() > 0)
        showLeftOutElements();
    if (isTemplate) {
        m_label->setNeedSave(true);
        reloadSaveStatus();
    }
    for (const auto &child : m_label->contentChildren()) {
        auto *text = qobject_cast<WdText *>(child.get());
        if (text && text->metaObject() == &WdText::staticMetaObject && text->contentType() == 2)
            text->reSetExcelFormat();
    }
    rollCheck();
    recordLabelSize();
    return true;
}

bool HomePageVC::dropOpenKvl(const QString &path)
{
    if (!loadLabelFromDocumentPath(path, false))
        return false;
    recordOpenedFile(path);
    return true;
}

void HomePageVC::recordOpenedFile(const QString &path)
{
    QPointer<HomePageVC> self(this);
    QTimer::singleShot(1000, this, [self, path] {
        if (!self || !self->m_label)
            return;
        recordSavedLabel(self, self->m_label.get(), path);
        MenuHelper::shared().saveMarkBookWithScopedURL(QUrl::fromLocalFile(path));
    });
}

void HomePageVC::showLeftOutElements()
{
    const QString limit = QString::number(LabelFileReader::kMaxElements);
    const QString left = QString::number(m_label->leftOutElementCount());
    const QString key = m_label->leftOutElementsKept()
                            ? QStringLiteral("此标签的元素超过%1个，只显示前%1个；其余%2个原样保留，保存时一并写回。")
                            : QStringLiteral("此标签的元素超过%1个，只显示前%1个；其余%2个未读取，请另存为新文件，原文件保持不变。");
    COLUIHelper::col_askSheetForWindow(window(), DzLanguage::stringForKey(QStringLiteral("部分元素未打开")),
                                       DzLanguage::stringForKey(key).arg(limit, left),
                                       {DzLanguage::stringForKey(QStringLiteral("确定"))}, nullptr);
}

void HomePageVC::showFailure(const QString &message)
{
    COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey(QStringLiteral("失败")), message,
                                        DzLanguage::stringForKey(QStringLiteral("确定")));
}

void HomePageVC::checkLabelNeedSave(std::function<void()> completion, const QString &documentName)
{
    NotificationCenter::shared().post(QStringLiteral("SLSaveLabelNotic"));
    if (!m_label || !m_label->needSave()) {
        if (completion)
            completion();
        return;
    }
    const QString name =
        documentName.isEmpty() && m_label ? m_label->fileName() : documentName;
    const int answer = COLUIHelper::col_askForWindow(
        window(), name, DzLanguage::stringForKey(QStringLiteral("是否保存当前文件\u00A0?")),
        {DzLanguage::stringForKey(QStringLiteral("保存")), DzLanguage::stringForKey(QStringLiteral("不保存")),
         DzLanguage::stringForKey(QStringLiteral("取消"))});
    if (answer == 0)
        saveLabelSelf(completion);
    else if (answer == 1 && completion)
        completion();
}

void HomePageVC::saveLabelSelf(std::function<void()> completion)
{
    NotificationCenter::shared().post(QStringLiteral("SLSaveLabelNotic"));
    if (!m_label)
        return;
    MenuHelper::shared().setEditLabel(m_label.get());
    const std::optional<QString> own = m_label->systemDire();
    // Elements left out and not kept would be lost by writing over the file.
    const bool wouldLose = m_label->leftOutElementCount() > 0 && !m_label->leftOutElementsKept();
    if (m_label->isTemplate() || !own || own->isEmpty() || wouldLose) {
        saveAs(std::move(completion));
        return;
    }
    saveDocumentFileForScopedURL(*own, std::move(completion));
}

namespace {
// The indicator of a save with PDF pages, dismissed once however the save
// ends: by its completion, or when a closed label drops the completion.
class SaveIndicator {
public:
    explicit SaveIndicator(QWidget *window) { Window::showLoadingWithWindow(window); }
    ~SaveIndicator() { dismiss(); }
    void dismiss()
    {
        if (!m_shown)
            return;
        m_shown = false;
        Window::disMissLoading();
    }

private:
    bool m_shown = true;
};
} // namespace

namespace {
// A save that takes longer shows its progress.
constexpr qint64 kSaveProgressAfterMs = 250;
} // namespace

void HomePageVC::writeLabel(const QString &path, std::function<void(bool)> done)
{
    QPointer<HomePageVC> self(this);
    // Page pictures take a while to write.
    std::shared_ptr<SaveIndicator> indicator;
    if (m_label->hasPdfPages())
        indicator = std::make_shared<SaveIndicator>(window());
    // A large label is written elsewhere: its progress shows over the
    // window once it takes a moment.
    struct Saving {
        QPointer<WdLoadingView> panel;
        int percent = 0;
        bool done = false;
        void show() const
        {
            if (panel && panel->textLabel())
                panel->textLabel()->setText(
                    DzLanguage::stringForKey(QStringLiteral("正在保存标签… %1%")).arg(percent));
        }
    };
    auto saving = std::make_shared<Saving>();
    m_label->setSaveProgress([saving](int percent) {
        saving->percent = percent;
        saving->show();
    });
    m_label->saveInfoToPath(path, [self, path, done, indicator, saving](bool ok, const QString &error) {
        saving->done = true;
        if (saving->panel)
            saving->panel->dismiss();
        if (indicator)
            indicator->dismiss();
        if (!ok && self)
            self->showFailure(saveFailureText(path, error));
        if (self)
            self->reloadSaveStatus();
        if (done)
            done(ok && self);
    });
    if (!saving->done && !indicator) {
        QTimer::singleShot(kSaveProgressAfterMs, this, [self, saving] {
            if (!self || saving->done || saving->panel)
                return;
            saving->panel = new WdLoadingView;
            saving->panel->showinView(self->window());
            saving->show();
        });
    }
    // The completion may have closed the page.
    if (self && self->m_label)
        self->m_label->setSaveProgress({});
}

void HomePageVC::saveDocumentFileForScopedURL(const QString &path, std::function<void()> completion)
{
    if (!m_label)
        return;
    QPointer<HomePageVC> self(this);
    writeLabel(path, [self, path, completion](bool ok) {
        if (!ok)
            return;
        recordSavedLabel(self, self->m_label.get(), path);
        if (completion)
            completion();
    });
}

QString HomePageVC::proposedSaveName() const
{
    if (!m_label || m_label->fileName().isEmpty())
        return QStringLiteral("Custom Label");
    const std::optional<QString> shown = WdConfigHelper::getChangeNameByFilePath(m_label->fileName());
    return shown && !shown->isEmpty() ? *shown : m_label->fileName();
}

bool HomePageVC::mayReplaceOwnFile(const QString &path, bool *again)
{
    *again = false;
    // Elements left out and not kept would be lost by writing over the file
    // they came from: only the user's plain choice does that.
    const std::optional<QString> own = m_label->systemDire();
    if (!own || own->isEmpty() || m_label->leftOutElementCount() <= 0 || m_label->leftOutElementsKept())
        return true;
    const QFileInfo target(path), original(*own);
    if (!target.exists() || target.canonicalFilePath() != original.canonicalFilePath())
        return true;
    const QString left = QString::number(m_label->leftOutElementCount());
    const int answer = COLUIHelper::col_askForWindow(
        window(), DzLanguage::stringForKey(QStringLiteral("替换原文件会丢失元素")),
        DzLanguage::stringForKey(QStringLiteral("“%1”中有%2个元素未能打开。用这个标签替换它，只会保留已打开的%3个元素，其余%2个将从文件中删除。"))
            .arg(original.fileName(), left, QString::number(LabelFileReader::kMaxElements)),
        {DzLanguage::stringForKey(QStringLiteral("另存为新文件")),
         DzLanguage::stringForKey(QStringLiteral("替换并删除%1个元素")).arg(left),
         DzLanguage::stringForKey(QStringLiteral("取消"))});
    *again = answer == 0;
    return answer == 1;
}

void HomePageVC::saveAs(std::function<void()> completion)
{
    if (!m_label)
        return;
    const QString proposed = proposedSaveName();
    NotificationCenter::shared().post(QStringLiteral("SLSaveLabelNotic"));
    // The name is proposed with its extension: the panel then asks before it
    // replaces a file of that name.
    const auto request = SLSavePanel::savePanelWithTitleMessage(
        QStringLiteral("Save File"), QString(), DzLanguage::stringForKey(QStringLiteral("另存为")),
        proposed + QStringLiteral(".kvl"), true, false,
        SLSavePanel::startFolder(m_label->systemDire().value_or(QString())),
        {QStringLiteral("kvl"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")});
    std::optional<SLSavePanel::Result> chosen;
    QString path;
    for (;;) {
        chosen = SLSavePanel::run(request, window());
        // A cancelled Save As ends whatever waited for the save.
        if (!chosen || chosen->paths.isEmpty())
            return;
        path = chosen->paths.first();
        // The kind of file is its suffix, in any letter case; anything else
        // is a label file.
        const QString kind = QFileInfo(path).suffix().toLower();
        if (kind != QLatin1StringView("kvl") && kind != QLatin1StringView("png") && kind != QLatin1StringView("jpg")
            && kind != QLatin1StringView("jpeg")) {
            path += QStringLiteral(".kvl");
            // The panel asked about the name it was given, not this one.
            if (QFileInfo::exists(path) && !SLSavePanel::askToReplace(path, window()))
                continue;
        }
        bool again = false;
        if (mayReplaceOwnFile(path, &again))
            break;
        if (!again)
            return;
    }
    QString typed = chosen->typedName.isEmpty() ? QFileInfo(path).fileName() : chosen->typedName;
    // The name shown is the name without the label file's extension.
    if (typed.endsWith(QLatin1StringView(".kvl"), Qt::CaseInsensitive))
        typed.chop(4);
    if (typed != proposed && m_changePanelName)
        m_changePanelName(typed);
    // The kind of file is its suffix, in any letter case.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1StringView("png") || suffix == QLatin1StringView("jpg")
        || suffix == QLatin1StringView("jpeg")) {
        // The exports warn by themselves when they cannot write.
        MenuHelper::shared().setEditLabel(m_label.get());
        if (suffix == QLatin1StringView("png"))
            MenuHelper::shared().savePngWithPath(path);
        else
            MenuHelper::shared().saveJpgWithPath(path);
        return;
    }
    const QString baseName = QFileInfo(path).completeBaseName();
    // The file holds the name it is saved under: named before it is written,
    // and named back when the write fails.
    const std::optional<QString> oldLabelName = m_label->labelName();
    const QString oldFileName = m_label->fileName();
    m_label->setLabelName(typed);
    m_label->setFileName(baseName);
    QPointer<HomePageVC> self(this);
    QPointer<WdLabel> named(m_label.get());
    writeLabel(path, [self, named, path, baseName, proposed, typed, oldLabelName, oldFileName,
                      completion](bool ok) {
        if (!ok) {
            if (named) {
                named->setLabelName(oldLabelName);
                named->setFileName(oldFileName);
            }
            return;
        }
        WdLabel *label = self->m_label.get();
        if (typed != proposed && self->m_changeFileName)
            self->m_changeFileName(baseName);
        // Later saves go to the new file, and it is a document of its own now.
        label->setSystemDire(path);
        label->setIsTemplate(false);
        // The new file holds what the label holds: nothing left out of it.
        if (!label->leftOutElementsKept())
            label->setLeftOutElements(0, true);
        recordSavedLabel(self, label, path);
        MenuHelper::shared().saveMarkBookWithScopedURL(QUrl::fromLocalFile(path));
        self->reloadSaveStatus();
        if (completion)
            completion();
    });
}

void HomePageVC::saveImageAs(const QImage &image)
{
    const auto request = SLSavePanel::savePanelWithTitleMessage(
        QStringLiteral("Save File"), QString(), DzLanguage::stringForKey(QStringLiteral("另存为")),
        QStringLiteral("Capture imgae"), true, false,
        SLSavePanel::startFolder(m_label ? m_label->systemDire().value_or(QString()) : QString()),
        {QStringLiteral("png")});
    const auto chosen = SLSavePanel::run(request, window());
    if (!chosen || chosen->paths.isEmpty())
        return;
    const QString path = chosen->paths.first();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        showFailure(saveFailureText(path, DzLanguage::stringForKey(QStringLiteral("无法生成图片。"))));
        return;
    }
    QString reason;
    if (!AtomicFile::write(path, png, &reason)) {
        showFailure(saveFailureText(path, reason));
        return;
    }
    MenuHelper::shared().saveMarkBookWithScopedURL(QUrl::fromLocalFile(path));
    if (!m_label)
        return;
    // The capture also becomes the label's first picture.
    QPointer<HomePageVC> self(this);
    QPointer<WdLabel> label(m_label.get());
    Image::saveWithLabel(image, *m_label, QStringLiteral("png"), [self, label, path](const QString &name) {
        if (!self || !label || label != self->m_label.get() || name.isEmpty())
            return;
        UserDefaults::standard().setObject(path, name);
        self->insertStoredPicture(name, false);
        NotificationCenter::shared().post(QStringLiteral("SLInsertLocalImageNotic"), nullptr,
                                          {{QStringLiteral("name"), name}});
    });
}

void HomePageVC::rollCheck()
{
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    if (!printer || printer->instructionType().value_or(QString()) != QLatin1StringView("2")
        || !printer->deviceIsConnected())
        return;
    QPointer<HomePageVC> self(this);
    QPointer<WdLabel> label(m_label.get());
    J917btUsbTool::getConsumableInfo(printer->isBLEMode(), [self, label](const std::shared_ptr<ConsumableInfo> &info) {
        if (label)
            label->setConsumableInfo(info);
        DzCache::cleanAllTempObjects();
        if (info || !self)
            return;
        QTimer::singleShot(2000, self, [self] {
            if (WdLabelEditor *editor = self->labelEditor())
                editor->reloadContentView();
            COLUIHelper::col_showAlertForWindow(self->window(), QString(),
                                                DzLanguage::stringForKey(QStringLiteral("机器识别耗材异常，可到模板进行选择适合耗材")),
                                                DzLanguage::stringForKey(QStringLiteral("确定")));
        });
    });
}
