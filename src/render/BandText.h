#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

// Text onto the 8-bit gray band of a raster pass at the cost of a 32-bit
// page. Qt blends glyphs onto gray pixels through its generic path, about
// twice as slow as onto 32-bit ones. Each piece of text is drawn instead
// into a small 32-bit strip holding a copy of the band pixels it can reach,
// and those pixels go back as the gray the threshold reads: the same dots as
// the text drawn on a 32-bit page.
//
// The strip's painter is given the band painter's clip by the same calls:
// the pass's rows and every element clip said by a Clip scope. Text drawn
// where its element said no clip, with a turned painter, or reaching the
// strip's edge after all, is drawn on the band itself.
namespace BandText {

// The calling thread's raster pass onto `band`, whose painter keeps the
// pixels of `kept`; `strip` is the pass's 32-bit strip, which its owner
// keeps from pass to pass.
class Pass {
public:
    Pass(QImage &band, const QRect &kept, QImage &strip);
    ~Pass();
    Pass(const Pass &) = delete;
    Pass &operator=(const Pass &) = delete;

    struct State;

private:
    State *m_state;
};

// While it lasts, the painter's clip is (also) `logical`, in the painter's
// coordinates as they are now: text inside a clip scope may take the strip.
class Clip {
public:
    Clip(const QPainter &painter, const QRectF &logical);
    ~Clip();
    Clip(const Clip &) = delete;
    Clip &operator=(const Clip &) = delete;

private:
    bool m_set = false;
};

// Draws text with `draw`, whose glyphs lie about `inkBounds` (the painter's
// coordinates, no margin added): through the strip inside a pass and a
// clip, else with `painter` itself.
void draw(QPainter &painter, const QRectF &inkBounds, const std::function<void(QPainter &)> &draw);

} // namespace BandText
