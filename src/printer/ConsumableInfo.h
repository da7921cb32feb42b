#pragma once

#include <QtGlobal>

// The label roll a small-label printer reports as loaded. The codes are the
// printer's own; the colour codes become drawing colours through
// J917btUsbTool::getConsumableBGColorStrBy / getConsumableContentColorStrBy.
// A new record has every field 0.
class ConsumableInfo {
public:
    quint64 consumableType() const { return m_consumableType; }
    void setConsumableType(quint64 v) { m_consumableType = v; }
    // Colour code of the label stock.
    quint64 consumableBGColor() const { return m_consumableBGColor; }
    void setConsumableBGColor(quint64 v) { m_consumableBGColor = v; }
    // Colour code of the print.
    quint64 consumableContentColor() const { return m_consumableContentColor; }
    void setConsumableContentColor(quint64 v) { m_consumableContentColor = v; }
    quint64 coatingType() const { return m_coatingType; }
    void setCoatingType(quint64 v) { m_coatingType = v; }
    quint64 paperType() const { return m_paperType; }
    void setPaperType(quint64 v) { m_paperType = v; }
    // Label height in millimetres.
    quint64 paperSizeHeight() const { return m_paperSizeHeight; }
    void setPaperSizeHeight(quint64 v) { m_paperSizeHeight = v; }
    // Label width in millimetres.
    quint64 paperSizeWidth() const { return m_paperSizeWidth; }
    void setPaperSizeWidth(quint64 v) { m_paperSizeWidth = v; }

    // Same object, or all seven fields equal. No record (nullptr) is never equal.
    bool isEqualToConsumableInfo(const ConsumableInfo *other) const;
    bool isEqualToConsumableInfo(const ConsumableInfo &other) const { return isEqualToConsumableInfo(&other); }

private:
    quint64 m_consumableType = 0;
    quint64 m_consumableBGColor = 0;
    quint64 m_consumableContentColor = 0;
    quint64 m_coatingType = 0;
    quint64 m_paperType = 0;
    quint64 m_paperSizeHeight = 0;
    quint64 m_paperSizeWidth = 0;
};
