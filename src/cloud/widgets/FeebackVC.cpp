/*
 * A modal feedback form: nickname, contact, feedback text, one optional picture and a Submit
 * button. buildForm places every widget at fixed coordinates worked out from the language's font
 * scale and measured text widths, then sets the window to a fixed size. Each edit is first cut to
 * its length limit and then passed to reloadCommintBtn, which shows hints only for entries in
 * m_tried and enables Submit when the form is complete, the service is configured and no send is
 * running. On Submit, a chosen picture is uploaded first and the reference it returns is sent as
 * "photo" with the text fields. m_submitting blocks closing and a second send until failed() or
 * the success path clears it.
 */
#include "cloud/widgets/FeebackVC.h"

#include "cloud/CloudJson.h"
#include "cloud/CloudSettings.h"
#include "cloud/FeebackNetWorkTool.h"
#include "context/MenuHelper.h"
#include "platform/NotificationCenter.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/DragDropImageView.h"
#include "ui/LoadingIndicator.h"
#include "ui/SLScroller.h"
#include "ui/TextViewWithPlaceHolder.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

// Looks the key up in the current language; the keys themselves are not shown to the user.
QString word(const char *key) { return DzLanguage::stringForKey(QString::fromUtf8(key)); }

// Every measurement below uses this same font, so measured widths match the labels that are later
// drawn with it.
QFont fontOf(double points)
{
    QFont f;
    f.setPointSizeF(points);
    return f;
}

double widthOf(const QString &text, double points) { return QFontMetricsF(fontOf(points)).horizontalAdvance(text); }
// Rounded up to whole pixels, so integer geometries built from it never cut off a line of text.
double heightOf(double points) { return std::ceil(QFontMetricsF(fontOf(points)).height()); }

// A transparent background lets the label sit on the coloured panels and bars without a box of its
// own.
QLabel *makeLabel(QWidget *parent, const QString &text, double points, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(fontOf(points));
    // The application's style sheet colours every text; only a sheet of its own overrides it.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour.name()));
    return label;
}

// The security notice across the top: a light bar with a small warning mark.
class NoticeBar : public QWidget {
public:
    // The icon takes 9..21 in a 24-pixel bar and the text starts 6 pixels after it, at 27.
    NoticeBar(const QString &text, double points, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("securityBar"));
        // A plain QWidget paints its style-sheet background only with this attribute.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#securityBar { background: %1; }").arg(Theme::NoticeBar.name()));
        auto *icon = new QLabel(this);
        icon->setPixmap(UiImage::icon(QStringLiteral("Close-Circle-Fill")).pixmap(12, 12));
        icon->setGeometry(9, 6, 12, 12);
        m_text = makeLabel(this, text, points, Theme::Panel.color());
        m_text->setObjectName(QStringLiteral("securityText"));
        m_text->move(27, 0);
    }
    // QLabel's default alignment is left and vertically centred, so filling the rest of the bar
    // centres the text on its height.
    void resizeEvent(QResizeEvent *) override { m_text->setGeometry(27, 0, width() - 27, height()); }

private:
    QLabel *m_text;
};

bool isContactChar(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return true;
    static const std::u16string marks = u" !#$%&()*+-.:;<=?@^_{|}~"
                                        u"\u00A1\u00A8\u00AD\u00AF\u00B4\u00B7\u00B8\u00BF\u02C6\u02C7\u02C9\u02DC"
                                        u"\u2010\u2014\u2015\u2016\u2018\u2019\u201C\u201D\u2026\u2039\u203A\u2236"
                                        u"\u3001\u3002\u3003\u3005\u3008\u3009\u300A\u300B\u300E\u300F\u3014\u3016"
                                        u"\u3017\u301D\u301E\uFE30\uFE34\uFE49\uFE4A\uFE4B\uFE4C\uFE4D\uFE4E\uFE4F"
                                        u"\uFE51\uFE54\uFE55\uFE56\uFE5B\uFE5C\uFE5F\uFE60\uFE61\uFE62\uFE64\uFE66"
                                        u"\uFE68\uFE69\uFE6A\uFE6B\uFF01\uFF02\uFF07\uFF08\uFF09\uFF0C\uFF1A\uFF1B"
                                        u"\uFF1F\uFF3B\uFF3D\uFF3F\uFF40\uFF5C\uFF5E\uFFE3";
    // One UTF-16 unit at a time, so each half of a surrogate pair is tested on its own and is not
    // in the set.
    return marks.find(c) != std::u16string::npos;
}

