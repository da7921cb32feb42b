/*
 * Builds one video cell from child widgets at fixed positions: a cover that paints the loaded
 * image or an SVG placeholder, a dimming mask and a play-state picture, and a centred title. The
 * mask and picture stay hidden until highlighted. setList swaps the record, clears the cover and
 * starts an asynchronous image load. That result is dropped if the cell has since been given
 * another record. Hover and the record's isSelected flag both drive showHighlight, which also
 * makes paintEvent draw a frame around the cover. A second view paints a centred hint text with a
 * picture above it.
 */
#include "cloud/widgets/VideoListCell.h"

#include "util/DzLanguage.h"
#include "cloud/ImageLoader.h"
#include "cloud/widgets/CloudViewTheme.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {
// Our own artwork, drawn sharp at the screen's pixel ratio.
QPixmap artwork(const QString &name, QSize size, qreal ratio)
{
    // The pixmap is sized in device pixels (36×36 at ratio 2 gives 72×72) and then tagged with the
    // ratio, so it lays out at the logical size but renders sharply.
    QPixmap pixmap(size * ratio);
    // Keeps whatever the SVG leaves unpainted see-through.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(name));
    QPainter p(&pixmap);
    renderer.render(&p);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Paints the cover picture (or the placeholder) stretched to fill.
class CoverView : public QWidget {
public:
    // Keeps a pointer to the cell's m_coverImage, not a copy, so the cell only has to assign the
    // image and call update to change what is drawn.
    CoverView(QWidget *parent, const QImage *image) : QWidget(parent), m_image(image) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(rect(), CloudViewTheme::coverBackground());
        // A null image, as after setList clears it or before a load returns, shows the placeholder
        // artwork instead.
        if (!m_image->isNull())
            p.drawImage(rect(), *m_image);
        else
            p.drawPixmap(rect(), artwork(QStringLiteral("video_p"), size(), devicePixelRatioF()));
    }

private:
    const QImage *m_image;
};

class MaskView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), CloudViewTheme::dimMask()); }
};
} // namespace

VideoListCell::VideoListCell(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoListCell"));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setUpView();
}

void VideoListCell::setUpView()
{
    // Mask and cover share one rect, and the mask is created later, so it stacks above the cover.
    // The 36-wide play picture is centred across the cover: 12 + (210 − 36) / 2 = 99.
    m_cover = new CoverView(this, &m_coverImage);
    m_cover->setObjectName(QStringLiteral("videoCover"));
    m_cover->setGeometry(12, 12, 210, 120);
    m_mask = new MaskView(this);
    m_mask->setObjectName(QStringLiteral("videoMask"));
    m_mask->setGeometry(12, 12, 210, 120);
    m_mask->hide();
    m_playState = new QLabel(this);
    m_playState->setObjectName(QStringLiteral("videoPlayState"));
    m_playState->setGeometry(99, 57, 36, 36);
    m_playState->hide();
    m_title = new QLabel(DzLanguage::stringForKey(QStringLiteral("视频名称")), this);
    m_title->setObjectName(QStringLiteral("videoTitle"));
    m_title->setGeometry(12, 141, 210, 18);
    m_title->setAlignment(Qt::AlignCenter);
    QPalette pal = m_title->palette();
    pal.setColor(QPalette::WindowText, CloudViewTheme::titleText());
    m_title->setPalette(pal);
}

QString VideoListCell::playStateImageName(qint64 playStatusType)
{
    // 1 and 0 each have their own picture; every other value, negatives included, gets the third
    // name.
    if (playStatusType == 1)
        return QStringLiteral("暂停");
    if (playStatusType == 0)
        return QStringLiteral("播放");
    return QStringLiteral("重新播放-大");
}

void VideoListCell::setList(std::shared_ptr<VidoList> list)
{
    m_list = std::move(list);
    m_title->setText(m_list && m_list->operateVideoName ? *m_list->operateVideoName : QString());
    // Clearing first shows the placeholder until the new load returns, so the previous record's
    // cover never lingers.
    m_coverImage = QImage();
    if (m_list && m_list->operateVideoPhoto) {
        // A weak pointer lets the callback compare identity without keeping a replaced record
        // alive.
        const std::weak_ptr<VidoList> shown = m_list;
        ImageLoader::shared().loadImage(*m_list->operateVideoPhoto, this, [this, shown](const QImage &image) {
            if (shown.lock() != m_list)
                return; // the cell shows another record by now
            m_coverImage = image;
            m_cover->update();
        });
    }
    // A null record is drawn with play state 0.
    m_playState->setPixmap(artwork(playStateImageName(m_list ? m_list->playStatusType : 0), {36, 36},
                                   devicePixelRatioF()));
    m_cover->update();
    // Resets the highlight to the new record's selection, even while the pointer is over the cell.
    reloadSelected();
}

void VideoListCell::showHighlight(bool on)
{
    m_highlight = on;
    m_mask->setVisible(on);
    m_playState->setVisible(on);
    update();
}

void VideoListCell::reloadSelected() { showHighlight(m_list && m_list->isSelected); }

void VideoListCell::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    showHighlight(true);
}

void VideoListCell::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // A selected record stays highlighted after the pointer leaves.
    showHighlight(m_list && m_list->isSelected);
}

void VideoListCell::paintEvent(QPaintEvent *)
{
    // Only a highlighted cell draws anything itself; the children paint everything else.
    if (!m_highlight)
        return;
    // The one-point frame around the cover.
    QPainter p(this);
    p.setPen(QPen(CloudViewTheme::selectedBorder(), 1));
    const QRect cover = m_cover->geometry();
    // For a cover at (12,12,210,120) this outlines (11,11,211,121); with a one-pixel pen that
    // frame lies just outside the cover on every side.
    p.drawRect(cover.adjusted(-1, -1, 0, 0));
}

TemplateNoVideoDataView::TemplateNoVideoDataView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TemplateNoVideoDataView"));
}

void TemplateNoVideoDataView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont font = p.font();
    font.setPointSizeF(10.5);
    p.setFont(font);
    const QString text = DzLanguage::stringForKey(QStringLiteral("暂无数据"));
    const QFontMetricsF metrics(font);
    const QSizeF textSize(metrics.horizontalAdvance(text), metrics.height());
    // Centres the text box; for example, 100-wide text in a 300-wide view starts at x = 100.
    const QRectF textRect(QPointF((width() - textSize.width()) / 2, (height() - textSize.height()) / 2), textSize);
    p.setPen(CloudViewTheme::hintText());
    p.drawText(textRect, Qt::AlignCenter, text);
    // The 60×39 picture is centred on the text horizontally, with its bottom 9 units above the
    // text's top.
    const QRectF picture(textRect.center().x() - 30, textRect.top() - 9 - 39, 60, 39);
    p.drawPixmap(picture.topLeft(), artwork(QStringLiteral("暂无模板"), {60, 39}, devicePixelRatioF()));
}
