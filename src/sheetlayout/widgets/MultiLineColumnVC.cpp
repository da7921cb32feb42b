/*
 * Sheet-layout page of the label guide: twelve input rows for paper size, column and row counts,
 * margins, gaps and template (cell) size drive a WdPaperView preview that draws the sheet and
 * reports the cell size back. setUpDefaultData fills the rows and preview from the label being
 * edited, the archived layout (sanitized first) or defaults, and only then installHandlers wires
 * the callbacks. typedValue routes each change to the preview; reloadStatus and cellSizeDidChange
 * decide whether the warning panel replaces the preview, and both call tellHost. nextStepWithBlock
 * builds the layout from the preview, hands it and the cell size to the caller, and archives it
 * for new labels.
 */
#include "sheetlayout/widgets/MultiLineColumnVC.h"

#include "context/MenuHelper.h"
#include "document/WDMultiLineColumnInfo.h"
#include "label/WdLabel.h"
#include "panels/widgets/NumberFieldRules.h"
#include "sheetlayout/widgets/MultiLineActionTextView.h"
#include "sheetlayout/widgets/WdPaperView.h"
#include "ui/ArrowView.h"
#include "ui/ImageButton.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/ViewExt.h"
#include "util/DzLanguage.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

bool columnsInMm()
{
    // Read on each call, so every conversion and text follows the unit in force at that moment.
    return MenuHelper::shared().isMmUnit();
}

// A length in mm as the fields show it.
QString lengthText(double mm)
{
    // Worked: in inch mode 25.4 mm is converted first, so the field shows the inch figure with the
    // inch format.
    return NumberFieldRules::lengthText(columnsInMm() ? mm : MenuHelper::InchesFromMM(mm), columnsInMm());
}

double finiteLength(double v, double limit)
{
    // Worked: NaN or −3 give 0, 800 with a limit of 500 gives 500, and 0 stays 0, so an empty
    // stored size stays empty.
    return std::isfinite(v) && v > 0 ? std::min(v, limit) : 0;
}

// A stored layout is outside input: counts 1 … 20, lengths finite and within the fields' bounds.
void sanitize(WDMultiLineColumnInfo &info)
{
    // Counts outside 1 … kMaxCount are pulled in, so a stored 0 rows becomes 1.
    info.setColumnCount(std::clamp(info.columnCount(), 1, WDMultiLineColumnInfo::kMaxCount));
    info.setRowCount(std::clamp(info.rowCount(), 1, WDMultiLineColumnInfo::kMaxCount));
    info.setWidth(finiteLength(info.width(), 500));
    info.setHeight(finiteLength(info.height(), 2046));
    info.setMarginTop(finiteLength(info.marginTop(), 200));
    info.setMarginBottom(finiteLength(info.marginBottom(), 200));
    info.setMarginLeft(finiteLength(info.marginLeft(), 200));
    info.setMarginRight(finiteLength(info.marginRight(), 200));
    info.setPaddingWidth(finiteLength(info.paddingWidth(), 200));
    info.setPaddingHeight(finiteLength(info.paddingHeight(), 200));
    info.setTemplateWidth(finiteLength(info.templateWidth(), 500));
    info.setTemplateHeight(finiteLength(info.templateHeight(), 2046));
}

// The panel shown in place of the preview while the layout does not fit.
class PaperWrongView : public QWidget {
public:
    explicit PaperWrongView(QWidget *parent)
        : QWidget(parent)
        , m_message(new QLabel(this))
        , m_rules(new QLabel(this))
    {
        setObjectName(QStringLiteral("paperWrongView"));
        m_message->setObjectName(QStringLiteral("paperWrongMessage"));
        m_message->setText(DzLanguage::stringForKey(QStringLiteral("内容输入不符，请重新输入")));
        m_message->setAlignment(Qt::AlignCenter);
        m_message->setWordWrap(true);
        QFont f = m_message->font();
        f.setPointSizeF(10.5);
        m_message->setFont(f);
        m_message->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Black.name()));
        m_rules->setObjectName(QStringLiteral("paperWrongRules"));
        // The two fit rules go on two lines of one label, each centred.
        m_rules->setText(QStringLiteral("%1 \n %2").arg(DzLanguage::stringForKey(QStringLiteral("（高度×行数+垂直间距总和+上下边距总和≯纸张高度）")),
                                                        DzLanguage::stringForKey(QStringLiteral("（宽度×列数+水平间距总和+左右边距总和≯纸张宽度）"))));
        m_rules->setAlignment(Qt::AlignCenter);
        m_rules->setWordWrap(true);
        f.setPointSizeF(9);
        m_rules->setFont(f);
        m_rules->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Frame.name()));
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const double cx = width() / 2.0, cy = height() / 2.0;
        // The message sits just below the centre and the rules 45 pixels lower, both around the
        // warning sign drawn in paintEvent.
        m_message->setGeometry(QRectF(7.5, cy - 4, width() - 15, 36).toRect());
        m_rules->setGeometry(QRectF(cx - 151.5 / 2 - 20, cy + 45 - 10, 151.5 + 40, 96).toRect());
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::Well.color());
        p.drawRoundedRect(QRectF(rect()), 6, 6);
        // A warning sign above the message.
        const QRectF sign(width() / 2.0 - 18, height() / 2.0 - 52, 36, 36);
        p.setBrush(Theme::Alert.color());
        p.drawEllipse(sign);
        // The bar and dot are drawn in the background colour so they cut out of the alert circle.
        p.setPen(QPen(Theme::Well.color(), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(sign.center().x(), sign.top() + 9), QPointF(sign.center().x(), sign.top() + 21));
        p.drawPoint(QPointF(sign.center().x(), sign.top() + 27.5));
    }

