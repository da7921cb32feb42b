/*
 * Keeps the 0-based current page and the page count derived from the delegate's total. Each move
 * checks its target against that count before asking the delegate to show the page, so
 * computePageNumbers must run first.
 */
#include "datasource/DataPageManager.h"

#include <cmath>

DataPageManager::DataPageManager(qint64 pageSize, PaginatorDelegate *delegate)
    : m_delegate(delegate)
    , m_pageSize(pageSize)
{
}

bool DataPageManager::goPage(qint64 index)
{
    if (m_pages < 1 || index < 0 || index >= m_pages)
        return false;
    m_page = index;
    if (m_delegate)
        m_delegate->paginator(*this, m_page, m_pageSize);
    return true;
}

bool DataPageManager::goPrePage()
{
    return isFirstPage() ? false : goPage(m_page - 1);
}

bool DataPageManager::goNextPage()
{
    return isLastPage() ? false : goPage(m_page + 1);
}

bool DataPageManager::goLastPage()
{
    return m_pages < 2 ? false : goPage(m_pages - 1);
}

void DataPageManager::computePageNumbers()
{
    reset();
    m_total = m_delegate ? std::max<qint64>(0, m_delegate->totalNumberOfData(*this)) : 0;
    // For example, 2500 records at 999 per page give 3 pages.
    m_pages = m_pageSize >= 1 ? qint64(std::ceil(double(m_total) / double(m_pageSize))) : 0;
}

void DataPageManager::reset()
{
    m_pages = 0;
    m_page = 0;
}
