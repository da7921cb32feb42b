/*
 * SLGuideVC is a white guide card with a title, wrapping text, a close button, page dots and
 * previous/next arrows. The arrows are pictures that ignore the mouse; invisible buttons laid over
 * them take the clicks and the keyboard. setTipsType throws away the dots, builds one per
 * stepCount() and returns to step 0. setCurrentIndex recolours the dots, swaps the next arrow for
 * Done on the last step and lays the card out again. Arrow clicks move the step and report it
 * through m_selectIndexCallBack; close and Done both go through m_closeCallBack.
 */
#include "prefs/SLGuideVC.h"

#include "ui/ImageButton.h"
#include "ui/SLImageView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

namespace {

const QColor kTextColor(0x32, 0x32, 0x3A);

// The colour is set both in the palette and in a style sheet, with a transparent background so the
// card's white shows through. Pixel sizes are rounded: 13.5 becomes 14.
QLabel *cardLabel(QWidget *parent, const char *name, double pixels)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont f = label->font();
    f.setPixelSize(qRound(pixels));
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kTextColor);
    label->setPalette(p);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kTextColor.name()));
    return label;
}

// A button nobody sees over an arrow picture: the picture shows the state,
// the button takes the click and the keyboard.
QPushButton *arrowButton(QWidget *parent, const char *name, const QString &tipKey)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    b->setToolTip(DzLanguage::stringForKey(tipKey));
    b->setAccessibleName(b->toolTip());
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

SLGuideDot::SLGuideDot(QWidget *parent)
    : QWidget(parent)
    , m_color(SLGuideVC::kDotColor)
{
    // Dots let clicks pass through to whatever lies under them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SLGuideDot::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void SLGuideDot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    // The ellipse fills the dot's own rect, so the 6 × 6 geometry gives a circle.
    p.drawEllipse(QRectF(rect()));
}

SLGuideVC::SLGuideVC(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(cardLabel(this, "titleLabel", 13.5))
    , m_contentLabel(cardLabel(this, "contentLabel", 12))
    , m_closeBtn(new ImageButton(this))
    , m_leftArrow(new SLImageView(this))
    , m_rightArrow(new SLImageView(this))
    , m_preButton(arrowButton(this, "preButton", QStringLiteral("上一步")))
    , m_nextButton(arrowButton(this, "nextButton", QStringLiteral("下一步")))
    , m_doneButton(new QPushButton(DzLanguage::stringForKey(QStringLiteral("完成")), this))
{
    setObjectName(QStringLiteral("SLGuideVC"));
    m_titleLabel->setText(DzLanguage::stringForKey(QStringLiteral("对齐到标签")));
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setImageName(QStringLiteral("弹窗关闭"));
    m_closeBtn->setToolTip(DzLanguage::stringForKey(QStringLiteral("关闭")));
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    connect(m_closeBtn, &SLImageView::clicked, this, &SLGuideVC::clickClose);
    m_leftArrow->setObjectName(QStringLiteral("leftArrowImageV"));
    m_leftArrow->setImageName(QStringLiteral("左箭头-20"));
    m_rightArrow->setObjectName(QStringLiteral("rightArrowImageV"));
    m_rightArrow->setImageName(QStringLiteral("右箭头-20"));
    // Clicks fall through the pictures to the buttons laid over them.
    for (SLImageView *arrow : {m_leftArrow, m_rightArrow})
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_preButton, &QPushButton::clicked, this, &SLGuideVC::clickPre);
    connect(m_nextButton, &QPushButton::clicked, this, &SLGuideVC::clickNext);
    m_doneButton->setObjectName(QStringLiteral("doneButton"));
    m_doneButton->setCursor(Qt::PointingHandCursor);
    // With auto-default off, Done does not become the default button of an enclosing dialog just
    // because it gets focus.
    m_doneButton->setAutoDefault(false);
    QFont df = m_doneButton->font();
    df.setPixelSize(12);
    m_doneButton->setFont(df);
    m_doneButton->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: "
                                               "9px; padding: 0px 9px; } QPushButton:hover { background: %2; }")
                                    .arg(Theme::Primary.name(), Theme::PrimaryHover.name()));
    // Done stays hidden until setCurrentIndex reaches the last step.
    m_doneButton->hide();
    connect(m_doneButton, &QPushButton::clicked, this, &SLGuideVC::clickClose);
    resize(kWidth, 120);
    // This builds the dots and selects step 0 before the card is first shown.
    setTipsType(0);
}

void SLGuideVC::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
}

void SLGuideVC::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCard();
}