private:
    QLabel *m_message;
    QLabel *m_rules;
};

} // namespace

MultiLineColumnVC::MultiLineColumnVC(QWidget *parent)
    : NewsGuideSheetPage(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar.color());
    setPalette(pal);
    setUpView();
}

void MultiLineColumnVC::install()
{
    // Registers a factory so the guide builds this page on demand.
    NewsGuideSheetPage::setMaker([](QWidget *parent) -> NewsGuideSheetPage * { return new MultiLineColumnVC(parent); });
}

double MultiLineColumnVC::toMMFromNum(double v)
{
    // Converts a number typed in the shown unit to millimetres; in millimetre mode it is returned
    // as is.
    return columnsInMm() ? v : MenuHelper::MMFromInches(v);
}

double MultiLineColumnVC::toInchFromNum(double v)
{
    // Always converts, whatever unit is shown.
    return MenuHelper::InchesFromMM(v);
}

QLabel *MultiLineColumnVC::addSection(const QString &titleKey, double y, double separatorLength, SLBaseView **separator)
{
    QLabel *title = TextField::createTextFiled(this);
    title->setObjectName(titleKey);
    title->setText(DzLanguage::stringForKey(titleKey));
    title->setGeometry(QRectF(24, y, 54, 15).toRect());
    // Long titles keep their words; the separator starts after them.
    const double titleW = std::max(54, title->sizeHint().width());
    title->resize(int(std::ceil(titleW)), 15);
    auto *line = new SLBaseView(this);
    QColor c = QColor(Theme::Text.name());
    c.setAlphaF(0.5);
    line->layer().background = c;
    // The separator's right end is fixed: a 70-wide title starts it at 100.75 with length 261 − 16
    // = 245, ending at 345.75, exactly where 84.75 + 261 ends for a short title.
    const double start = 24 + 54 + 6.75;
    line->setGeometry(QRectF(std::max(start, 24 + titleW + 6.75), y + 7.5, separatorLength - std::max(0.0, titleW - 54), 0.5).toRect().adjusted(0, 0, 0, 1));
    if (separator)
        *separator = line;
    return title;
}

MultiLineActionTextView *MultiLineColumnVC::addField(const QString &titleKey, double x, double y, bool count)
{
    // Non-Chinese titles are longer, so rows are wider; setUpView uses the same widths for its
    // columns.
    const double w = MenuHelper::isCNLanguage() ? 157.5 : 180;
    auto *field = new MultiLineActionTextView(this);
    field->setTitle(DzLanguage::stringForKey(titleKey));
    field->setIsRowColumCount(count);
    field->setGeometry(QRectF(x, y, w, 24).toRect());
    // Laid out again now that the row has its width, since the title's room depends on it.
    field->layoutActionSubView();
    return field;
}