// Refused at 3,000,000 bytes or more.
bool tooLarge(const QString &path) { return QFileInfo(path).size() >= DragDropImageView::kSizeLimit; }

// No owning window is passed, and the single button uses the translated confirm key.
void alert(const char *title, const char *message)
{
    COLUIHelper::col_showAlertForWindow(nullptr, word(title), word(message), word("确定"));
}

} // namespace

void FeebackVC::install()
{
    // The window helper builds the dialog from this factory whenever the registered name and id
    // are asked for.
    COLWindowHelper::registerWindow(QString::fromLatin1(kStoryboardName), QString::fromLatin1(kStoryboardID),
                                    [](QWidget *parent) -> QDialog * { return new FeebackVC(parent); });
}

FeebackVC::FeebackVC(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(kStoryboardID));
    // ApplicationModal blocks input to every other window of the program while the form is open.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(word("意见反馈"));
    setStyleSheet(QStringLiteral("FeebackVC { background: %1; }").arg(Theme::ToolBar.name()));
    buildForm();
    // The observer is keyed by m_observer's address; the destructor removes it so the callback,
    // which captures this, cannot outlive the dialog.
    NotificationCenter::shared().addObserver(&m_observer, QStringLiteral("monitorNetworking"),
                                             [this](const Notification &) { networkChange(); });
}

FeebackVC::~FeebackVC() { NotificationCenter::shared().removeObserver(&m_observer); }

// Empty text passes, which is why isReady checks emptiness separately.
bool FeebackVC::validCharecter(const QString &text)
{
    for (QChar c : text)
        if (!isContactChar(c.unicode()))
            return false;
    return true;
}

// Text of only spaces or line breaks counts as empty, so it neither satisfies the form nor hides a
// hint.
bool FeebackVC::isEmpty(const QString &text) { return text.trimmed().isEmpty(); }

