#include "render/BandText.h"

#include "render/raster/LLOpenCVWrapper.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

struct BandText::Pass::State {
    QImage &band;
    QRect kept;
    QImage &strip;
    // The element clips in force, as set on the band painter.
    struct ClipCall {
        QTransform transform;
        QRectF rect;
    };
    std::vector<ClipCall> clips;
    // On the strip, begun at the first text of the pass.
    std::optional<QPainter> painter;
    State *outer = nullptr;
};

namespace {

thread_local BandText::Pass::State *t_pass = nullptr;

bool samePixel(const QImage &band, const QImage &strip, const QPoint &origin, int x, int y)
{
    const QRgb p = reinterpret_cast<const QRgb *>(strip.constScanLine(y - origin.y()))[x - origin.x()];
    return (p & 0xFFFFFFu) == uint32_t(band.constScanLine(y)[x]) * 0x010101u;
}

// Whether the text drew on a side of the outer ring of `r` (strip pixels
// at `r` translated to the strip's origin) that is not in `open`: the sides
// where a clip cut `r` short are left out, nothing is drawn past them.
bool ringTouched(const QImage &band, const QImage &strip, const QRect &r, const QRect &open)
{
    const QPoint o = r.topLeft();
    const auto row = [&](int y) {
        for (int x = r.left(); x <= r.right(); ++x)
            if (!samePixel(band, strip, o, x, y))
                return true;
        return false;
    };
    const auto column = [&](int x) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (!samePixel(band, strip, o, x, y))
                return true;
        return false;
    };
    return (r.top() == open.top() && row(r.top())) || (r.bottom() == open.bottom() && row(r.bottom()))
           || (r.left() == open.left() && column(r.left())) || (r.right() == open.right() && column(r.right()));
}

} // namespace

BandText::Pass::Pass(QImage &band, const QRect &kept, QImage &strip)
    : m_state(new State{band, kept & band.rect(), strip, {}, std::nullopt, t_pass})
{
    t_pass = m_state;
}

BandText::Pass::~Pass()
{
    t_pass = m_state->outer;
    delete m_state;
}

BandText::Clip::Clip(const QPainter &painter, const QRectF &logical)
{
    Pass::State *pass = t_pass;
    if (!pass || painter.device() != &pass->band)
        return;
    m_set = true;
    pass->clips.push_back({painter.worldTransform(), logical});
}

BandText::Clip::~Clip()
{
    if (m_set && t_pass && !t_pass->clips.empty())
        t_pass->clips.pop_back();
}

void BandText::draw(QPainter &painter, const QRectF &inkBounds, const std::function<void(QPainter &)> &draw)
{
    Pass::State *pass = t_pass;
    const QTransform t = painter.worldTransform();
    if (!pass || pass->clips.empty() || painter.device() != &pass->band || t.type() > QTransform::TxScale
        || !inkBounds.isValid()) {
        draw(painter);
        return;
    }
    // Glyphs reach a little past their line (slants, overhangs, accents);
    // ink that reaches the strip's edge after all is caught below. Nothing
    // is drawn past the clips: the strip stops there.
    const QRectF device = t.mapRect(inkBounds);
    const double side = 0.25 * device.height() + 2;
    const double above = 0.2 * device.height() + 2;
    const QRect open = device.adjusted(-side, -above, side, above).toAlignedRect();
    QRect r = open & pass->kept;
    for (const auto &clip : pass->clips) {
        if (clip.transform.type() > QTransform::TxScale) {
            draw(painter);
            return;
        }
        r &= clip.transform.mapRect(clip.rect).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    if (r.isEmpty()) {
        draw(painter);
        return;
    }
    QImage &strip = pass->strip;
    if (strip.width() < r.width() || strip.height() < r.height()) {
        pass->painter.reset();
        strip = QImage(std::max({strip.width(), r.width(), pass->band.width()}),
                       std::max({strip.height(), r.height(), 128}), QImage::Format_RGB32);
        if (strip.isNull()) {
            draw(painter);
            return;
        }
    }
    // Fonts sized in points come out alike on both.
    strip.setDotsPerMeterX(pass->band.dotsPerMeterX());
    strip.setDotsPerMeterY(pass->band.dotsPerMeterY());
    for (int y = 0; y < r.height(); ++y)
        LLOpenCVWrapper::grayRowToRgb32(pass->band.constScanLine(r.top() + y) + r.left(), r.width(),
                                        reinterpret_cast<QRgb *>(strip.scanLine(y)));
    if (!pass->painter)
        pass->painter.emplace(&strip);
    QPainter &p = *pass->painter;
    const QTransform toStrip = QTransform::fromTranslate(-r.left(), -r.top());
    p.save();
    // The band painter's clip, by the same calls, moved to the strip.
    p.setClipRect(pass->kept.translated(-r.topLeft()));
    for (const auto &clip : pass->clips) {
        p.setWorldTransform(clip.transform * toStrip);
        p.setClipRect(clip.rect, Qt::IntersectClip);
    }
    p.setWorldTransform(t * toStrip);
    p.setRenderHints(p.renderHints(), false);
    p.setRenderHints(painter.renderHints(), true);
    p.setPen(painter.pen());
    p.setBrush(painter.brush());
    p.setFont(painter.font());
    p.setOpacity(painter.opacity());
    p.setCompositionMode(painter.compositionMode());
    p.setBackground(painter.background());
    p.setBackgroundMode(painter.backgroundMode());
    p.setLayoutDirection(painter.layoutDirection());
    draw(p);
    p.restore();
    if (ringTouched(pass->band, strip, r, open)) {
        // The band is as it was: the text goes there the usual way.
        draw(painter);
        return;
    }
    for (int y = 0; y < r.height(); ++y)
        LLOpenCVWrapper::rgb32RowToGray(reinterpret_cast<const QRgb *>(strip.constScanLine(y)), r.width(),
                                        pass->band.scanLine(r.top() + y) + r.left());
}
