/*
 * Factories for shared rows: row() fills in the title, point size and selection, while copy()
 * starts a fresh row that carries over only the title and selection.
 */
#include "util/SizeModel.h"

std::shared_ptr<SizeModel> SizeModel::row(const QString &title, double points, bool selected)
{
    auto row = std::make_shared<SizeModel>();
    row->m_titleStr = title;
    row->m_pointSize = points;
    row->m_isSelected = selected;
    return row;
}

std::shared_ptr<SizeModel> SizeModel::copy() const
{
    auto row = std::make_shared<SizeModel>();
    row->m_titleStr = m_titleStr;
    row->m_isSelected = m_isSelected;
    return row;
}
