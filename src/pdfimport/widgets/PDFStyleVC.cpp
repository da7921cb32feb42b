/*
 * A modal step that lets the user pick how PDF files become a label: merge several files straight
 * into one label, or hand one checked file to the crop or grid-cut editor. Editors come from a
 * static registry keyed by style, and a style with no registered editor has its radio disabled;
 * the merge style is always usable. For the merge style, the right-hand side shows either the
 * three express paper radios or a cloud label-size menu, depending on the connected printer.
 * Opening, checking and merging run on a pool thread. The result returns on the main queue,
 * guarded by a QPointer, and m_merging blocks other actions until it arrives.
 */
#include "pdfimport/widgets/PDFStyleVC.h"

#include "cloud/LabelSizeList.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "new_label/PresetSizeRules.h"
#include "new_label/widgets/LabelNameMenuView.h"
#include "pdf/PDFPageExt.h"
#include "pdf/PdfIsolatedOpen.h"
#include "platform/SerialQueue.h"
#include "platform/ThreadHandOver.h"
#include "printer/Product.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/ImageButton.h"
#include "ui/LoadingIndicator.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/SLSavePanel.h"
#include "ui/TouchTextFiled.h"
#include "ui/UsageTag.h"
#include "ui/WdLoadingView.h"
#include "util/DzLanguage.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

namespace {

// Function-local static shared by every dialog and keyed by the Style value. setEditorOpener
// writes it; the constructor reads it to enable radios, and openSingleFile reads it again at open
// time.
QHash<qint64, PDFStyleVC::EditorOpener> &editorOpeners()
{
    static QHash<qint64, PDFStyleVC::EditorOpener> openers;
    return openers;
}

// Side length in pixels of each radio image; rows step by this plus 20, so 31 pixels apart.
constexpr int kPDFStyleRadio = 11;
const char *const kRadioOn = "单选-button选中";
const char *const kRadioOff = "单选-button-未选中";

} // namespace

// An empty opener removes the entry, so hasEditor turns false again. Radios are enabled only in
// the constructor, so a dialog that is already built keeps its state.
void PDFStyleVC::setEditorOpener(Style style, EditorOpener opener)
{
    if (opener)
        editorOpeners().insert(style, std::move(opener));
    else
        editorOpeners().remove(style);
}

bool PDFStyleVC::hasEditor(Style style)
{
    // The merge style needs no editor, so it counts as available whatever the registry holds.
    return style == MergeStyle || editorOpeners().contains(style);
}

void PDFStyleVC::registerWindow(const PdfCreateLabelCallBack &createLabel)
{
    // Each request builds a fresh dialog, and the callback is captured by value for all of them.
    COLWindowHelper::registerWindow(kWindowName, kWindowName, [createLabel](QWidget *parent) {
        UsageTag::record(219);
        auto *step = new PDFStyleVC(parent);
        step->setCreateLabelCallBack(createLabel);
        return static_cast<QDialog *>(step);
    });
}