// Counts UTF-16 units, and never ends on the first half of a pair: for limit 30 with a high
// surrogate at index 29, the result keeps 29 units.
QString FeebackVC::cutToLimit(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    int n = limit;
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

void FeebackVC::buildForm()
{
    const QString lang = MenuHelper::shared().appLanguage();
    // Matched anywhere in the language code; these languages get fonts at 0.8 of their size, which
    // shrinks every point size below.
    m_kEnglishScale = (lang.contains(QStringLiteral("en")) || lang.contains(QStringLiteral("de"))
                       || lang.contains(QStringLiteral("es")))
                          ? 0.8
                          : 1.0;
    const double s = m_kEnglishScale;
    const double labelPt = 12 * s, fieldPt = 10.5 * s, hintPt = 12 * s, notePt = 10.5 * s;
    const bool ru = MenuHelper::isRULanguage();
    const bool cs = MenuHelper::isCzechLanguage();
    const bool ja = lang.startsWith(QStringLiteral("ja"));
    const bool pt = lang.startsWith(QStringLiteral("pt"));

    // Widths from the language's sizes, widened where its texts need more room.
    const QString security = word("为保障您的账户安全，请勿在此提交个人敏感信息，如身份证，账户密码等");
    // Russian gets a smaller notice font than the other languages.
    const double securityPt = (ru ? 7.5 : 10.5) * s;
    // The default width of the input boxes, widened for German and Spanish and then for Japanese,
    // Portuguese and Czech.
    double boxW = 229.5;
    if (MenuHelper::isDEOrSPLanguage())
        boxW = 270;
    else if (ja || pt || cs)
        boxW = 276;
    const double contactW = (ja || pt) ? 291 : boxW;
    const QStringList captions{word("*昵称"), word("*联系方式"), word("*问题反馈")};
    const QStringList hints{word("请输入昵称"), word("请输入联系方式"), word("请输入问题反馈"), word("请输入字母、数字、符号")};
    double hintsW = 0;
    for (const QString &h : hints)
        hintsW = std::max(hintsW, widthOf(h, hintPt));
    double captionsW = 0;
    for (const QString &c : captions)
        captionsW = std::max(captionsW, widthOf(c, labelPt));
    // The extra 16 covers fieldStyle's 6-pixel side padding plus a small margin.
    const double placeholderW = std::max(widthOf(word("该如何称呼您"), fieldPt), widthOf(word("电子邮件地址或电话号码"), fieldPt)) + 16;
    const double counterW = widthOf(QStringLiteral("300/300"), notePt) + 8;
    // The hint and the counter share one row under the feedback box, so their widths are added;
    // the column takes the widest of all its contents.
    const double columnW = std::ceil(std::max({contactW, placeholderW, captionsW, hintsW + counterW}));
    const int fieldW = int(std::ceil(std::max({boxW, placeholderW, hintsW + counterW})));
    const int contactFieldW = int(std::ceil(std::max<double>(contactW, fieldW)));

    const QString dropText = word("点击或将图片拖拽到这里上传");
    // At least 253.5 wide (229.5 + 24), or the drop sentence plus 75 when that is wider.
    const double panelW = std::ceil(std::max({widthOf(dropText, labelPt) + 75, 229.5 + 24}));
    const double panelH = (ru || pt || cs) ? 148.5 : 120;
    // Russian and Czech get fixed widths; other languages must fit the notice plus its 24-pixel
    // margin and 27-pixel text offset.
    double formW = ru ? 900 : cs ? 750 : std::max<double>(kMinWidth, widthOf(security, securityPt) + 24 + 27);
    // Side margins of 48, a 36-pixel gap between column and panel: with columnW 254 and panelW 254
    // this gives 640.
    formW = std::max(formW, 48 + columnW + 36 + panelW + 48);
    const int W = int(std::ceil(formW));

    // Security bar.
    auto *bar = new NoticeBar(security, securityPt, this);
    bar->setGeometry(0, 0, W, 24);

    // Left column: caption, box, hint for each entry.
    const int x = 48;
    // Shared vertical cursor; the lambdas capture it by reference, and only caption() moves it, so
    // callers add box and hint heights themselves.
    int y = 48;
    const int captionH = int(heightOf(labelPt));
    const int hintH = int(heightOf(hintPt));
    const QString fieldStyle = QStringLiteral(
        "QLineEdit { background: %1; color: %2; border: none; border-radius: 3px; padding: 0 6px; }")
                                   .arg(Theme::Panel.name(), Theme::Text.name());
    QPalette fieldPal;
    fieldPal.setColor(QPalette::PlaceholderText, Theme::Placeholder.color());

    auto caption = [&](const QString &text) {
        QLabel *l = makeLabel(this, text, labelPt, Theme::Text.color());
        l->setGeometry(x, y, int(columnW), captionH);
        y += captionH + 6;
        return l;
    };
    // Takes its own top and leaves y alone, so the counter can share the feedback hint's row.
    auto hint = [&](const QString &text, int top) {
        QLabel *l = makeLabel(this, text, hintPt, Theme::Alert.color());
        l->setGeometry(x, top, int(std::ceil(hintsW)) + 2, hintH);
        return l;
    };
    // Each box is 24 high and placed at the current y; the caller advances y afterwards.
    auto lineField = [&](int w, const QString &placeholder, const QString &name) {
        auto *f = new QLineEdit(this);
        f->setObjectName(name);
        f->setFont(fontOf(fieldPt));
        f->setStyleSheet(fieldStyle);
        f->setPalette(fieldPal);
        f->setPlaceholderText(placeholder);
        f->setFrame(false);
        f->setGeometry(x, y, w, 24);
        return f;
    };

    QLabel *nameCaption = caption(captions[0]);
    m_nickNameInputTF = lineField(fieldW, word("该如何称呼您"), QStringLiteral("nickNameInputTF"));
    y += 24;
    // 1.5 below the box; the advance of 1.5 + hint + 10.5 is truncated to whole pixels.
    m_nickNameWaringTF = hint(hints[0], int(y + 1.5));
    y += int(1.5 + hintH + 10.5);

    caption(captions[1]);
    m_contactInputTF = lineField(contactFieldW, word("电子邮件地址或电话号码"), QStringLiteral("contactInputTF"));
    // Only a request to input methods; validCharecter still decides what the contact may contain.
    m_contactInputTF->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
    y += 24;
    m_contactWaringTF = hint(hints[1], int(y + 1.5));
    y += int(1.5 + hintH + 10.5);

    caption(captions[2]);
    auto *feedbackBox = new QWidget(this);
    feedbackBox->setObjectName(QStringLiteral("feebackBox"));
    feedbackBox->setAttribute(Qt::WA_StyledBackground);
    feedbackBox->setStyleSheet(QStringLiteral("#feebackBox { background: %1; border-radius: 3px; }").arg(Theme::Panel.name()));
    // The rounded panel behind the text view, which sits inside it with 6 pixels on each side.
    feedbackBox->setGeometry(x, y, fieldW, 134);
    m_feebackInputTF = new TextViewWithPlaceHolder(feedbackBox);
    m_feebackInputTF->setObjectName(QStringLiteral("feebackInputTF"));
    m_feebackInputTF->setFont(fontOf(fieldPt));
    m_feebackInputTF->setFrameStyle(QFrame::NoFrame);
    m_feebackInputTF->setTabChangesFocus(true);
    m_feebackInputTF->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: none; }")
                                        .arg(Theme::Panel.name(), Theme::Text.name()));
    m_feebackInputTF->setVerticalScrollBar(new SLScroller(Qt::Vertical, Theme::Panel.color(), Theme::Black.color()));
    m_feebackInputTF->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_feebackInputTF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_feebackInputTF->setGeometry(6, 6, fieldW - 12, 134 - 12);
    y += 134;
    m_feebackWaringTF = hint(hints[2], int(y + 1.5));
    m_lengthTF = makeLabel(this, QStringLiteral("0/%1").arg(kFeedbackLimit), notePt, Theme::Placeholder.color());
    m_lengthTF->setObjectName(QStringLiteral("lengthTF"));
    m_lengthTF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned against the field's end, on the same row as the feedback hint.
    m_lengthTF->setGeometry(x + fieldW - int(counterW), int(y + 1.5), int(counterW), hintH);
    y += int(1.5 + hintH);

    // Picture panel on the right, its top level with the first box.
    const int panelRight = W - 48;
    const int panelX = panelRight - int(panelW);
    // One pixel past the caption's bottom plus the caption gap of 6, which is where the first
    // box's top lies.
    const int panelY = nameCaption->geometry().bottom() + 1 + 6;
    QLabel *pictureCaption = makeLabel(this, word("图片"), labelPt, Theme::Text.color());
    pictureCaption->setGeometry(panelX, panelY - 6 - captionH, int(panelW), captionH);
    m_photoContentView = new QWidget(this);
    m_photoContentView->setObjectName(QStringLiteral("photoContentView"));
    m_photoContentView->setStyleSheet(QStringLiteral("#photoContentView { background: %1; border: 1px solid #CCCCCC;"
                                                     " border-radius: 2px; }")
                                          .arg(Theme::Panel.name()));
    m_photoContentView->setAttribute(Qt::WA_StyledBackground);
    m_photoContentView->setGeometry(panelX, panelY, int(panelW), int(panelH));
    auto *uploadIcon = new QLabel(m_photoContentView);
    uploadIcon->setPixmap(UiImage::icon(QStringLiteral("上传图片")).pixmap(36, 36));
    uploadIcon->setGeometry((int(panelW) - 36) / 2, 12, 36, 36);
    int py = 12 + 36 + 9;
    QLabel *dropLabel = makeLabel(m_photoContentView, dropText, labelPt, Theme::Text.color());
    dropLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    dropLabel->setGeometry(4, py, int(panelW) - 8, captionH);
    py += captionH + 9;
    const int noteH = int(heightOf(notePt));
    QLabel *types = makeLabel(m_photoContentView, word("请选择jpg/jpeg/png格式图片"), notePt, QColor(0xCC, 0xCC, 0xCC));
    types->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    types->setWordWrap(true);
    // Kept between one and two note lines high, however the text wraps.
    const int typesH = types->heightForWidth(int(panelW) - 30);
    types->setGeometry(15, py, int(panelW) - 30, std::min(std::max(typesH, noteH), 2 * noteH));
    py += types->height() + 3;
    QLabel *one = makeLabel(m_photoContentView, word("支持上传一张，最大支持3M"), notePt, QColor(0xCC, 0xCC, 0xCC));
    one->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    one->setWordWrap(true);
    one->setGeometry(15, py, int(panelW) - 30, std::max(one->heightForWidth(int(panelW) - 30), noteH));
    py += one->height() + 6;
    if (py > panelH) // a language's texts need more room than the sizes give
        m_photoContentView->resize(int(panelW), py);
    m_photoTexts = {uploadIcon, dropLabel, types, one};
    // The texts lie above the drop view, which is lowered below; without this, clicks and drops
    // over them would not reach it.
    for (QWidget *w : m_photoTexts)
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The drop zone lies over the whole panel; it only shows the chosen picture.
    m_drapDropImageView = new DragDropImageView(m_photoContentView);
    m_drapDropImageView->setPixmap(QPixmap());
    m_drapDropImageView->setCursor(Qt::PointingHandCursor);
    m_drapDropImageView->setStyleSheet(QStringLiteral("QLabel { background: transparent; border: none; }"
                                                      "QLabel:focus { border: 1px solid %1; border-radius: 2px; }")
                                           .arg(Theme::Primary.name()));
    // Inset by one pixel so it stays inside the panel's 1-pixel border.
    m_drapDropImageView->setGeometry(m_photoContentView->rect().adjusted(1, 1, -1, -1));
    m_drapDropImageView->lower();
    connect(m_drapDropImageView, &DragDropImageView::dragDropViewFileList, this,
            [this](const QStringList &paths) { dragDropViewFileList(paths); });

    // Submit, right-aligned under the picture panel.
    const QString submit = word("提交");
    // At least 72 for German and Spanish, or 52.5 otherwise, and always the caption plus 16.
    const int buttonW = int(std::ceil(std::max(MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5, widthOf(submit, labelPt) + 16)));
    m_commintBtn = new QPushButton(submit, this);
    m_commintBtn->setObjectName(QStringLiteral("commintBtn"));
    m_commintBtn->setFont(fontOf(labelPt));
    m_commintBtn->setCursor(Qt::PointingHandCursor);
    m_commintBtn->setDefault(false);
    m_commintBtn->setAutoDefault(false);
    // 24 below the picture panel, but never higher than kHeight - 152.
    const int buttonY = std::max(m_photoContentView->geometry().bottom() + 1 + 24, kHeight - 128 - 24);
    m_commintBtn->setGeometry(panelRight - buttonW, buttonY, buttonW, 24);
    connect(m_commintBtn, &QPushButton::clicked, this, [this] { commintAction(); });
    // Without the online service nothing can be sent: Submit stays off and
    // this sentence, under it, says why.
    m_offlineTF = makeLabel(this, word("发送反馈需要配置在线服务"), notePt, Theme::Text.color());
    m_offlineTF->setObjectName(QStringLiteral("offlineTF"));
    m_offlineTF->setWordWrap(true);
    m_offlineTF->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const int offlineY = buttonY + 24 + 8;
    m_offlineTF->setGeometry(panelX, offlineY, int(panelW), m_offlineTF->heightForWidth(int(panelW)));
    // The configuration is read once here; the label does not follow later changes.
    m_offlineTF->setVisible(!CloudSettings::isConfigured());

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logokkkk"));
    // Tall enough for the left column and for the offline sentence, plus the 8-pixel gap, the
    // 10-pixel logo and the 48-pixel margin beneath it.
    const int H = std::max({kHeight, y + 48, m_offlineTF->geometry().bottom() + 1 + 48 + 10 + 8});
    // The maker's word mark, drawn at its own proportions.
    logo->setPixmap(UiImage::icon(QStringLiteral("LOGO")).pixmap(QSize(120, 10)));
    logo->setGeometry(W - 48 - 120, H - 48 - 10, 120, 10);
    setFixedSize(W, H);

    // Typing into an entry is trying it (told after its text changed).
    for (QLineEdit *entry : {m_nickNameInputTF, m_contactInputTF})
        connect(entry, &QLineEdit::textEdited, this, [this, entry] {
            m_tried.insert(entry);
            reloadCommintBtn();
        });
    // textChanged also fires for setText, so a cut comes back through here once with the shortened
    // text.
    connect(m_nickNameInputTF, &QLineEdit::textChanged, this, [this] { controlTextDidChange(m_nickNameInputTF); });
    connect(m_contactInputTF, &QLineEdit::textChanged, this, [this] { controlTextDidChange(m_contactInputTF); });
    // QPlainTextEdit has no user-only change signal, so a change made while it has focus counts as
    // trying it.
    connect(m_feebackInputTF, &QPlainTextEdit::textChanged, this, [this] {
        if (m_feebackInputTF->hasFocus())
            m_tried.insert(m_feebackInputTF);
        textDidChange();
    });
    // The filter sees each entry's FocusOut; eventFilter below turns the first one into a try.
    for (QWidget *entry : {static_cast<QWidget *>(m_nickNameInputTF), static_cast<QWidget *>(m_contactInputTF),
                           static_cast<QWidget *>(m_feebackInputTF)})
        entry->installEventFilter(this);
    setTabOrder(m_nickNameInputTF, m_contactInputTF);
    setTabOrder(m_contactInputTF, m_feebackInputTF);
    setTabOrder(m_feebackInputTF, m_drapDropImageView);
    setTabOrder(m_drapDropImageView, m_commintBtn);
    // Nothing has been tried yet, so no hint shows and Submit starts disabled.
    reloadCommintBtn();
}

void FeebackVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show sets focus and schedules the network check; later shows do neither.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_nickNameInputTF->setFocus();
    // The dialog is the timer's context, so the check is dropped if the dialog is gone before the
    // 2 s pass.
    QTimer::singleShot(2000, this, [this] { networkChange(); });
}

void FeebackVC::reject()
{
    // No closing while a report is on its way: its answer needs the form.
    if (m_submitting)
        return;
    // Escape and the window's close button both end in reject, so both are held off while
    // m_submitting is set.
    QDialog::reject();
}

void FeebackVC::networkChange()
{
    // Offline use without a service is no network fault: the form says why
    // it cannot send already.
    if (CloudSettings::isConfigured() && MenuHelper::shared().isNoNetWork())
        showNoNetwork();
}

void FeebackVC::showNoNetwork() { alert("失败", "网络异常"); }

void FeebackVC::controlTextDidChange(QLineEdit *field)
{
    // The nickname gets kNameLimit and the contact kContactLimit.
    const int limit = field == m_nickNameInputTF ? kNameLimit : kContactLimit;
    const QString text = field->text();
    const QString cut = cutToLimit(text, limit);
    if (cut != text) {
        // The cursor is kept where it was, but no further than the end of the cut text.
        const int cursor = std::min<int>(field->cursorPosition(), cut.size());
        field->setText(cut); // comes back here once with the cut text
        field->setCursorPosition(cursor);
        return;
    }
    reloadCommintBtn();
}

