/*
 * Compares two label-roll records field by field: the same object is equal, a null pointer never
 * is, and otherwise all seven codes must match.
 */
#include "printer/ConsumableInfo.h"

bool ConsumableInfo::isEqualToConsumableInfo(const ConsumableInfo *other) const
{
    if (other == this)
        return true;
    if (!other)
        return false;
    return m_consumableType == other->m_consumableType
           && m_consumableBGColor == other->m_consumableBGColor
           && m_consumableContentColor == other->m_consumableContentColor
           && m_coatingType == other->m_coatingType && m_paperType == other->m_paperType
           && m_paperSizeHeight == other->m_paperSizeHeight
           && m_paperSizeWidth == other->m_paperSizeWidth;
}
