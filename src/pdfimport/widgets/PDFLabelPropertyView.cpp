/*
 * Builds the label-property panel by hand at fixed pixel positions and keeps its typed or
 * cloud-chosen label size in millimetres. Field edits are filtered while typed
 * (controlTextDidChange) and normalised to the unit's limits when editing ends or the background
 * is pressed (resetTextString). Each route ends in calculatWH, which converts the field texts, or
 * takes a chosen cloud record's millimetres, and reports them through the paper-change callback.
 * reloadImportBtn is rerun after every change that can affect canNext, which needs both fields
 * filled and a nonzero ticked-page count. Direction and button choices reach the owner only
 * through the stored callbacks.
 */
#include "pdfimport/widgets/PDFLabelPropertyView.h"

#include "cloud/LabelSizeList.h"
#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "document/KVPaperInfo.h"
#include "new_label/PresetSizeRules.h"
#include "new_label/widgets/LabelNameMenuView.h"
#include "panels/widgets/KVDirectionSegmentView.h"
#include "platform/NotificationCenter.h"
#include "printer/Product.h"
#include "ui/LoadingIndicator.h"
#include "ui/PreNextBtn.h"
#include "ui/SLImageView.h"
#include "ui/SLTextField.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

// Makes a white caption on a transparent background; adjustSize fits it to its text, so callers
// place it by its top-left corner only.
QLabel *pdfLabelPropertyCaption(QWidget *parent, const QString &s, int x, int y, int pixelSize = 12)
{
    auto *label = new QLabel(s, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    label->adjustSize();
    label->move(x, y);
    return label;
}

// WA_StyledBackground lets a plain QWidget paint its style-sheet background, and the object-name
// selector keeps that background and radius off the widgets placed inside the box.
QWidget *darkBox(QWidget *parent, const QRect &geometry, const char *colour, int radius)
{
    auto *box = new QWidget(parent);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setObjectName(QStringLiteral("darkBox"));
    box->setStyleSheet(QStringLiteral("QWidget#darkBox { background: %1; border-radius: %2px; }")
                           .arg(QLatin1StringView(colour))
                           .arg(radius));
    box->setGeometry(geometry);
    return box;
}

// A null printer is never a cloud-size printer; a printer without a product name is tested as if
// its name were empty.
bool isCloudSizePrinter(const std::shared_ptr<Product> &printer)
{
    return printer && PdfImportRules::isCloudSizeModel(printer->productName().value_or(QString()));
}

} // namespace

PDFLabelPropertyView::PDFLabelPropertyView(QWidget *parent)
    : SLBaseView(parent)
{
    // The fixed size must be set before the set-up runs, because the buttons are placed from
    // width() and height().
    setObjectName(QStringLiteral("PDFLabelPropertyView"));
    resize(kSize);
    setUpRightContentClipView();
}

PDFLabelPropertyView::~PDFLabelPropertyView() = default;

bool PDFLabelPropertyView::decimalComma()
{
    // Typing under an interface that writes a decimal comma takes the comma;
    // the field shows it too.
    return MenuHelper::usesDecimalComma();
}