void MultiLineColumnVC::setUpView()
{
    const bool cn = MenuHelper::isCNLanguage();
    const double fieldW = cn ? 157.5 : 180;
    const double x1 = 24;
    const double x2 = x1 + fieldW + 21;
    // The paper height field shifts slightly further right outside Chinese than the second column
    // below.
    const double paperX2 = x1 + fieldW + (cn ? 21 : 22.5);

    addSection(QStringLiteral("纸张大小"), 30, 261);
    m_widthView = addField(QStringLiteral("宽度"), x1, 51, false);
    m_heightView = addField(QStringLiteral("高度"), paperX2, 51, false);
    addSection(QStringLiteral("布局"), 90, 261);
    m_columView = addField(QStringLiteral("列数"), x1, 111, true);
    m_rowView = addField(QStringLiteral("行数"), x2, 111, true);
    addSection(QStringLiteral("边距"), 150, 261);
    m_topMarginView = addField(QStringLiteral("上"), x1, 171, false);
    m_bottomMarginView = addField(QStringLiteral("下"), x2, 171, false);
    m_leftMarginView = addField(QStringLiteral("左"), x1, 201, false);
    m_rightMarginView = addField(QStringLiteral("右"), x2, 201, false);
    addSection(QStringLiteral("间距"), 240, 261);
    m_verMarginView = addField(QStringLiteral("水平"), x1, 261, false);
    m_horMarginView = addField(QStringLiteral("垂直"), x2, 261, false);
    SLBaseView *templateLine = nullptr;
    // The template separator is shorter to leave room for the checkbox and its label after it.
    QLabel *templateTitle = addSection(QStringLiteral("模板大小"), 300, 187.5, &templateLine);
    m_tempWidthView = addField(QStringLiteral("宽度"), x1, 321, false);
    m_tempHeightView = addField(QStringLiteral("高度"), x2, 321, false);
    const struct { MultiLineActionTextView *view; const char *name; } names[] = {
        {m_widthView, "widthView"}, {m_heightView, "heightView"}, {m_columView, "columView"},
        {m_rowView, "rowView"}, {m_topMarginView, "topMarginView"}, {m_bottomMarginView, "bottomMarginView"},
        {m_leftMarginView, "leftMarginView"}, {m_rightMarginView, "rightMarginView"},
        {m_horMarginView, "horMarginView"}, {m_verMarginView, "verMarginView"},
        {m_tempWidthView, "tempWidthView"}, {m_tempHeightView, "tempHeightView"},
    };
    // The order matters: setUpDefaultData hides placeholders of every field after the first two,
    // which must be the paper width and height.
    for (const auto &n : names) {
        n.view->setObjectName(QString::fromLatin1(n.name));
        m_inputArray << n.view;
    }

    // Languages with longer words push the preview further right.
    const bool roomy = MenuHelper::isDELanguage() || MenuHelper::isSPLanguage() || MenuHelper::isFRLanguage()
                       || MenuHelper::isRULanguage() || MenuHelper::isRoLanguage() || MenuHelper::isPLLanguage()
                       || MenuHelper::isENGLanguage();
    // Never over the right column's fields and their unit.
    const double previewX = std::max(x1 + 54 + 6.75 + 261 + (roomy ? 70.5 : 46.5), x2 + fieldW + 11.25);

    QLabel *manual = TextField::createTextFiled(this);
    manual->setObjectName(QStringLiteral("manualLabel"));
    manual->setText(DzLanguage::stringForKey(QStringLiteral("手动设置")));
    manual->adjustSize();
    const double templateTitleW = std::max(54, templateTitle->width());
    // Same end as addSection computed: with the standard title 84.75 + 187.5 = 272.25, and a
    // longer title does not move it.
    double separatorEnd = 24 + templateTitleW + 6.75 + 187.5 - std::max(0.0, templateTitleW - 54);
    // A long "set manually" shortens the separator rather than run under the preview.
    const double room = previewX - 12 - (6 + 12 + 3 + manual->width());
    if (separatorEnd > room) {
        separatorEnd = room;
        const QRect line = templateLine->geometry();
        // The separator is cut but never shorter than 12 pixels.
        templateLine->setGeometry(line.x(), line.y(), std::max(12, int(separatorEnd) - line.x()), line.height());
    }
    m_checkboxTwo = new ImageButton(this);
    m_checkboxTwo->setObjectName(QStringLiteral("checkboxTwo"));
    m_checkboxTwo->setImageName(QStringLiteral("CheckBox NO"));
    m_checkboxTwo->layer().cornerRadius = 2;
    // The checkbox is centred on the template section's separator line at y 307.5.
    m_checkboxTwo->setGeometry(QRectF(separatorEnd + 6, 300 + 7.5 - 6, 12, 12).toRect());
    connect(m_checkboxTwo, &SLImageView::clicked, this, &MultiLineColumnVC::checkState);
    manual->move(int(separatorEnd + 6 + 12 + 3), int(300 + 7.5 - manual->height() / 2.0));

    QLabel *previewTitle = TextField::createTextFiled(this);
    previewTitle->setObjectName(QStringLiteral("previewTitle"));
    previewTitle->setText(DzLanguage::stringForKey(QStringLiteral("预览")));
    previewTitle->setGeometry(QRectF(previewX, 30, 200, 15).toRect());
    m_previewView = new SLBaseView(this);
    m_previewView->setObjectName(QStringLiteral("previewView"));
    m_previewView->layer().background = Theme::RowHover.color();
    m_previewView->setGeometry(QRectF(previewX, 30 + 15 + 12, 339, 312).toRect());
    m_paperView = new WdPaperView(m_previewView);
    m_paperView->setGeometry(QRectF(19.5, 6, 300, 300).toRect());
    m_paperWrongView = new PaperWrongView(m_previewView);
    // Centred in the 339-wide preview: 69.5 + 200 / 2 = 169.5.
    m_paperWrongView->setGeometry(QRectF(69.5, 6, 200, 300).toRect());
    m_paperWrongView->hide();
    const QString infoStyle = QStringLiteral("color: %1; background: transparent;").arg(Theme::RulerInk.name());
    m_paperInfoLabel = TextField::createTextFiled(this);
    m_paperInfoLabel->setObjectName(QStringLiteral("paperInfoLabel"));
    m_paperInfoLabel->setStyleSheet(infoStyle);
    m_paperInfoLabel->setGeometry(QRectF(previewX, m_previewView->geometry().bottom() + 1 + 18, 339, 15).toRect());
    // The size lines say only what the fields hold: hidden until there is a paper size.
    m_paperInfoLabel->hide();
    m_tempInfoLabel = TextField::createTextFiled(this);
    m_tempInfoLabel->setObjectName(QStringLiteral("tempInfoLabel"));
    m_tempInfoLabel->setStyleSheet(infoStyle);
    m_tempInfoLabel->setGeometry(QRectF(previewX, m_paperInfoLabel->geometry().bottom() + 1 + 6, 339, 15).toRect());
    m_tempInfoLabel->hide();
}