void SLGuideVC::layoutCard()
{
    const int w = width(), h = height();
    // The title sits 12 from the left and 11 from the top (qRound(11.25)). Its width leaves 30
    // pixels on the right for the close button.
    m_titleLabel->setGeometry(12, qRound(11.25), w - 12 - 30, m_titleLabel->sizeHint().height());
    // bottom() is top + height − 1, so adding 1 reaches the title's lower edge, and 6 more leaves
    // a gap.
    const int textTop = m_titleLabel->geometry().bottom() + 1 + 6;
    // The text wraps inside the card; the arrows' row stays free under it.
    m_contentLabel->setGeometry(qRound(11.25), textTop, qRound(kTextWidth), std::max(0, h - textTop - 30));
    m_closeBtn->setGeometry(w - 9 - 15, qRound(10.5), 15, 15);
    // For a height of 120: 120 − 10.5 − 15 = 94.5, which qRound makes 95.
    const int arrowTop = qRound(h - 10.5 - 15);
    m_rightArrow->setGeometry(w - 9 - 15, arrowTop, 15, 15);
    // The width is the text advance plus 18 for 9 pixels of padding on each side. Centring the
    // 18-high button on the 15-high arrow row gives (15 − 18) / 2 = −1 in integer division.
    const QSize done(m_doneButton->fontMetrics().horizontalAdvance(m_doneButton->text()) + 18, 18);
    m_doneButton->setGeometry(w - 9 - done.width(), arrowTop + (15 - done.height()) / 2, done.width(), done.height());
    // On the last step the left arrow stands beside Done.
    const int rightEdge = m_doneButton->isVisibleTo(this) ? m_doneButton->x() : m_rightArrow->x();
    m_leftArrow->setGeometry(rightEdge - 18 - 15, arrowTop, 15, 15);
    // Hit areas are qCeil(16.5) = 17 pixels square, slightly larger than the 15-pixel pictures.
    // For height 120, hitTop is qRound(93) = 93.
    const int hitTop = qRound(h - 10.5 - 16.5);
    m_nextButton->setGeometry(qRound(w - 9 - 16.5), hitTop, qCeil(16.5), qCeil(16.5));
    m_preButton->setGeometry(m_leftArrow->x() - 1, hitTop, qCeil(16.5), qCeil(16.5));
    // Raising both buttons keeps them above the other children, including any created after them
    // such as the dot holder.
    m_preButton->raise();
    m_nextButton->raise();
    if (m_dotHolder)
        m_dotHolder->setGeometry(12, h - 15 - 12, 99, 12);
}

// The holder is made once and reused. Dots are only appended here, so setTipsType has to clear the
// old ones first.
void SLGuideVC::setUpPageControllWithCount(int count)
{
    if (!m_dotHolder) {
        m_dotHolder = new QWidget(this);
        m_dotHolder->setObjectName(QStringLiteral("pageControlView"));
        m_dotHolder->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int i = 0; i < count; ++i) {
        auto *dot = new SLGuideDot(m_dotHolder);
        dot->setObjectName(QStringLiteral("pageDot%1").arg(i));
        // Dot i sits at qRound(16.5 × i): 0, 17, 33, 50 … The y value qRound(4.5) gives 5.
        dot->setGeometry(qRound(16.5 * i), qRound(4.5), 6, 6);
        dot->show();
        m_pageControls << dot;
    }
    // Laying out again places the holder, which may have just been created.
    layoutCard();
}

void SLGuideVC::setTipsType(int type)
{
    m_tipsType = type;
    for (SLGuideDot *dot : std::as_const(m_pageControls)) {
        dot->hide();
        // Hiding takes effect at once while deletion waits for the event loop. Because the list is
        // cleared next, setCurrentIndex never touches these dots.
        dot->deleteLater();
    }
    m_pageControls.clear();
    setUpPageControllWithCount(stepCount());
    setCurrentIndex(0);
}

void SLGuideVC::setCurrentIndex(int index)
{
    m_currentIndex = index;
    for (int i = 0; i < m_pageControls.size(); ++i)
        m_pageControls[i]->setColor(i == index ? kCurrentDotColor : kDotColor);
    // With one step, index 0 is both first and last: the left arrow is dimmed, Previous is
    // disabled and Done is shown. The >= also treats any index past the end as last.
    const bool last = index >= stepCount() - 1;
    const bool first = index <= 0;
    // On the first step the left arrow is dimmed rather than hidden.
    m_leftArrow->setAlphaValue(first ? 0.5 : 1.0);
    // The last step ends with Done where the next arrow was; an arrow that
    // can do nothing cannot be pressed either.
    const bool nextHadFocus = m_nextButton->hasFocus();
    m_rightArrow->setVisible(!last);
    m_nextButton->setVisible(!last);
    m_doneButton->setVisible(last);
    m_preButton->setEnabled(!first);
    if (last && nextHadFocus)
        m_doneButton->setFocus();
    // Done's visibility decides where the left arrow goes, so layout has to follow the change.
    layoutCard();
}

void SLGuideVC::setTitle(const QString &title, const QString &content)
{
    m_titleLabel->setText(title);
    m_contentLabel->setText(content);
}

void SLGuideVC::clickNext()
{
    // The guard keeps the index in range, and the callback fires only after a real move.
    if (m_currentIndex >= stepCount() - 1)
        return;
    setCurrentIndex(m_currentIndex + 1);
    if (m_selectIndexCallBack)
        m_selectIndexCallBack(m_currentIndex);
}

void SLGuideVC::clickPre()
{
    if (m_currentIndex <= 0)
        return;
    setCurrentIndex(m_currentIndex - 1);
    if (m_selectIndexCallBack)
        m_selectIndexCallBack(m_currentIndex);
}

void SLGuideVC::clickClose()
{
    // Both the close button and Done end here, and the callback receives the close button
    // whichever one was clicked.
    if (m_closeCallBack)
        m_closeCallBack(m_closeBtn);
}