void FeebackVC::textDidChange()
{
    // Same cut-and-return pattern as the line edits; the counter updates only on the uncut pass.
    const QString text = m_feebackInputTF->toPlainText();
    const QString cut = cutToLimit(text, kFeedbackLimit);
    if (cut != text) {
        QTextCursor cursor = m_feebackInputTF->textCursor();
        const int position = std::min<int>(cursor.position(), cut.size());
        m_feebackInputTF->setPlainText(cut);
        // Fetched again because setPlainText replaces the document, so the cursor taken earlier no
        // longer belongs to it.
        cursor = m_feebackInputTF->textCursor();
        cursor.setPosition(position);
        m_feebackInputTF->setTextCursor(cursor);
        return;
    }
    m_lengthTF->setText(QStringLiteral("%1/%2").arg(text.size()).arg(kFeedbackLimit));
    reloadCommintBtn();
}

// Only the form's content; whether a service is configured is checked by its callers.
bool FeebackVC::isReady() const
{
    // The contact must be non-blank and made only of accepted characters.
    const QString contact = m_contactInputTF->text();
    return !isEmpty(m_nickNameInputTF->text()) && !isEmpty(contact) && !isEmpty(m_feebackInputTF->toPlainText())
        && validCharecter(contact);
}

bool FeebackVC::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving an entry is trying it: from then on its hint shows.
    if (event->type() == QEvent::FocusOut && !m_tried.contains(watched)) {
        m_tried.insert(watched);
        reloadCommintBtn();
    }
    // The event is passed on, never consumed, so focus handling goes on as usual.
    return QDialog::eventFilter(watched, event);
}