PDFStyleVC::PDFStyleVC(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PDFStyleID"));
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QDialog#PDFStyleID { background: #32323A; }"));
    // Fixed at 596 by 405; every geometry below is an absolute position in that box.
    setFixedSize(596, 405);

    auto *title = new QLabel(DzLanguage::stringForKey(QStringLiteral("请选择PDF样式")), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(15);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    title->adjustSize();
    title->move(48, 48);

    // Cloud sizes of the printers that have them, in place of the express sizes.
    m_labelNameContainerView = new QWidget(this);
    m_labelNameContainerView->setObjectName(QStringLiteral("labelNameContainerView"));
    m_labelNameContainerView->setGeometry(252, 88, 296, 42);
    m_labelNameMenuView = new LabelNameMenuView(m_labelNameContainerView);
    m_labelNameMenuView->setGeometry(0, 0, 296, 42);
    m_labelNameMenuView->setStyleSheet(QStringLiteral("LabelNameMenuView { background: #3F3F47; }"));
    m_labelNameMenuView->setAttribute(Qt::WA_StyledBackground);
    m_labelNameMenuView->setIsMMUnit(MenuHelper::shared().isMmUnit());
    // Menu callbacks can fire after the dialog is gone, so they go through this guarded pointer.
    QPointer<PDFStyleVC> self(this);
    m_labelNameMenuView->setRefreshActionCallBack([self] {
        if (self)
            self->fetchLabelSizeData(MenuHelper::shared().connectDevice());
    });
    // A null record is ignored, so the previous cloud choice stays in m_currentList.
    m_labelNameMenuView->setSelectedCallBack([self](const std::shared_ptr<LabelSizeList> &record) {
        if (self && record)
            self->m_currentList = record;
    });
    // Stays hidden until reloadSidePanels finds a cloud-size printer under the merge style.
    m_labelNameContainerView->hide();

    const QString styleTexts[] = {DzLanguage::stringForKey(QStringLiteral("PDF文件")), DzLanguage::stringForKey(QStringLiteral("裁剪PDF")), DzLanguage::stringForKey(QStringLiteral("LTL/Product\u00A0PDF文件"))};
    // One pixel past the title's bottom edge plus a 25-pixel gap. For a title that ends at y 65,
    // rows start at 91.
    const int top = title->geometry().bottom() + 1 + 25;
    for (int i = 0; i < 3; ++i) {
        auto *radio = new ImageButton(this);
        radio->setObjectName(QStringLiteral("styleRadio%1").arg(i));
        // Row i sits at top + i * 31, so with top 91 the three radios are at 91, 122 and 153.
        radio->setGeometry(48, top + i * (kPDFStyleRadio + 20), kPDFStyleRadio, kPDFStyleRadio);
        auto *caption = createTextFiled(this, styleTexts[i]);
        caption->setObjectName(QStringLiteral("styleCaption%1").arg(i));
        // The caption starts two pixels right of the radio (48 + 11 + 2 = 61) and is centred on
        // the radio's middle row.
        caption->move(radio->geometry().right() + 1 + 2, radio->geometry().center().y() - caption->height() / 2);
        // Style(i) relies on loop indices 0 to 2 matching the enum values; a style without an
        // editor shows greyed and ignores clicks.
        const bool usable = hasEditor(Style(i));
        radio->setEnabled(usable);
        caption->setEnabled(usable);
        connect(radio, &SLImageView::clicked, this, [this, i] { selectedIndexAction(i); });
        connect(caption, &TouchTextFiled::clicked, this, [this, i] { selectedIndexAction(i); });
        m_styleRadios << radio;
        m_styleCaptions << caption;
    }

    m_rightContainerView = new QWidget(this);
    m_rightContainerView->setObjectName(QStringLiteral("rightContainerView"));
    // Flush with the right edge: x is 596 - 300 = 296.
    m_rightContainerView->setGeometry(width() - 300, 0, 300, 300);
    const QString paperTexts[] = {DzLanguage::stringForKey(QStringLiteral("4*4标准快递面单")), DzLanguage::stringForKey(QStringLiteral("4*6标准快递面单")), DzLanguage::stringForKey(QStringLiteral("4*8标准快递面单"))};
    for (int i = 0; i < 3; ++i) {
        auto *radio = new ImageButton(m_rightContainerView);
        radio->setObjectName(QStringLiteral("paperRadio%1").arg(i));
        // Paper radios at y 92, 123 and 154 inside the container.
        radio->setGeometry(0, 92 + i * (kPDFStyleRadio + 20), kPDFStyleRadio, kPDFStyleRadio);
        auto *caption = createTextFiled(m_rightContainerView, paperTexts[i]);
        caption->setObjectName(QStringLiteral("paperCaption%1").arg(i));
        const int left = radio->geometry().right() + 1 + 2;
        // The room is the container width past the caption's left edge: 300 - (0 + 11 + 2) = 287
        // pixels.
        fitCaption(caption, paperTexts[i], m_rightContainerView->width() - left);
        caption->move(left, radio->geometry().center().y() - caption->height() / 2);
        connect(radio, &SLImageView::clicked, this, [this, i] { paperStyleAction(i); });
        connect(caption, &TouchTextFiled::clicked, this, [this, i] { paperStyleAction(i); });
        m_paperRadios << radio;
        m_paperCaptions << caption;
    }

    const QString okText = DzLanguage::stringForKey(QStringLiteral("确定"));
    const QString closeText = DzLanguage::stringForKey(QStringLiteral("关闭"));
    // Both buttons share one width: the wider title at 12 px plus 16, at least 52.5, rounded up. A
    // 30-pixel title gives max(52.5, 46) = 52.5, which becomes 53.
    const int w = int(std::ceil(std::max(52.5, SLBaseView::getSubViewWidthWithStrArray({okText, closeText}, 12) + 16)));
    m_doneBtn = new PreNextBtn(this);
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    m_doneBtn->layer().cornerRadius = 12;
    m_doneBtn->setTitle(okText);
    m_doneBtn->setHasEnableColor(true);
    m_doneBtn->setEnable(true);
    // Anchored 48 from the right and 30 from the bottom; with w 53 this puts the button at (495,
    // 351).
    m_doneBtn->setGeometry(width() - 48 - w, height() - 30 - 24, w, 24);
    m_closeBtn = new PreNextBtn(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->layer().cornerRadius = 12;
    m_closeBtn->setTitle(closeText);
    m_closeBtn->setHasEnableColor(false);
    m_closeBtn->setEnable(true);
    // Sits 12 pixels left of the done button: 495 - 12 - 53 = 430.
    m_closeBtn->setGeometry(m_doneBtn->x() - 12 - w, m_doneBtn->y(), w, 24);
    connect(m_doneBtn, &SLImageView::clicked, this, [this] { clickDoneBtn(); });
    connect(m_closeBtn, &SLImageView::clicked, this, [this] { clickCloseBtn(); });

    // The crop style is the first choice once its editor is there; until
    // then the merge style, the one that works.
    m_selectIndex = hasEditor(ClipStyle) ? ClipStyle : MergeStyle;
    // m_selectIndex is set first so that these reloads draw the chosen radio and the matching side
    // panel.
    reloadStyleRadios();
    reloadPaperRadios();
    reloadSidePanels();
}

PDFStyleVC::~PDFStyleVC() = default;

// Builds a read-only, unfocusable line edit used as a clickable caption. It is sized to its text
// width plus 8 and its line height plus 4, and turns grey when disabled.
TouchTextFiled *PDFStyleVC::createTextFiled(QWidget *parent, const QString &text)
{
    auto *field = new TouchTextFiled(parent);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFocusPolicy(Qt::NoFocus);
    field->setCursor(Qt::ArrowCursor);
    QFont font = field->font();
    font.setPixelSize(12);
    field->setFont(font);
    field->setStyleSheet(QStringLiteral("QLineEdit { color: #FFFFFF; background: transparent; border: none; }"
                                        "QLineEdit:disabled { color: #7F7F86; }"));
    field->setText(text);
    field->resize(field->fontMetrics().horizontalAdvance(text) + 8, field->fontMetrics().height() + 4);
    return field;
}

// A caption wider than its room takes a smaller type, down to 10 pixels,
// so the sizes it names stay readable; only then is it cut, whole in its tip.
void PDFStyleVC::fitCaption(TouchTextFiled *field, const QString &text, int room)
{
    QFont font = field->font();
    // Tries 12, 11 and then 10 px, stopping at the first size that fits. Text 300 pixels wide at
    // 12 px in a 287 room would need about 11 px (roughly 275) to fit.
    for (int px = 12; px >= 10; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(text) + 8 <= room)
            break;
    }
    field->setFont(font);
    const QFontMetrics metrics(font);
    // Even 10 px is too wide: the text is elided to room minus 8, leaving space for the same
    // 8-pixel padding.
    if (metrics.horizontalAdvance(text) + 8 > room) {
        field->setText(metrics.elidedText(text, Qt::ElideRight, room - 8));
        field->setToolTip(text);
    }
    // Width is capped at the room, so an elided caption never overflows the container.
    field->resize(std::min(room, metrics.horizontalAdvance(field->text()) + 8), metrics.height() + 4);
}

// True only for a printer that is present, connected and whose product name is a cloud-size model;
// a missing name is tested as an empty string.
bool PDFStyleVC::isCloudSizePrinter(const std::shared_ptr<Product> &printer)
{
    return printer && printer->deviceIsConnected()
           && PdfImportRules::isCloudSizeModel(printer->productName().value_or(QString()));
}

// The title is set on every show, but the size fetch runs only on the first show, guarded by
// m_shown.
void PDFStyleVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("选择PDF样式")));
    if (m_shown)
        return;
    m_shown = true;
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    if (isCloudSizePrinter(printer))
        fetchLabelSizeData(printer);
}

