/*
 * Inserts each match into the page's list by its reading-order key, signalling before and after
 * the list changes.
 */
#include "pdflib/records/SKGroupedSearchResult.h"

SKGroupedSearchResult::SKGroupedSearchResult(const PdfPage &page, qsizetype maxCount, QObject *parent)
    : QObject(parent), m_page(page), m_maxCount(maxCount)
{
}

void SKGroupedSearchResult::addMatch(const PdfSelection &match)
{
    const double order = PDFSelection::boundsOrderForPage(match, m_page);
    qsizetype at = m_orders.size();
    // Steps back over larger keys only, so equal keys keep their arrival order: with orders [1, 3,
    // 3, 5], a new 3 goes in at index 3.
    while (at > 0 && m_orders.at(at - 1) > order)
        --at;
    emit countAboutToChange();
    m_matches.insert(at, match);
    m_orders.insert(at, order);
    emit countChanged();
}