void PDFLabelPropertyView::setUpRightContentClipView()
{
    // Starts at 1 so the import button can enable before any thumbnail notification arrives; a
    // notification replaces it only when a count provider is set.
    m_selectedThumbnailsCount = 1;
    m_mm = MenuHelper::shared().isMmUnit();
    // The unit and its limits are read once here; every later conversion and range check uses
    // these stored copies.
    m_limits = PdfImportRules::SizeLimits::forUnit(m_mm);
    setLayerBackground(QColor(QStringLiteral("#3F3F47")));

    pdfLabelPropertyCaption(this, DzLanguage::stringForKey(QStringLiteral("请设置标签属性")), 18, 18, 15)->setObjectName(QStringLiteral("titleLabel"));

    // Only printers passing the cloud-size rule get the label-type menu; for others
    // m_labelNameMenuView stays null, which fetchLabelSizeData checks before doing anything.
    m_cloudSizes = isCloudSizePrinter(MenuHelper::shared().connectDevice());
    if (m_cloudSizes) {
        pdfLabelPropertyCaption(this, DzLanguage::stringForKey(QStringLiteral("标签类型")), 18, 81)->setObjectName(QStringLiteral("labelTypeCaption"));
        QWidget *box = darkBox(this, QRect(18, 105, 296, 42), "#484852", 0);
        m_labelNameMenuView = new LabelNameMenuView(box);
        m_labelNameMenuView->setGeometry(0, 0, 296, 42);
        m_labelNameMenuView->setIsMMUnit(m_mm);
        // The menu callbacks hold a QPointer, so one that fires after this view is destroyed does
        // nothing.
        QPointer<PDFLabelPropertyView> self(this);
        m_labelNameMenuView->setRefreshActionCallBack([self] {
            if (self)
                self->fetchLabelSizeData(MenuHelper::shared().connectDevice());
        });
        m_labelNameMenuView->setSelectedCallBack([self](const std::shared_ptr<LabelSizeList> &record) {
            if (self)
                self->chooseLabelSize(record);
        });
    }

    // The size rows start 36 down; with the label-type menu they are hidden at the end of that
    // set-up and the menu at y 105 is shown instead.
    setUpLabelSizeView(36);

    const QString importText = DzLanguage::stringForKey(QStringLiteral("导入"));
    const QString preText = DzLanguage::stringForKey(QStringLiteral("上一步"));
    // Both buttons share one width: the wider title plus 16, but no less than 72 for German or
    // Spanish and 52.5 otherwise, rounded up. A widest title of 40 gives max(52.5, 56) = 56, so
    // import sits at x 405 − 18 − 56 = 331, y 528 − 42 = 486, and the previous button at 331 − 12
    // − 56 = 263.
    const double widest = SLBaseView::getSubViewWidthWithStrArray({importText, preText}, 12) + 16;
    const int w = int(std::ceil(std::max(MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5, widest)));
    m_importBtn = new PreNextBtn(this);
    m_importBtn->setObjectName(QStringLiteral("importBtn"));
    m_importBtn->layer().cornerRadius = 12;
    m_importBtn->setTitle(importText);
    m_importBtn->setHasEnableColor(true);
    m_importBtn->setGeometry(width() - 18 - w, height() - 18 - 24, w, 24);
    m_preBtn = new PreNextBtn(this);
    m_preBtn->setObjectName(QStringLiteral("preBtn"));
    m_preBtn->layer().cornerRadius = 12;
    m_preBtn->setTitle(preText);
    m_preBtn->setHasEnableColor(true);
    m_preBtn->setEnable(true);
    m_preBtn->setGeometry(m_importBtn->x() - 12 - w, m_importBtn->y(), w, 24);
    connect(m_importBtn, &SLImageView::clicked, this, [this] { clickNextBtn(); });
    connect(m_preBtn, &SLImageView::clicked, this, [this] { clickPreBtn(); });
    // Run now so the import button starts disabled while both fields are empty.
    reloadImportBtn();

    // Each thumbnail notification re-asks the ticked count and re-evaluates the import button.
    NotificationCenter::shared().addObserver(this, QStringLiteral("WdThumbnailDidSelectedNotic"),
                                             [this](const Notification &) { thumbnailDidSelectedNotic(); });
    // reloadContent must come after setUpLabelSizeView: it replaces the fixed placeholder ranges
    // written there with ones built from the limits, and sets the unit captions.
    reloadContent();
    reloadLabelDirectionView();
}