// Shows the window-level loading indicator and asks the server for this printer's label sizes in
// the app language. The reply refills the menu and its first entry becomes m_currentList. Used on
// first show and by the menu's refresh action.
void PDFStyleVC::fetchLabelSizeData(const std::shared_ptr<Product> &printer)
{
    if (!printer)
        return;
    // Only the first two characters of the app language are sent; a value such as "en_US" is sent
    // as "en".
    const QString lang = MenuHelper::shared().appLanguage().left(2);
    Window::showLoadingWithWindow(this);
    m_labelNameMenuView->setUpContentView();
    QPointer<PDFStyleVC> self(this);
    TemplateNetWorkTool::shared().fetchLabelSizeListDataWithLang(
        lang, quint64(printer->productId()), [self](std::optional<TemplateNetWorkTool::LabelSizes> sizes) {
            // The loading indicator is dismissed before the self check, so it never outlives a
            // closed dialog.
            Window::disMissLoading();
            if (!self)
                return;
            TemplateNetWorkTool::LabelSizes copy;
            // A failed request (nullopt) becomes an empty list and null entries are dropped. Each
            // size is copied with copyWithZone, so the menu holds its own copies.
            for (const auto &size : sizes.value_or(TemplateNetWorkTool::LabelSizes()))
                if (size)
                    copy << size->copyWithZone();
            self->m_labelNameMenuView->reloadWithDataArray(copy);
            // Filling the menu chooses its first size; a failed list keeps the last choice.
            if (self->m_labelNameMenuView->currentModel())
                self->m_currentList = self->m_labelNameMenuView->currentModel();
        });
}

