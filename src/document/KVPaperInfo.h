#pragma once

#include <QString>
#include <optional>

// Paper description of a label stock: the blank strips left and right of
// the label on its backing paper (mm), the paper colour and picture, the
// shape and type names, the size texts shown in the label info bar, and
// whether printing is turned by 180 degrees. A plain shared record: the
// flow that fills it and the label refer to the same object. The label
// file keeps only the blanks and the colour.
class KVPaperInfo {
public:
    const std::optional<QString> &backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const std::optional<QString> &v) { m_backgroundColor = v; }
    double leftBlank() const { return m_leftBlank; }
    void setLeftBlank(double v) { m_leftBlank = v; }
    double rightBlank() const { return m_rightBlank; }
    void setRightBlank(double v) { m_rightBlank = v; }
    bool isRotate180() const { return m_isRotate180; }
    void setIsRotate180(bool v) { m_isRotate180 = v; }
    const std::optional<QString> &sizeUrl() const { return m_sizeUrl; }
    void setSizeUrl(const std::optional<QString> &v) { m_sizeUrl = v; }
    bool useBackgroundImage() const { return m_useBackgroundImage; }
    void setUseBackgroundImage(bool v) { m_useBackgroundImage = v; }
    const std::optional<QString> &shape() const { return m_shape; }
    void setShape(const std::optional<QString> &v) { m_shape = v; }
    const std::optional<QString> &typeName() const { return m_typeName; }
    void setTypeName(const std::optional<QString> &v) { m_typeName = v; }
    const std::optional<QString> &showDisplayMm() const { return m_showDisplayMm; }
    void setShowDisplayMm(const std::optional<QString> &v) { m_showDisplayMm = v; }
    const std::optional<QString> &showDisplayIn() const { return m_showDisplayIn; }
    void setShowDisplayIn(const std::optional<QString> &v) { m_showDisplayIn = v; }

private:
    std::optional<QString> m_backgroundColor;
    double m_leftBlank = 0;
    double m_rightBlank = 0;
    bool m_isRotate180 = false;
    std::optional<QString> m_sizeUrl;
    bool m_useBackgroundImage = false;
    std::optional<QString> m_shape;
    std::optional<QString> m_typeName;
    std::optional<QString> m_showDisplayMm;
    std::optional<QString> m_showDisplayIn;
};