SLTextField *PDFLabelPropertyView::makeField(QWidget *box, QLabel **placeholder)
{
    // The hint covers the whole box and lets mouse presses through, so clicking it reaches the
    // field beneath.
    auto *hint = new QLabel(box);
    QFont font = hint->font();
    font.setPixelSize(12);
    hint->setFont(font);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: rgb(153, 153, 153); background: transparent;"));
    hint->setGeometry(0, 0, box->width(), box->height());
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    *placeholder = hint;
    auto *field = new SLTextField(box);
    field->setFont(font);
    field->setAlignment(Qt::AlignCenter);
    field->setFrame(false);
    field->setStyleSheet(QStringLiteral("QLineEdit { color: #FFFFFF; background: transparent; border: none; }"));
    // The 16-pixel field is centred vertically; in a 24-high box it sits at y 4.
    field->setGeometry(0, (box->height() - 16) / 2, box->width(), 16);
    field->setPlacolderLabel(hint);
    // textEdited fires only for user edits, not setText, so the rewriting done in
    // controlTextDidChange does not re-enter it.
    connect(field, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    connect(field, &QLineEdit::editingFinished, this, [this] { resetTextString(); });
    return field;
}

void PDFLabelPropertyView::setUpLabelSizeView(int top)
{
    m_labelSizeView = new QWidget(this);
    m_labelSizeView->setObjectName(QStringLiteral("labelSizeView"));
    m_labelSizeView->setGeometry(0, top, 405, 150);
    pdfLabelPropertyCaption(m_labelSizeView, DzLanguage::stringForKey(QStringLiteral("宽度")), 18, 45)->setObjectName(QStringLiteral("widthCaption"));
    QWidget *wBox = darkBox(m_labelSizeView, QRect(18, 67, 77, 24), "#484852", 2);
    m_printWTextFiled = makeField(wBox, &m_placolderLabelOne);
    m_printWTextFiled->setObjectName(QStringLiteral("printWTextFiled"));
    m_mmLabel0 = pdfLabelPropertyCaption(m_labelSizeView, QStringLiteral("mm"), wBox->geometry().right() + 7, 71);
    pdfLabelPropertyCaption(m_labelSizeView, DzLanguage::stringForKey(QStringLiteral("高度")), 18, 109)->setObjectName(QStringLiteral("heightCaption"));
    QWidget *hBox = darkBox(m_labelSizeView, QRect(18, 131, 77, 24), "#484852", 2);
    // Grown to 160 so the height box, ending at 131 + 24 = 155, is not clipped by the earlier
    // height of 150.
    m_labelSizeView->resize(405, 160);
    m_printHTextFiled = makeField(hBox, &m_placolderLabelTwo);
    m_printHTextFiled->setObjectName(QStringLiteral("printHTextFiled"));
    m_mmLabel1 = pdfLabelPropertyCaption(m_labelSizeView, QStringLiteral("mm"), hBox->geometry().right() + 7, 135);
    // Temporary range hints; reloadContent overwrites both from the limits.
    m_placolderLabelOne->setText(QStringLiteral("15-300"));
    m_placolderLabelTwo->setText(QStringLiteral("10-999"));
    // Clicking one field shows the other's limits again while it is empty.
    m_printWTextFiled->setSelectedCallBack([this](SLTextField *) {
        m_placolderLabelOne->hide();
        m_placolderLabelTwo->setVisible(m_printHTextFiled->text().isEmpty());
    });
    m_printHTextFiled->setSelectedCallBack([this](SLTextField *) {
        m_placolderLabelTwo->hide();
        m_placolderLabelOne->setVisible(m_printWTextFiled->text().isEmpty());
    });

    // The direction rows sit below the size rows, also when the label-type
    // menu takes the size rows' place.
    const int directionTop = top + 200;
    pdfLabelPropertyCaption(this, DzLanguage::stringForKey(QStringLiteral("标签方向")), 18, directionTop)->setObjectName(QStringLiteral("directionCaption"));
    m_verticalImgV = new SLImageView(this);
    m_verticalImgV->setObjectName(QStringLiteral("verticalImgV"));
    m_verticalImgV->setGeometry(18, directionTop + 24, 24, 24);
    m_verticalImgV->setCursor(Qt::PointingHandCursor);
    m_horizontalImgV = new SLImageView(this);
    m_horizontalImgV->setObjectName(QStringLiteral("horizontalImgV"));
    // The horizontal icon sits one icon width right of the vertical one: x = 18 + 24 + 24 = 66.
    m_horizontalImgV->setGeometry(18 + 24 + 24, directionTop + 24, 24, 24);
    m_horizontalImgV->setCursor(Qt::PointingHandCursor);
    connect(m_verticalImgV, &SLImageView::clicked, this, [this] { clickVerticalBtn(); });
    connect(m_horizontalImgV, &SLImageView::clicked, this, [this] { clickHorizontalBtn(); });

    pdfLabelPropertyCaption(this, DzLanguage::stringForKey(QStringLiteral("内容方向")), 18, directionTop + 72)->setObjectName(QStringLiteral("contentCaption"));
    m_textStyleSegment = new KVDirectionSegmentView(this);
    m_textStyleSegment->setObjectName(QStringLiteral("textStyleSegment"));
    m_textStyleSegment->setGeometry(18, directionTop + 96, m_textStyleSegment->sizeHint().width(), 24);
    // The segment starts at index 0 and the label direction at 1 (vertical); no direction callback
    // is invoked for these starting values.
    m_textStyleSegment->selectedIndex(0);
    m_labelDirectionType = 1;
    // Cloud-size printers hide the typed size rows; the fields still exist and chooseLabelSize
    // fills them.
    if (m_cloudSizes)
        m_labelSizeView->hide();
}

void PDFLabelPropertyView::reloadContent()
{
    const QString unit = m_mm ? QStringLiteral("mm") : QStringLiteral("in");
    m_mmLabel0->setText(unit);
    m_mmLabel1->setText(unit);
    // Range hints use the German/Spanish comma rule, while field texts use decimalComma().
    const bool comma = MenuHelper::isDEOrSPLanguage();
    m_placolderLabelOne->setText(PdfImportRules::rangeText(m_limits.wMin, m_limits.wMax, m_mm, comma));
    m_placolderLabelTwo->setText(PdfImportRules::rangeText(m_limits.hMin, m_limits.hMax, m_mm, comma));
}

void PDFLabelPropertyView::reloadLabelDirectionView()
{
    // Type 1 means vertical: the active direction's icon gets its selected image and the other its
    // unselected one.
    const bool vertical = m_labelDirectionType == 1;
    m_horizontalImgV->setImageName(vertical ? QStringLiteral("标签方向-横向-未选中") : QStringLiteral("标签方向-横向-选中"));
    m_verticalImgV->setImageName(vertical ? QStringLiteral("标签方向-竖向-选中") : QStringLiteral("标签方向-竖向-未选中"));
}

void PDFLabelPropertyView::setSegmentSelectedCallBack(std::function<void(int)> b)
{
    // Keeps its own copy of the callback before the original is moved into the segment view.
    m_segmentSelected = b;
    m_textStyleSegment->setSelectCallBack(std::move(b));
}

void PDFLabelPropertyView::setPaperWidth(double mm)
{
    // Stores the millimetres unchanged; only the shown text is converted when the unit is inches.
    // Neither calculatWH nor the paper-change callback runs here.
    m_paperWidth = mm;
    m_printWTextFiled->setText(PdfImportRules::fieldText(m_mm ? mm : MenuHelper::InchesFromMM(mm), true, decimalComma()));
    m_placolderLabelOne->hide();
    reloadImportBtn();
}

void PDFLabelPropertyView::setPaperHeight(double mm)
{
    m_paperHeight = mm;
    m_printHTextFiled->setText(PdfImportRules::fieldText(m_mm ? mm : MenuHelper::InchesFromMM(mm), true, decimalComma()));
    m_placolderLabelTwo->hide();
    reloadImportBtn();
}

void PDFLabelPropertyView::controlTextDidChange()
{
    // Each field passes through typedText and is rewritten only when that changed it, so an
    // accepted keystroke keeps the text and cursor as they are.
    for (SLTextField *field : {m_printWTextFiled, m_printHTextFiled}) {
        const QString checked = PdfImportRules::typedText(field->text());
        if (checked != field->text())
            field->setText(checked);
    }
    m_placolderLabelOne->setVisible(m_printWTextFiled->text().isEmpty());
    m_placolderLabelTwo->setVisible(m_printHTextFiled->text().isEmpty());
    reloadImportBtn();
    // Runs on every keystroke, so the owner sees each intermediate size.
    calculatWH();
}

void PDFLabelPropertyView::resetTextString()
{
    const bool comma = decimalComma();
    // Both fields are normalised against their own min and max in the current unit, whichever one
    // was edited.
    m_printWTextFiled->setText(
        PdfImportRules::finishedText(m_printWTextFiled->text(), m_limits.wMin, m_limits.wMax, m_mm, comma));
    m_printHTextFiled->setText(
        PdfImportRules::finishedText(m_printHTextFiled->text(), m_limits.hMin, m_limits.hMax, m_mm, comma));
}

void PDFLabelPropertyView::resetTextFiled()
{
    // Each range hint reappears only over an empty field; then both fields lose focus with their
    // placeholder colour made transparent.
    m_placolderLabelOne->setVisible(m_printWTextFiled->text().isEmpty());
    m_placolderLabelTwo->setVisible(m_printHTextFiled->text().isEmpty());
    for (SLTextField *field : {m_printWTextFiled, m_printHTextFiled}) {
        field->setPlachordColor(Qt::transparent);
        field->clearFocus();
    }
}

void PDFLabelPropertyView::mousePressEvent(QMouseEvent *event)
{
    // A press on the panel's background finishes editing: texts are normalised first so canNext
    // and calculatWH see final values, and the size is recomputed only when at least one field has
    // text.
    resetTextString();
    resetTextFiled();
    reloadImportBtn();
    if (!m_printWTextFiled->text().isEmpty() || !m_printHTextFiled->text().isEmpty())
        calculatWH();
    SLBaseView::mousePressEvent(event);
}

void PDFLabelPropertyView::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    // The cloud list is fetched only on the first show; m_fetched is set even when no printer is
    // connected, so later shows do not retry.
    if (m_fetched || !m_cloudSizes)
        return;
    m_fetched = true;
    const std::shared_ptr<Product> printer = MenuHelper::shared().connectDevice();
    if (printer && printer->deviceIsConnected())
        fetchLabelSizeData(printer);
}