// Ignores tags outside 0 to 2, styles without an editor, and any change while a merge or
// single-file check is running.
void PDFStyleVC::selectedIndexAction(qint64 tag)
{
    if (tag < MergeStyle || tag > FormatStyle || !hasEditor(Style(tag)) || m_merging)
        return;
    m_selectIndex = tag;
    reloadStyleRadios();
    reloadSidePanels();
}

// Stores the tag as given; reloadPaperRadios then lights the radio whose index equals it.
void PDFStyleVC::paperStyleAction(qint64 tag)
{
    m_selectPaperStyleIndex = tag;
    reloadPaperRadios();
}

void PDFStyleVC::reloadStyleRadios()
{
    // Only the radio whose index equals m_selectIndex gets the on image; all others get the off
    // image.
    for (int i = 0; i < m_styleRadios.size(); ++i)
        m_styleRadios[i]->setImageName(QString::fromUtf8(i == m_selectIndex ? kRadioOn : kRadioOff));
}

void PDFStyleVC::reloadPaperRadios()
{
    for (int i = 0; i < m_paperRadios.size(); ++i)
        m_paperRadios[i]->setImageName(QString::fromUtf8(i == m_selectPaperStyleIndex ? kRadioOn : kRadioOff));
}

// Merge style with a cloud-size printer shows the cloud menu. Merge style with any other printer
// shows the express paper radios. Crop and grid-cut show neither. The printer is read at call
// time.
void PDFStyleVC::reloadSidePanels()
{
    const bool merge = m_selectIndex == MergeStyle;
    const bool cloud = merge && isCloudSizePrinter(MenuHelper::shared().connectDevice());
    m_labelNameContainerView->setVisible(cloud);
    m_rightContainerView->setVisible(merge && !cloud);
}

void PDFStyleVC::clickDoneBtn()
{
    // Stops a second start while a background open or merge is still pending.
    if (m_merging)
        return;
    if (m_selectIndex == MergeStyle) {
        UsageTag::record(223);
        showPdfStyle();
    } else if (m_selectIndex == ClipStyle) {
        UsageTag::record(224);
        openSingleFile(ClipStyle);
    } else {
        UsageTag::record(225);
        openSingleFile(FormatStyle);
    }
}

