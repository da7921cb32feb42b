/*
 * Builds the image panel's first row: a Browse button, a capture button with a small option box
 * holding a more-menu beside it, and a caption above an effect drop-down. Each user action goes
 * out through a block set by the owner: Browse with no argument, capture with the hide-window flag
 * chosen in the more-menu, and the effect as 0 or 1, judged by the chosen entry's title.
 * setupObjPropertyWithEditLabel works the other way, showing the last selected picture's stored
 * effect in the list. The controls are stacked at kInset gaps and each is kLine tall.
 */
#include "panels/ImageBrowseCell.h"

#include "elements/WdImage.h"
#include "label/WdLabel.h"
#include "panels/PanelRowPieces.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/WdMoreMenuView.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/WdButton.h"
#include "ui/WdHorverView.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QLabel>

namespace {
constexpr int kInset = 12;
constexpr int kWide = 210;
constexpr int kCaptureWidth = 180;
// Height of every control here; the option box is a kLine square.
constexpr int kLine = 24;

// Menu titles are compared against these same lookups later, so a title and its comparison must
// use the same key.
QString imageBrowseCellText(const char *key)
{
    return DzLanguage::stringForKey(QString::fromUtf8(key));
}
} // namespace

ImageBrowseCell::ImageBrowseCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageBrowseCell"));
    // Every button gets 12-point type and a usage tag.
    const auto makeButton = [this](const QString &title, const QString &name, const QRect &frame, int tag) {
        auto *button = new WdButton(title, this);
        button->setObjectName(name);
        button->setGeometry(frame);
        QFont f = button->font();
        f.setPointSizeF(12);
        button->setFont(f);
        UsageTag::attach(button, tag);
        return button;
    };
    m_browseButton = makeButton(imageBrowseCellText("浏览"), QStringLiteral("imageBrowse"), QRect(kInset, kInset, kWide, kLine),
                                kBrowseTag);
    connect(m_browseButton, &QPushButton::clicked, this, [this] { browseAction(); });
    // 12 + 24 + 12 = 48: the capture row sits one gap below the Browse row.
    const int captureY = kInset + kLine + kInset;
    m_captureBtn = makeButton(QString(), QStringLiteral("imageCapture"),
                              QRect(kInset, captureY, kCaptureWidth, kLine), kCaptureTag);
    // Goes through setCaptureTitle so that a long translation is cut and given a tooltip.
    setCaptureTitle(imageBrowseCellText("屏幕抓取"));
    connect(m_captureBtn, &QPushButton::clicked, this, [this] { captureAction(); });

    m_optionBox = new WdHorverView(this);
    m_optionBox->setObjectName(QStringLiteral("imageCaptureOption"));
    m_optionBox->setType(2);
    m_optionBox->layer().background = Theme::Primary.color();
    m_optionBox->layer().cornerRadius = 2;
    // x = 12 + 180 + 6 = 198, just right of the capture button and on the same row.
    m_optionBox->setGeometry(kInset + kCaptureWidth + 6, captureY, kLine, kLine);
    m_moreMenuView = new WdMoreMenuView(m_optionBox);
    m_moreMenuView->setGeometry(0, 0, kLine, kLine);
    m_moreMenuView->setSelectedCallBack([this](const std::shared_ptr<SizeModel> &e) { captureOptionChosen(e); });

    m_effectCaption = PanelRowPieces::caption(imageBrowseCellText("图片效果"), 12, Theme::Text.color(), this);
    m_effectCaption->setObjectName(QStringLiteral("imageEffectCaption"));
    m_effectCaption->adjustSize();
    // 48 + 24 + 12 = 84 for the caption; the list goes one gap below the caption's fitted height.
    const int captionY = captureY + kLine + kInset;
    m_effectCaption->move(kInset, captionY);

    QList<SLDownMenuView::Entry> effects;
    for (const char *key : {"正常", "灰度"}) {
        auto entry = std::make_shared<SizeModel>();
        entry->setTitleStr(imageBrowseCellText(key));
        effects << entry;
    }
    // Marks the first entry, which matches the default title passed to the list below.
    effects.first()->setIsSelected(true);
    m_imageEffectMenuView = new SLDownMenuView(effects, imageBrowseCellText("正常"), false, this);
    m_imageEffectMenuView->setObjectName(QStringLiteral("imageEffectMenu"));
    m_imageEffectMenuView->setGeometry(kInset, captionY + m_effectCaption->height() + kInset, kWide, kLine);
    m_imageEffectMenuView->setSelectedCallBack([this](const SLDownMenuView::Entry &e) {
        // A null entry, or any title other than the translated grey entry, gives 0.
        const int effect = e && e->titleStr() == imageBrowseCellText("灰度") ? 1 : 0;
        if (m_imageEffectCallBack)
            m_imageEffectCallBack(effect);
    });
}

ImageBrowseCell::~ImageBrowseCell() = default;

void ImageBrowseCell::setCaptureTitle(const QString &title)
{
    // A long translation keeps its whole text as the tip.
    const QFontMetrics fm(m_captureBtn->font());
    // Cut to 180 - 8 = 172 pixels, so the text keeps a margin inside the button.
    const QString shown = fm.elidedText(title, Qt::ElideRight, kCaptureWidth - 8);
    m_captureBtn->setText(shown);
    // The tooltip appears only when the text was cut; otherwise an empty tip clears any earlier
    // one.
    m_captureBtn->setToolTip(shown == title ? QString() : title);
}

void ImageBrowseCell::browseAction()
{
    if (m_browseCallBack)
        m_browseCallBack();
}

void ImageBrowseCell::captureAction()
{
    if (m_captureCallBack)
        m_captureCallBack(m_isHideWindowCapture);
}

void ImageBrowseCell::captureOptionChosen(const std::shared_ptr<SizeModel> &entry)
{
    const QString hide = imageBrowseCellText("隐藏当前屏幕截图");
    // A null entry or any other option turns hiding off again.
    m_isHideWindowCapture = entry && entry->titleStr() == hide;
    // The capture button's title follows the option, so the chosen mode stays visible.
    setCaptureTitle(m_isHideWindowCapture ? hide : imageBrowseCellText("屏幕抓取"));
}

void ImageBrowseCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return;
    // Only the last selected child counts; a non-image returns without touching the list.
    auto *image = qobject_cast<WdImage *>(label->selectedChildren().last().get());
    if (!image)
        return;
    const QVariant effect = image->property("imageEffect");
    // A missing property converts to 0 and shows the normal effect; values other than 0 and 1
    // leave the list unchanged.
    if (effect.toLongLong() == 1)
        m_imageEffectMenuView->setDefaulttitle(imageBrowseCellText("灰度"));
    else if (effect.toLongLong() == 0)
        m_imageEffectMenuView->setDefaulttitle(imageBrowseCellText("正常"));
}
