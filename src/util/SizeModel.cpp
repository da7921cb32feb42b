#include "util/SizeModel.h"

std::shared_ptr<SizeModel> SizeModel::copy() const
{
    auto row = std::make_shared<SizeModel>();
    row->m_titleStr = m_titleStr;
    row->m_isSelected = m_isSelected;
    return row;
}