void PDFLabelPropertyView::calculatWH()
{
    // Converts the two texts to millimetres using the unit and its limits.
    QSizeF size = PdfImportRules::labelSizeMM(m_printWTextFiled->text(), m_printHTextFiled->text(), m_limits, m_mm);
    // A cloud size is its record's millimetres, not the rounded inch text.
    if (m_currentSizeList)
        size = QSizeF(double(m_currentSizeList->mmWideSize), double(m_currentSizeList->mmHighSize));
    // These stored sizes are what clickNextBtn passes on.
    m_paperWidth = size.width();
    m_paperHeight = size.height();
    if (m_paperChange)
        m_paperChange(m_currentSizeList, m_paperWidth, m_paperHeight);
}

void PDFLabelPropertyView::fetchLabelSizeData(const std::shared_ptr<Product> &printer)
{
    // Without a printer or a label-type menu this returns before showing the loading indicator or
    // sending a request.
    if (!printer || !m_labelNameMenuView)
        return;
    Window::showLoadingWithWindow(window());
    m_labelNameMenuView->setUpContentView();
    QPointer<PDFLabelPropertyView> self(this);
    // The request uses the first two letters of the app language and the printer's product id.
    TemplateNetWorkTool::shared().fetchLabelSizeListDataWithLang(
        MenuHelper::shared().appLanguage().left(2), quint64(printer->productId()),
        [self](std::optional<TemplateNetWorkTool::LabelSizes> sizes) {
            // The loading indicator is dismissed before the liveness check, so it closes even when
            // this view is gone.
            Window::disMissLoading();
            if (!self)
                return;
            // A missing result counts as an empty list; null records are dropped and each
            // remaining one is copied before the menu receives it.
            TemplateNetWorkTool::LabelSizes copy;
            for (const auto &size : sizes.value_or(TemplateNetWorkTool::LabelSizes()))
                if (size)
                    copy << size->copyWithZone();
            self->m_labelNameMenuView->reloadWithDataArray(copy);
            // If the menu has a current model after reloading, it is applied at once, filling the
            // fields and reporting the size.
            if (self->m_labelNameMenuView->currentModel())
                self->chooseLabelSize(self->m_labelNameMenuView->currentModel());
        });
}