bool MultiLineColumnVC::hasPaperSize() const
{
    // Only checks that both fields hold text; the numbers themselves are not read.
    return !m_widthView->inputTextFiled()->text().isEmpty() && !m_heightView->inputTextFiled()->text().isEmpty();
}

void MultiLineColumnVC::showInfoLines()
{
    // A line stands for numbers of the sheet being set, never for defaults
    // behind empty fields.
    const bool paper = hasPaperSize();
    m_paperInfoLabel->setVisible(paper);
    // The template line also needs a positive cell size from the preview.
    m_tempInfoLabel->setVisible(paper && m_paperView->columWidth() > 0 && m_paperView->rowHeight() > 0);
}

QString MultiLineColumnVC::sizeLine(const QString &titleKey, double w, double h) const
{
    // Millimetres show one decimal and inches two, then go through shownText before being put into
    // the translated title: width × height pattern.
    const QString size = columnsInMm() ? QString::asprintf("%.1fmm", w) : QString::asprintf("%.2fin", toInchFromNum(w));
    const QString size2 = columnsInMm() ? QString::asprintf("%.1fmm", h) : QString::asprintf("%.2fin", toInchFromNum(h));
    const QString a = NumberFieldRules::shownText(size), b = NumberFieldRules::shownText(size2);
    return DzLanguage::stringForKey(QStringLiteral("%1：%2×%3")).arg(DzLanguage::stringForKey(titleKey), a, b);
}

void MultiLineColumnVC::writeTemplateLine()
{
    // Reads the cell size the preview holds, not the template fields.
    m_tempInfoLabel->setText(sizeLine(QStringLiteral("模板大小"), m_paperView->columWidth(), m_paperView->rowHeight()));
    showInfoLines();
}

void MultiLineColumnVC::setType(qint64 shape)
{
    NewsGuideSheetPage::setType(shape);
    m_paperView->setType(shape);
}

void MultiLineColumnVC::setTemplateEnabled(bool enabled)
{
    for (MultiLineActionTextView *field : {m_tempWidthView, m_tempHeightView}) {
        field->setEnable(enabled);
        // The fade effect is made once per field and reused; disabled template fields are drawn at
        // 30% opacity.
        auto *dim = qobject_cast<QGraphicsOpacityEffect *>(field->graphicsEffect());
        if (!dim) {
            dim = new QGraphicsOpacityEffect(field);
            field->setGraphicsEffect(dim);
        }
        dim->setOpacity(enabled ? 1.0 : 0.3);
    }
}

void MultiLineColumnVC::showWrong(bool wrong)
{
    // Exactly one of the warning panel and the preview is visible.
    m_paperWrongView->setVisible(wrong);
    m_paperView->setVisible(!wrong);
}