void PDFStyleVC::clickCloseBtn()
{
    done(QDialog::Rejected);
}

// Opens through PdfIsolatedOpen. Any opened document whose first page fails a 100-pixel thumbnail
// is treated as Damaged and dropped, so callers get either a usable document or a null with the
// reason.
std::shared_ptr<PdfDoc> PDFStyleVC::checkedDocument(const QString &path, PdfError *error)
{
    PdfDoc::Opened opened = PdfIsolatedOpen::open(path);
    // Only page 0 is tested; later pages are not rendered here.
    if (opened.document && PDFPage::thumbnailWithSize(opened.document->page(0), 100).isNull()) {
        opened.error.kind = PdfError::Kind::Damaged;
        opened.error.path = path;
        opened.document.reset();
    }
    // The error is written whether or not the open succeeded; callers check the document first.
    if (error)
        *error = opened.error;
    return opened.document;
}

// Asks for one PDF, checks it on a pool thread, then closes this dialog and runs the style's
// editor modally on the checked document.
void PDFStyleVC::openSingleFile(Style style)
{
    const auto request = SLSavePanel::openPanelWithTitleMessage(DzLanguage::stringForKey(QStringLiteral("选择文件")), DzLanguage::stringForKey(QStringLiteral("打开")),
                                                                true, false, false, false, QString(),
                                                                {QStringLiteral("pdf")});
    const auto chosen = SLSavePanel::run(request, this);
    // A cancelled panel or empty selection leaves the dialog as it was; only the first path is
    // used.
    if (!chosen || chosen->paths.isEmpty())
        return;
    const QString path = chosen->paths.first();
    // A path without the PDF suffix is ignored without an alert.
    if (!PdfImportRules::hasPdfSuffix(path))
        return;
    // One file, checked by the reader program before an editor sees it.
    m_merging = true;
    m_loading = new WdLoadingView;
    m_loading->showinView(this);
    QPointer<PDFStyleVC> self(this);
    HandOver::startInPool([self, path, style] {
        // The document and its error travel together in one shared pair that both the pool lambda
        // and the main-queue lambda hold.
        auto checked = std::make_shared<std::pair<std::shared_ptr<PdfDoc>, PdfError>>();
        checked->first = checkedDocument(path, &checked->second);
        // Paired with HandOver::received on the main queue for the same object.
        HandOver::sent(checked.get());
        MainQueue::async([self, checked, style] {
            HandOver::received(checked.get());
            // If the dialog was destroyed meanwhile, the checked document is simply dropped.
            if (!self)
                return;
            self->m_merging = false;
            if (self->m_loading)
                self->m_loading->dismiss();
            // Failure shows the error text in an alert, then closes the dialog as Rejected rather
            // than asking again.
            if (!checked->first) {
                COLUIHelper::col_showAlertForWindow(self->window(), QString(), checked->second.message(),
                                                    DzLanguage::stringForKey(QStringLiteral("确定")));
                self->clickCloseBtn();
                return;
            }
            // Looked up now rather than at construction, so the opener registered at this moment
            // runs. If none is found, nothing opens, but the dialog still closes.
            const EditorOpener opener = editorOpeners().value(style);
            // Hides this dialog during the editor's modal run without closing it.
            self->setWindowOpacity(0);
            // The editor gets this dialog's parent, not the dialog itself, as its parent.
            if (opener)
                opener(self->parentWidget(), checked->first, self->m_createLabelCallBack);
            // Checked again because the editor's modal loop may have destroyed this dialog.
            if (self)
                self->clickCloseBtn();
        });
    });
}

// Same file panel as the single-file path, but with the second flag set, and every returned path
// goes to the merge.
void PDFStyleVC::showPdfStyle()
{
    const auto request = SLSavePanel::openPanelWithTitleMessage(DzLanguage::stringForKey(QStringLiteral("选择文件")), DzLanguage::stringForKey(QStringLiteral("打开")),
                                                                true, true, false, false, QString(),
                                                                {QStringLiteral("pdf")});
    const auto chosen = SLSavePanel::run(request, this);
    if (!chosen || chosen->paths.isEmpty())
        return;
    mergeAndCreate(chosen->paths);
}