void PDFLabelPropertyView::chooseLabelSize(const std::shared_ptr<LabelSizeList> &record)
{
    if (!record)
        return;
    // Millimetres show the record's values as plain numbers; inches go through InchesFromMM and
    // fieldText with the current decimal-comma rule.
    if (m_mm) {
        m_printWTextFiled->setText(QString::number(record->mmWideSize));
        m_printHTextFiled->setText(QString::number(record->mmHighSize));
    } else {
        const bool comma = decimalComma();
        m_printWTextFiled->setText(
            PdfImportRules::fieldText(MenuHelper::InchesFromMM(double(record->mmWideSize)), false, comma));
        m_printHTextFiled->setText(
            PdfImportRules::fieldText(MenuHelper::InchesFromMM(double(record->mmHighSize)), false, comma));
    }
    m_placolderLabelOne->hide();
    m_placolderLabelTwo->hide();
    // Stored before calculatWH so the record's millimetres replace the values parsed from the
    // rounded field text.
    m_currentSizeList = record;
    reloadImportBtn();
    calculatWH();
}

void PDFLabelPropertyView::thumbnailDidSelectedNotic()
{
    // Without a count provider the previous count is kept.
    m_selectedThumbnailsCount = m_tickedCount ? m_tickedCount() : m_selectedThumbnailsCount;
    reloadImportBtn();
}