bool MultiLineColumnVC::isWrong() const
{
    // isHidden reflects only its own hide state, so the answer holds even while the page itself is
    // not shown, unlike isVisible.
    return !m_paperWrongView->isHidden();
}

void MultiLineColumnVC::setUpDefaultData()
{
    // Handlers go in last, so the set-up's own refreshes reach no field.
    for (MultiLineActionTextView *field : std::as_const(m_inputArray)) {
        field->setDidChanegContentCallBack({});
        field->setDidChangeCounterCallBack({});
        field->setSelectedCallBack({});
    }
    m_paperView->labelWHDidChangeCallBack = {};

    std::shared_ptr<WDMultiLineColumnInfo> stored;
    // When editing a label its layout is copied, so sanitizing never alters the label; otherwise
    // the archived layout is used.
    if (m_isChangeLabelWH) {
        if (WdLabel *label = MenuHelper::shared().editLabel(); label && label->multiLineInfo())
            stored = std::make_shared<WDMultiLineColumnInfo>(*label->multiLineInfo());
    } else {
        stored = WDMultiLineColumnInfo::unarchive();
    }
    if (stored)
        sanitize(*stored);

    const bool mm = columnsInMm();
    QString widthText, heightText;
    if (stored) {
        const WDMultiLineColumnInfo &r = *stored;
        // Paper size texts are written after the bounds below, together with the default case's
        // empty texts.
        widthText = lengthText(r.width());
        heightText = lengthText(r.height());
        m_columView->inputTextFiled()->setText(QString::number(r.columnCount()));
        m_rowView->inputTextFiled()->setText(QString::number(r.rowCount()));
        // Note the pairing: the horizontal-gap row takes paddingHeight and the vertical-gap row
        // takes paddingWidth, matching the preview calls below.
        const std::pair<MultiLineActionTextView *, double> lengths[] = {
            {m_topMarginView, r.marginTop()},       {m_bottomMarginView, r.marginBottom()},
            {m_leftMarginView, r.marginLeft()},     {m_rightMarginView, r.marginRight()},
            {m_horMarginView, r.paddingHeight()},   {m_verMarginView, r.paddingWidth()},
            {m_tempWidthView, r.templateWidth()},   {m_tempHeightView, r.templateHeight()},
        };
        for (const auto &[field, mmValue] : lengths) {
            field->inputTextFiled()->setText(lengthText(mmValue));
            // Counters stay in millimetres even when the text shows inches.
            field->setCounter(float(mmValue));
        }
        m_columView->setCounter(float(r.columnCount()));
        m_rowView->setCounter(float(r.rowCount()));
        m_widthView->setCounter(float(r.width()));
        m_heightView->setCounter(float(r.height()));
        m_paperWidth = r.width();
        m_paperHeight = r.height();
        m_checkboxTwo->setStatus(r.isCustomTemplateSize());
        WdPaperView &p = *m_paperView;
        p.setWidth(r.width());
        p.setHeight(r.height());
        p.setLeftMargin(r.marginLeft());
        p.setRightMargin(r.marginRight());
        p.setRowCount(r.rowCount());
        p.setColumCount(r.columnCount());
        p.setTopMargin(r.marginTop());
        p.setBottomMargin(r.marginBottom());
        p.setVerMargin(r.paddingWidth());
        p.setHorMargin(r.paddingHeight());
        p.setColumWidth(r.templateWidth());
        p.setRowHeight(r.templateHeight());
        writeTemplateLine();
    } else {
        // Defaults: one column and row, 2 mm side margins, and a 100 × 150 sheet in the preview
        // only; the width and height fields stay empty so their range hints show and hasPaperSize
        // keeps the info lines hidden.
        m_columView->inputTextFiled()->setText(QStringLiteral("1"));
        m_rowView->inputTextFiled()->setText(QStringLiteral("1"));
        const std::pair<MultiLineActionTextView *, double> lengths[] = {
            {m_topMarginView, 0},   {m_bottomMarginView, 0}, {m_leftMarginView, 2}, {m_rightMarginView, 2},
            {m_horMarginView, 0},   {m_verMarginView, 0},    {m_tempWidthView, 0},  {m_tempHeightView, 0},
        };
        for (const auto &[field, mmValue] : lengths) {
            // Zero lengths show a plain "0" in either unit.
            field->inputTextFiled()->setText(mmValue == 0 ? QStringLiteral("0") : lengthText(mmValue));
            field->setCounter(float(mmValue));
        }
        m_columView->setCounter(1);
        m_rowView->setCounter(1);
        m_widthView->setCounter(0);
        m_heightView->setCounter(0);
        m_paperWidth = 100;
        m_paperHeight = 150;
        m_checkboxTwo->setStatus(false);
        WdPaperView &p = *m_paperView;
        p.setWidth(100);
        p.setHeight(150);
        p.setLeftMargin(2);
        p.setRightMargin(2);
        p.setTopMargin(0);
        p.setBottomMargin(0);
        p.setRowCount(1);
        p.setColumCount(1);
        p.setVerMargin(0);
        p.setHorMargin(0);
    }
    m_checkboxTwo->setImageName(m_checkboxTwo->status() ? QStringLiteral("CheckBox") : QStringLiteral("CheckBox NO"));
    setTemplateEnabled(m_checkboxTwo->status());
    // A gap matters only between two columns or rows, so its field is off with a count of 1.
    m_verMarginView->setEnable(m_paperView->columCount() >= 2);
    m_horMarginView->setEnable(m_paperView->rowCount() >= 2);
    // Turns off the plus arrow of a count already at 20.
    for (MultiLineActionTextView *field : {m_columView, m_rowView})
        field->reloadStatusButton();

    m_widthView->inputTextFiled()->setText(widthText);
    m_heightView->inputTextFiled()->setText(heightText);
    struct Bounds { MultiLineActionTextView *view; const char *mm; const char *in; double maxMm; double maxIn; };
    // Placeholder and maximum follow the shown unit, for example 0-20 and a maximum of 20 for
    // paper width in inches.
    const Bounds bounds[] = {
        {m_widthView, "5-500", "0-20", 500, 20},        {m_heightView, "5-2046", "0-80", 2046, 80},
        {m_topMarginView, "0-200", "0-8", 200, 8},      {m_bottomMarginView, "0-200", "0-8", 200, 8},
        {m_leftMarginView, "0-200", "0-8", 200, 8},     {m_rightMarginView, "0-200", "0-8", 200, 8},
        {m_verMarginView, "0-200", "0-8", 200, 8},      {m_horMarginView, "0-200", "0-8", 200, 8},
        {m_tempWidthView, "1-500", "0-20", 500, 20},    {m_tempHeightView, "1-2046", "0-80", 2046, 80},
    };
    for (const Bounds &b : bounds) {
        b.view->setPlaceholder(QString::fromLatin1(mm ? b.mm : b.in));
        b.view->setMaxValue(mm ? b.maxMm : b.maxIn);
        b.view->layoutActionSubView();
    }
    m_columView->setMaxValue(MultiLineActionTextView::kMaxCount);
    m_rowView->setMaxValue(MultiLineActionTextView::kMaxCount);
    // Only the paper size fields can be empty here; every other field was given text above.
    m_widthView->placolderLabel()->setVisible(widthText.isEmpty());
    m_heightView->placolderLabel()->setVisible(heightText.isEmpty());
    for (MultiLineActionTextView *field : m_inputArray.mid(2))
        field->placolderLabel()->setVisible(false);

    // Sizes the preview to the sheet and refreshes the paper info line.
    reloadLabelViewWithW(m_paperWidth, m_paperHeight);
    // No field is focused, so no margin is highlighted.
    m_paperView->setFocusingType(-1);
    m_paperView->setType(type());
    showInfoLines();
    installHandlers();
}

