#pragma once

#include "pdf/PdfPage.h"
#include "pdf/PdfSelection.h"

#include <QList>
#include <QObject>

// The search matches on one page, kept in reading order
// (PDFSelection::boundsOrderForPage); matches at the same place keep the
// order they came in. QPdfSearchModel's results, made into selections, can
// feed it.
class SKGroupedSearchResult : public QObject {
    Q_OBJECT
    Q_PROPERTY(qsizetype count READ count NOTIFY countChanged)

public:
    SKGroupedSearchResult(const PdfPage &page, qsizetype maxCount, QObject *parent = nullptr);

    const PdfPage &page() const { return m_page; }
    int pageIndex() const { return m_page.pageIndex(); }
    qsizetype count() const { return m_matches.size(); }
    const QList<PdfSelection> &matches() const { return m_matches; }
    // Kept for the caller; nothing here limits the matches by it.
    qsizetype maxCount() const { return m_maxCount; }
    void setMaxCount(qsizetype maxCount) { m_maxCount = maxCount; }

    void addMatch(const PdfSelection &match);

signals:
    void countAboutToChange();
    void countChanged();

private:
    PdfPage m_page;
    qsizetype m_maxCount;
    QList<PdfSelection> m_matches;
    QList<double> m_orders; // each match's reading-order key
};