void FeebackVC::reloadCommintBtn()
{
    // A hint speaks only of an entry the user has typed into or left: a
    // fresh form is not a list of mistakes.
    const auto tried = [this](QObject *entry) { return m_tried.contains(entry); };
    m_nickNameWaringTF->setVisible(tried(m_nickNameInputTF) && isEmpty(m_nickNameInputTF->text()));
    m_feebackWaringTF->setVisible(tried(m_feebackInputTF) && isEmpty(m_feebackInputTF->toPlainText()));
    const QString contact = m_contactInputTF->text();
    // An invalid character shows its hint at once, tried or not; otherwise the empty-contact text
    // is put back.
    if (!validCharecter(contact)) {
        m_contactWaringTF->setText(word("请输入字母、数字、符号"));
        m_contactWaringTF->setVisible(true);
    } else {
        m_contactWaringTF->setText(word("请输入联系方式"));
        m_contactWaringTF->setVisible(tried(m_contactInputTF) && isEmpty(contact));
    }
    // Submit needs a complete form and a configured service.
    const bool ready = isReady() && CloudSettings::isConfigured();
    // Grey and disabled until the form is complete, while it is sent, and
    // while there is no service to send it to.
    m_commintBtn->setEnabled(ready && !m_submitting);
    // A pill that cannot be pressed is dimmed into the window, as every
    // disabled button is.
    m_commintBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 12px; padding: 0 8px; }"
                       "QPushButton:focus { border: 1px solid white; }"
                       "QPushButton:disabled { background: %2; color: %3; }")
            .arg(Theme::Primary.name(), Theme::DisabledFace.name(), Theme::DisabledInk.name()));
}