void MultiLineColumnVC::installHandlers()
{
    // Callbacks may run after the page or field is gone; both guarded pointers are checked first.
    QPointer<MultiLineColumnVC> self(this);
    for (MultiLineActionTextView *field : std::as_const(m_inputArray)) {
        QPointer<MultiLineActionTextView> own(field);
        field->setSelectedCallBack([self, own](SLTextField *) {
            if (!self || !own)
                return;
            self->focusingOnInputView(own);
            // Focusing one field shows the range hint in every other field that is empty and has a
            // hint.
            for (MultiLineActionTextView *other : std::as_const(self->m_inputArray))
                if (other != own)
                    other->placolderLabel()->setVisible(other->inputTextFiled()->text().isEmpty()
                                                        && !other->placolderLabel()->text().isEmpty());
        });
        // Typed values arrive in the shown unit; stepped counters below arrive already in
        // millimetres.
        field->setDidChanegContentCallBack([self, own](double value) {
            if (self && own)
                self->typedValue(own, value, false);
        });
        field->setDidChangeCounterCallBack([self, own](float value) {
            if (self && own)
                self->typedValue(own, value, true);
        });
    }
    m_paperView->labelWHDidChangeCallBack = [self](float w, float h) {
        if (self)
            self->cellSizeDidChange(w, h);
    };
}

