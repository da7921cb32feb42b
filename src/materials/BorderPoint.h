#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

// One cut rectangle of a border artwork: where in the picture one of the
// eight frame pieces is taken from. The cut values are decimal texts in
// picture units, kept as written so they travel through files unchanged.
class BorderPoint {
public:
    const std::optional<QString> &cutPointX() const { return m_cutPointX; }
    void setCutPointX(const std::optional<QString> &v) { m_cutPointX = v; }
    const std::optional<QString> &cutPointY() const { return m_cutPointY; }
    void setCutPointY(const std::optional<QString> &v) { m_cutPointY = v; }
    const std::optional<QString> &cutPointW() const { return m_cutPointW; }
    void setCutPointW(const std::optional<QString> &v) { m_cutPointW = v; }
    const std::optional<QString> &cutPointH() const { return m_cutPointH; }
    void setCutPointH(const std::optional<QString> &v) { m_cutPointH = v; }
    // Which piece of the frame it cuts, 0 to 7.
    qint64 location() const { return m_location; }
    void setLocation(qint64 v) { m_location = v; }

private:
    std::optional<QString> m_cutPointX;
    std::optional<QString> m_cutPointY;
    std::optional<QString> m_cutPointW;
    std::optional<QString> m_cutPointH;
    qint64 m_location = 0;
};

using BorderPointPtr = std::shared_ptr<BorderPoint>;