// Each path is tried in turn; each refused file raises its own alert, and the last readable one is
// the picture that is kept.
void FeebackVC::dragDropViewFileList(const QStringList &paths)
{
    bool taken = false;
    for (const QString &path : paths) {
        // A refused file never replaces the picture already chosen.
        if (tooLarge(path)) {
            alert("失败", "图片大于3M");
            continue;
        }
        QImageReader reader(path);
        // The limit is in megabytes: decoding stops for images whose pixels would need more than
        // 256 MB.
        reader.setAllocationLimit(256);
        const QImage image = reader.read();
        if (image.isNull()) {
            alert("失败", "图片无法读取");
            continue;
        }
        // Only the path is kept; the file is read again at submit time and its size is checked
        // again there.
        m_imagePath = path;
        m_hasPicture = true;
        const QSize room = m_drapDropImageView->size() - QSize(8, 8);
        const qreal dpr = devicePixelRatioF();
        // Scaled to the view less an 8-pixel margin, at the screen's pixel ratio, so it stays
        // sharp on high-density screens.
        QPixmap shown = QPixmap::fromImage(image.scaled(room * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        shown.setDevicePixelRatio(dpr);
        m_drapDropImageView->setPixmap(shown);
        taken = true;
    }
    // Once a picture is taken, the hint texts stay hidden for the rest of the dialog.
    if (taken)
        for (QWidget *w : m_photoTexts)
            w->hide();
}

// Null until showLoading first runs.
LoadingIndicator *FeebackVC::indicator() const { return m_indicator.data(); }

void FeebackVC::showLoading()
{
    if (!m_indicator) {
        m_indicator = new LoadingIndicator(this);
        m_indicator->setObjectName(QStringLiteral("indicator"));
        // The 32-pixel indicator is centred: (width - 88)/2 + 28 equals width/2 - 16.
        m_indicator->setGeometry((width() - 88) / 2 + 28, (height() - 88) / 2 + 28, 32, 32);
    }
    m_indicator->show();
    m_indicator->raise();
    m_indicator->startAnimation();
}

void FeebackVC::disMissLoading()
{
    // Does nothing before the first showLoading.
    if (m_indicator) {
        m_indicator->stopAnimation();
        m_indicator->hide();
    }
}

void FeebackVC::failed()
{
    disMissLoading();
    // Lowered before the reload so Submit can be pressed again.
    m_submitting = false;
    reloadCommintBtn();
    alert("失败", "网络异常");
}

void FeebackVC::commintAction()
{
    // Checks the same conditions that enable the button, so a call that comes through some other
    // route cannot send twice or send an incomplete form.
    if (!isReady() || m_submitting || !CloudSettings::isConfigured())
        return;
    // The texts are taken now, so edits made during the upload do not change what is sent.
    const QString feedback = m_feebackInputTF->toPlainText();
    const QString nickName = m_nickNameInputTF->text();
    const QString contact = m_contactInputTF->text();
    m_submitting = true;
    reloadCommintBtn();
    showLoading();
    if (!m_hasPicture) {
        uploadFeebackWithFeedback(feedback, nickName, contact, QString());
        return;
    }
    // Checked again because the file may have changed since it was chosen.
    if (tooLarge(m_imagePath)) {
        disMissLoading();
        m_submitting = false;
        reloadCommintBtn();
        alert("失败", "图片大于3M");
        return;
    }
    QFile file(m_imagePath);
    if (!file.open(QIODevice::ReadOnly)) {
        disMissLoading();
        m_submitting = false;
        reloadCommintBtn();
        alert("失败", "图片无法读取");
        return;
    }
    // Reads no more than the size limit, even if the file has grown past it.
    const QByteArray bytes = file.read(DragDropImageView::kSizeLimit);
    // If the dialog is destroyed before the reply arrives, the callback sees a null pointer and
    // does nothing.
    QPointer<FeebackVC> self(this);
    FeebackNetWorkTool::shared().uploadTaskWithImage(
        bytes, QFileInfo(m_imagePath).suffix(),
        [self, feedback, nickName, contact](int, const QVariant &reply, const std::optional<GJError> &error) {
            if (!self)
                return;
            const QVariant data = CloudJson::data(reply);
            // The upload counts only when it reports success and its data is a string, which is
            // then sent as the picture reference.
            if (error || !CloudJson::isSuccess(reply) || data.metaType().id() != QMetaType::QString) {
                self->failed();
                return;
            }
            self->uploadFeebackWithFeedback(feedback, nickName, contact, data.toString());
        });
}

void FeebackVC::uploadFeebackWithFeedback(const QString &feedback, const QString &nickName, const QString &contact,
                                          const QString &photo)
{
    // "photo" is empty when no picture was chosen; deviceName is always "Mac".
    const QVariantMap fields{{QStringLiteral("deviceName"), QStringLiteral("Mac")},
                             {QStringLiteral("feedback"), feedback},
                             {QStringLiteral("nickname"), nickName},
                             {QStringLiteral("phone"), contact},
                             {QStringLiteral("versionName"), MenuHelper::getLocalversion()},
                             {QStringLiteral("photo"), photo}};
    QPointer<FeebackVC> self(this);
    FeebackNetWorkTool::shared().postWithJsonDict(fields, [self](int, const QVariant &reply,
                                                                 const std::optional<GJError> &error) {
        if (!self)
            return;
        if (error || !CloudJson::isSuccess(reply)) {
            self->failed();
            return;
        }
        // The user is told first; then the spinner stops, m_submitting clears so the dialog may
        // close, and accept ends it with the Accepted result.
        alert("提交成功", "提交成功");
        self->disMissLoading();
        self->m_submitting = false;
        self->accept();
    });
}