void PDFStyleVC::mergeAndCreate(const QStringList &paths)
{
    // A merge already running makes a second call a no-op.
    if (m_merging)
        return;
    m_merging = true;
    m_loading = new WdLoadingView;
    m_loading->showinView(this);
    QPointer<PDFStyleVC> self(this);
    // Every file goes through the reader program: a hostile file ends its
    // child, not this program, and the window keeps answering meanwhile.
    HandOver::startInPool([self, paths] {
        // PdfDoc::merge opens each path with the isolated opener supplied here; the result carries
        // the document, an overall error and the per-file skips.
        auto merged = std::make_shared<PdfDoc::Merged>(
            PdfDoc::merge(paths, [](const QString &path) { return PdfIsolatedOpen::open(path); }));
        HandOver::sent(merged.get());
        // The paths go along so finishMerge can list the files that were kept.
        MainQueue::async([self, merged, paths] {
            HandOver::received(merged.get());
            if (self)
                self->finishMerge(*merged, paths);
        });
    });
}

void PDFStyleVC::finishMerge(const PdfDoc::Merged &merged, const QStringList &paths)
{
    // Cleared first, so on every outcome below the dialog accepts input again.
    m_merging = false;
    if (m_loading)
        m_loading->dismiss();
    const QString ok = DzLanguage::stringForKey(QStringLiteral("确定"));
    QStringList skippedLines;
    QStringList skippedPaths;
    // Each skipped file gives its path, for filtering, and a "name: message" line for the alerts.
    for (const PdfError &e : merged.skipped) {
        skippedPaths << e.path;
        skippedLines << QFileInfo(e.path).fileName() + QStringLiteral(": ") + e.message();
    }
    if (!merged.document) {
        // Nothing to make a label of: say why and let the user choose again.
        QString message;
        // Too many pages shows that error. Exactly one skipped file shows its own message.
        // Otherwise a general line plus one line per skip is shown, so three files with two
        // skipped list both.
        if (merged.error.kind == PdfError::Kind::TooManyPages || merged.skipped.size() == 1)
            message = merged.error.kind == PdfError::Kind::TooManyPages ? merged.error.message()
                                                                        : merged.skipped.first().message();
        else
            message = DzLanguage::stringForKey(QStringLiteral("所选文件中没有可导入的页面。")) + u'\n' + skippedLines.join(u'\n');
        COLUIHelper::col_showAlertForWindow(window(), QString(), message, ok);
        // The dialog stays open after this alert so the user can choose other files.
        return;
    }
    QStringList contents;
    // Keeps the chosen order, drops skipped paths by exact match and stores absolute paths.
    for (const QString &path : paths)
        if (!skippedPaths.contains(path))
            contents << QFileInfo(path).absoluteFilePath();

    QSizeF size;
    // Defaults for express sizes: shape 1, gap 0 and no paper info.
    qint64 shape = 1;
    qint64 gap = 0;
    std::shared_ptr<KVPaperInfo> paper;
    if (m_currentList) {
        // With a cloud size, shape and gap codes come from the size record and its paper info, and
        // the size is its millimetre width and height.
        paper = PresetSizeRules::paperInfoFromSize(*m_currentList);
        shape = PresetSizeRules::shapeCode(paper->shape());
        gap = PresetSizeRules::gapCode(m_currentList->type);
        size = QSizeF(double(m_currentList->mmWideSize), double(m_currentList->mmHighSize));
    } else {
        // Otherwise the express size is chosen by the paper radio index.
        size = PdfImportRules::expressSize(m_selectPaperStyleIndex);
    }
    // Without a callback, no label is made, but the dialog still closes as Accepted.
    if (m_createLabelCallBack)
        m_createLabelCallBack(PdfImportRules::kLabelName, size.width(), size.height(), shape, gap, false, 0,
                              merged.document, contents, paper);
    // Reported after the label is created, so a partial merge still produces its label first.
    if (!skippedLines.isEmpty())
        COLUIHelper::col_showAlertForWindow(window(), QString(),
                                            DzLanguage::stringForKey(QStringLiteral("以下文件未能导入：")) + u'\n' + skippedLines.join(u'\n'), ok);
    done(QDialog::Accepted);
}
