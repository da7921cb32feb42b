#pragma once

#include <QString>
#include <optional>

// Paper description of a label size: the blank margins left and right of
// the label on its backing paper (mm) and the paper colour.
class KVPaperInfo {
public:
    double leftBlank() const { return m_leftBlank; }
    void setLeftBlank(double v) { m_leftBlank = v; }
    double rightBlank() const { return m_rightBlank; }
    void setRightBlank(double v) { m_rightBlank = v; }
    const std::optional<QString> &backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const std::optional<QString> &v) { m_backgroundColor = v; }

private:
    double m_leftBlank = 0;
    double m_rightBlank = 0;
    std::optional<QString> m_backgroundColor;
};
