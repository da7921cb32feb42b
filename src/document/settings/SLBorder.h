#pragma once
#include "document/WdObject.h"
#include "materials/LogoModel.h"

#include <memory>
#include <optional>

// The border picker's settings for new decorative borders.
class SLBorder : public WdObject {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<LogoModel> logoModel READ logoModel WRITE setLogoModel)
    Q_PROPERTY(double scale READ scale WRITE setScale)
    Q_PROPERTY(bool isAttachLabelEdge READ isAttachLabelEdge WRITE setIsAttachLabelEdge)
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)
public:
    // Every property empty.
    SLBorder();
    ~SLBorder() override;

    // The picture item of the border library chosen last (empty until one is chosen).
    const std::shared_ptr<LogoModel> &logoModel() const { return m_logoModel; }
    void setLogoModel(const std::shared_ptr<LogoModel> &v);
    double scale() const { return m_scale; }
    void setScale(double v);
    bool isAttachLabelEdge() const { return m_isAttachLabelEdge; }
    void setIsAttachLabelEdge(bool v);
    // Degrees.
    int orientation() const { return m_orientation; }
    void setOrientation(int v);

private:
    std::shared_ptr<LogoModel> m_logoModel;
    double m_scale = 0;
    bool m_isAttachLabelEdge = false;
    int m_orientation = 0;
};