void MultiLineColumnVC::typedValue(MultiLineActionTextView *field, double value, bool stepped)
{
    // NaN, infinite or negative input counts as 0.
    if (!std::isfinite(value) || value < 0)
        value = 0;
    // Worked: in inch mode a typed 2 is converted to millimetres, a stepped 25 is already
    // millimetres, and a count passes unchanged.
    const double mmValue = stepped || field->isRowColumCount() ? value : toMMFromNum(value);
    // After a step the field already holds this counter.
    if (!stepped)
        field->setCounter(float(mmValue));
    WdPaperView &p = *m_paperView;
    // After a step the text may be empty, and then the range hint shows again.
    auto placeholderIfEmpty = [&] {
        if (stepped)
            field->placolderLabel()->setVisible(field->inputTextFiled()->text().isEmpty());
    };
    // Paper size goes through reloadLabelViewWithW, then the fit is checked again.
    if (field == m_widthView || field == m_heightView) {
        (field == m_widthView ? m_paperWidth : m_paperHeight) = mmValue;
        reloadLabelViewWithW(m_paperWidth, m_paperHeight);
        placeholderIfEmpty();
        reloadStatus();
        return;
    }
    if (field == m_topMarginView || field == m_bottomMarginView || field == m_leftMarginView
        || field == m_rightMarginView) {
        if (field == m_topMarginView)
            p.setTopMargin(mmValue);
        else if (field == m_bottomMarginView)
            p.setBottomMargin(mmValue);
        else if (field == m_leftMarginView)
            p.setLeftMargin(mmValue);
        else
            p.setRightMargin(mmValue);
        // Margin and gap changes only redraw; any new cell size the preview reports comes back
        // through labelWHDidChangeCallBack to cellSizeDidChange.
        p.reload();
        placeholderIfEmpty();
        return;
    }
    if (field == m_verMarginView || field == m_horMarginView) {
        (field == m_verMarginView) ? p.setVerMargin(mmValue) : p.setHorMargin(mmValue);
        p.reload();
        return;
    }
    if (field == m_columView || field == m_rowView) {
        // Worked: 25.7 becomes 20 and 0 becomes 1.
        const int count = int(std::clamp(std::floor(mmValue), 1.0, double(MultiLineActionTextView::kMaxCount)));
        if (field == m_columView) {
            p.setColumCount(count);
            m_verMarginView->setEnable(count > 1);
        } else {
            p.setRowCount(count);
            m_horMarginView->setEnable(count > 1);
        }
        p.reload();
        return;
    }
    if (field == m_tempWidthView || field == m_tempHeightView) {
        (field == m_tempWidthView) ? p.setColumWidth(mmValue) : p.setRowHeight(mmValue);
        // A typed template size goes to the preview, then the fit is checked.
        p.resertColumWidthAndRowHeight();
        reloadStatus();
    }
}

void MultiLineColumnVC::cellSizeDidChange(float width, float height)
{
    m_tempInfoLabel->setText(sizeLine(QStringLiteral("模板大小"), width, height));
    showInfoLines();
    m_tempWidthView->inputTextFiled()->setText(lengthText(width));
    m_tempHeightView->inputTextFiled()->setText(lengthText(height));
    if (columnsInMm()) {
        // In millimetre mode the counters drop the fraction, so 47.8 becomes 47 and a step goes to
        // 48.
        m_tempWidthView->setCounter(std::trunc(width));
        m_tempHeightView->setCounter(std::trunc(height));
    } else {
        m_tempWidthView->setCounter(width);
        m_tempHeightView->setCounter(height);
    }
    // A cell size that is zero, negative or NaN shows the warning panel.
    showWrong(!(width > 0) || !(height > 0));
    tellHost();
}

void MultiLineColumnVC::reloadLabelViewWithW(double w, double h)
{
    // previewFrame gives the preview frame for this paper size.
    const QRectF frame = WDMultiLineColumnInfo::previewFrame(w, h);
    m_paperView->setGeometry(frame.toRect());
    m_paperInfoLabel->setText(sizeLine(QStringLiteral("纸张大小"), w, h));
    showInfoLines();
    m_paperView->setWidth(w);
    m_paperView->setHeight(h);
    m_paperView->reload();
    // The warning panel is put back at its fixed place in the preview each time.
    m_paperWrongView->setGeometry(QRectF(69.5, 6, 200, 300).toRect());
}

