/*
 * Draws a row of four clickable direction pictures and keeps one of them marked. Each segment is a
 * button that paints its named picture centred, with a frame while it has focus. A click runs the
 * select block first and then renames every picture; selectedIndex only renames them.
 */
#include "panels/widgets/KVDirectionSegmentView.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QPainter>

KVDirectionImageView::KVDirectionImageView(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void KVDirectionImageView::setImageName(const QString &name)
{
    m_imageName = name;
    update();
}

void KVDirectionImageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is a 24×24 square centred in the segment; in a 53×24 segment it starts at x
    // 14.5, y 0.
    UiImage::draw(p, QRectF(width() / 2.0 - 12, height() / 2.0 - 12, 24, 24), m_imageName);
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

KVDirectionSegmentView::KVDirectionSegmentView(QWidget *parent)
    : SLBaseView(parent)
{
    for (int i = 0; i < 4; ++i) {
        auto *image = new KVDirectionImageView(this);
        // Segments are 53 wide on a 54 step, which leaves a 1-point gap; segment 3 spans 162 to
        // 215, matching the 215 width of sizeHint.
        image->setGeometry(i * 54, 0, 53, 24);
        image->setAccessibleName(QStringLiteral("%1°").arg(i * 90));
        connect(image, &QAbstractButton::clicked, this, [this, i] { clickBtn(i); });
        m_imageVArr.append(image);
    }
    setMinimumSize(sizeHint());
    reloadImageVWith(0);
}

void KVDirectionSegmentView::selectedIndex(int index)
{
    reloadImageVWith(index);
}

void KVDirectionSegmentView::clickBtn(int tag)
{
    if (m_selectCallBack)
        m_selectCallBack(tag);
    reloadImageVWith(tag);
}

void KVDirectionSegmentView::reloadImageVWith(int index)
{
    for (int i = 0; i < m_imageVArr.size(); ++i) {
        // Only the segment equal to index gets the first state word. An index outside 0–3 leaves
        // all four unselected.
        const QString state = i == index ? QStringLiteral("选中") : QStringLiteral("未选中");
        m_imageVArr[i]->setImageName(QStringLiteral("内容方向-%1-%2").arg(i * 90).arg(state));
    }
}
