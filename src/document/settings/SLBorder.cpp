/*
 * Builds border settings with every member at its default and gives each property a setter that
 * stores through setAndNotify by name.
 */
#include "document/settings/SLBorder.h"

SLBorder::SLBorder()
{
}

SLBorder::~SLBorder() = default;

void SLBorder::setLogoModel(const std::shared_ptr<LogoModel> &v) { setAndNotify(m_logoModel, v, QStringLiteral("logoModel")); }
void SLBorder::setScale(double v) { setAndNotify(m_scale, v, QStringLiteral("scale")); }
void SLBorder::setIsAttachLabelEdge(bool v) { setAndNotify(m_isAttachLabelEdge, v, QStringLiteral("isAttachLabelEdge")); }
void SLBorder::setOrientation(int v) { setAndNotify(m_orientation, v, QStringLiteral("orientation")); }
