#pragma once

#include <QString>
#include <optional>

// Paper description of a label size: the blank margins left and right of
// the label on its backing paper (mm), the paper colour, and the picture of
// the label stock shown behind the label.
class KVPaperInfo {
public:
    double leftBlank() const { return m_leftBlank; }
    void setLeftBlank(double v) { m_leftBlank = v; }
    double rightBlank() const { return m_rightBlank; }
    void setRightBlank(double v) { m_rightBlank = v; }
    const std::optional<QString> &backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const std::optional<QString> &v) { m_backgroundColor = v; }
    const std::optional<QString> &sizeUrl() const { return m_sizeUrl; }
    void setSizeUrl(const std::optional<QString> &v) { m_sizeUrl = v; }
    bool useBackgroundImage() const { return m_useBackgroundImage; }
    void setUseBackgroundImage(bool v) { m_useBackgroundImage = v; }

private:
    double m_leftBlank = 0;
    double m_rightBlank = 0;
    std::optional<QString> m_backgroundColor;
    std::optional<QString> m_sizeUrl;
    bool m_useBackgroundImage = false;
};