bool PDFLabelPropertyView::canNext() const
{
    // Only emptiness is checked here, not the range; a count of 0 ticked pages blocks import.
    return !m_printWTextFiled->text().isEmpty() && !m_printHTextFiled->text().isEmpty()
           && m_selectedThumbnailsCount != 0;
}

void PDFLabelPropertyView::reloadImportBtn()
{
    const bool can = canNext();
    // Sets the button's own enable state and QWidget's enabled flag; the latter also stops the
    // widget receiving mouse input.
    m_importBtn->setEnable(can);
    m_importBtn->setEnabled(can);
}

void PDFLabelPropertyView::clickHorizontalBtn()
{
    // Type 0 is horizontal; clickNextBtn passes it on as isPrintHorizontal.
    m_labelDirectionType = 0;
    reloadLabelDirectionView();
    resetTextFiled();
    if (!m_printWTextFiled->text().isEmpty() || !m_printHTextFiled->text().isEmpty())
        calculatWH();
    // The direction callback runs after the size is recomputed, so any paper-change report comes
    // first.
    if (m_selectedDirection)
        m_selectedDirection(m_labelDirectionType);
}

void PDFLabelPropertyView::clickVerticalBtn()
{
    m_labelDirectionType = 1;
    reloadLabelDirectionView();
    resetTextFiled();
    if (!m_printWTextFiled->text().isEmpty() || !m_printHTextFiled->text().isEmpty())
        calculatWH();
    if (m_selectedDirection)
        m_selectedDirection(m_labelDirectionType);
}

void PDFLabelPropertyView::clickNextBtn()
{
    // Checked again because clickNextBtn is public and can be called while the button is disabled.
    if (!canNext())
        return;
    // A typed size has an empty description; a cloud size gives its own.
    std::shared_ptr<KVPaperInfo> paper =
        m_currentSizeList ? PresetSizeRules::paperInfoFromSize(*m_currentSizeList) : std::make_shared<KVPaperInfo>();
    // The shape code comes from the paper description; the gap code comes from the cloud record's
    // type and is 0 for a typed size.
    const qint64 shape = PresetSizeRules::shapeCode(paper->shape());
    const qint64 gap = m_currentSizeList ? PresetSizeRules::gapCode(m_currentSizeList->type) : 0;
    if (m_nextAction)
        m_nextAction(PdfImportRules::kLabelName, shape, gap, m_labelDirectionType == 0, m_paperWidth, m_paperHeight,
                     paper);
}

void PDFLabelPropertyView::clickPreBtn()
{
    if (m_pre)
        m_pre();
}