void MultiLineColumnVC::reloadStatus()
{
    const WdPaperView &p = *m_paperView;
    // Totals equal to the paper fit; a hair of rounding does not count.
    constexpr double slack = 1e-4;
    const int cols = std::max(1, p.columCount());
    const int rows = std::max(1, p.rowCount());
    const double across = cols * p.columWidth() + (cols - 1) * p.verMargin() + p.leftMargin() + p.rightMargin();
    const double down = rows * p.rowHeight() + (rows - 1) * p.horMargin() + p.topMargin() + p.bottomMargin();
    // Each test is negated so NaN in any value also counts as not fitting.
    const bool wrong = !(across <= p.width() + slack) || !(down <= p.height() + slack) || !(p.width() > 0)
                       || !(p.height() > 0) || !(p.columWidth() > 0) || !(p.rowHeight() > 0);
    showWrong(wrong);
    writeTemplateLine();
    tellHost();
}

bool MultiLineColumnVC::canNext() const
{
    const WdPaperView &p = *m_paperView;
    auto wholePart = [](const MultiLineActionTextView *f) {
        const double v = NumberFieldRules::textValue(f->inputTextFiled()->text());
        // Only the whole part counts, so a paper side typed as 0.4 or NaN blocks the next step.
        return std::isfinite(v) ? std::trunc(v) : 0.0;
    };
    return p.columWidth() > 0 && p.rowHeight() > 0 && std::isfinite(p.columWidth()) && std::isfinite(p.rowHeight())
           && wholePart(m_widthView) != 0 && wholePart(m_heightView) != 0 && m_paperWrongView->isHidden();
}

void MultiLineColumnVC::resetAllUI()
{
    if (m_inputArray.isEmpty())
        return;
    setUpDefaultData();
}

void MultiLineColumnVC::viewDidAppear()
{
    setUpDefaultData();
    m_widthView->inputTextFiled()->hide();
    m_widthView->inputTextFiled()->show();
    tellHost();
}

void MultiLineColumnVC::focusingOnInputView(MultiLineActionTextView *view)
{
    qint64 focus = -1;
    // Only margin and gap fields have focus codes; any other field clears the preview's highlight
    // with −1.
    if (view == m_topMarginView)
        focus = 0;
    else if (view == m_bottomMarginView)
        focus = 1;
    else if (view == m_leftMarginView)
        focus = 2;
    else if (view == m_rightMarginView)
        focus = 3;
    else if (view == m_horMarginView)
        focus = 5;
    else if (view == m_verMarginView)
        focus = 6;
    m_paperView->setFocusingType(focus);
    m_paperView->reloadFocus();
}

void MultiLineColumnVC::checkState()
{
    const bool ticked = !m_checkboxTwo->status();
    m_checkboxTwo->setStatus(ticked);
    m_checkboxTwo->setImageName(ticked ? QStringLiteral("CheckBox") : QStringLiteral("CheckBox NO"));
    setTemplateEnabled(ticked);
    // Unticking hands the cell size back to the preview, which recomputes it from the sheet before
    // the fit is checked; ticking only enables the template fields.
    if (!ticked) {
        // The template size follows the sheet again.
        m_paperView->reload();
        reloadStatus();
    }
}

void MultiLineColumnVC::nextStepWithBlock(const CreateLabelCallBack &block)
{
    if (!block || !canNext())
        return;
    // The focus highlight is cleared before the preview's state is captured into the layout.
    m_paperView->setFocusingType(-1);
    m_paperView->reloadFocus();
    std::shared_ptr<WDMultiLineColumnInfo> info = WdPaperView::createWithPaperView(*m_paperView);
    info->setIsCustomTemplateSize(m_checkboxTwo->status());
    info->setType(type());
    if (auto *view = qobject_cast<WdPaperView *>(info->multiLineColumnPaperView().get()))
        view->setType(type());
    // The cell size comes from the template fields in the shown unit and is converted to
    // millimetres.
    double w = toMMFromNum(NumberFieldRules::textValue(m_tempWidthView->inputTextFiled()->text()));
    double h = toMMFromNum(NumberFieldRules::textValue(m_tempHeightView->inputTextFiled()->text()));
    if (type() == WDMultiLineColumnInfo::Circle)
        w = h = std::min(w, h);
    block(QStringLiteral("Custom Label"), QString(), w, h, type(), 2, false, QString(), info, nullptr);
    // Only a new label's layout is archived, after the caller has it; editing a label leaves the
    // archive as it was.
    if (!m_isChangeLabelWH)
        info->archive();
}

void MultiLineColumnVC::mousePressEvent(QMouseEvent *event)
{
    // Clicks on the page itself go no further.
    event->accept();
}
