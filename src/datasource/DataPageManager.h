#pragma once

#include <QtGlobal>

class DataPageManager;

// What a paged list asks of its owner: the number of records, and showing
// the records of a page when the page changes.
class PaginatorDelegate {
public:
    virtual ~PaginatorDelegate() = default;
    virtual void paginator(DataPageManager &manager, qint64 page, qint64 pageSize) = 0;
    virtual qint64 totalNumberOfData(const DataPageManager &manager) = 0;
};

// The page position of a paged list, 0-based. Moves answer false and ask
// for nothing when they cannot be made.
class DataPageManager {
public:
    explicit DataPageManager(qint64 pageSize = 999, PaginatorDelegate *delegate = nullptr);

    PaginatorDelegate *delegate() const { return m_delegate; }
    void setDelegate(PaginatorDelegate *delegate) { m_delegate = delegate; }
    qint64 page() const { return m_page; }
    qint64 pageSize() const { return m_pageSize; }
    void setPageSize(qint64 size) { m_pageSize = size; }
    qint64 pages() const { return m_pages; }
    qint64 total() const { return m_total; }

    bool isFirstPage() const { return m_page == 0; }
    // Also true with no pages at all.
    bool isLastPage() const { return m_pages == 0 || m_page + 1 == m_pages; }

    bool goPage(qint64 index);
    bool refreshCurrentPage() { return goPage(m_page); }
    bool goFirstPage() { return goPage(0); }
    bool goPrePage();
    bool goNextPage();
    // With a single page nothing is asked for.
    bool goLastPage();
    // Back to page 0 with the delegate's count; asks for no page.
    void computePageNumbers();
    void reset();

private:
    PaginatorDelegate *m_delegate = nullptr;
    qint64 m_page = 0;
    qint64 m_pageSize = 999;
    qint64 m_pages = 0;
    qint64 m_total = 0;
};
