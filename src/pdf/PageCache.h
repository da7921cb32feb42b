#pragma once

#include "pdf/PdfFile.h"
#include "pdf/PdfPage.h"

#include <QRectF>
#include <optional>

// Helpers of the page layer's own files: a page's facts and values kept
// per page.
namespace PDFPage {

// What libqpdf read of the page; none without facts.
inline std::optional<PdfFacts::Page> pageFacts(const PdfPage &page)
{
    if (page.isNull() || !page.file())
        return {};
    const auto facts = page.file()->facts();
    if (page.pageIndex() >= facts->pages.size())
        return {};
    return facts->pages[page.pageIndex()];
}

// A rectangle of the page library's selections (top-down from the top of
// the displayed page, its x in page space) in page space.
inline QRectF toPageSpace(const PdfPage &page, const QRectF &r)
{
    return QRectF(r.x(), page.size().height() - r.y() - r.height(), r.width(), r.height());
}

// The value kept in `slot` of the page's state, computed once; pages
// without a file compute it each time.
template <class T, class Compute>
T cached(const PdfPage &page, std::optional<T> PdfFile::PageState::*slot, Compute compute)
{
    if (page.isNull() || !page.file())
        return compute();
    std::optional<T> value;
    page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) { value = s.*slot; });
    if (value)
        return *value;
    const T computed = compute();
    page.file()->withPageState(page.pageIndex(), [&](PdfFile::PageState &s) { s.*slot = computed; });
    return computed;
}

} // namespace PDFPage
