/*
 * Turns a print request into the page image names to send, whether they go as one image or are
 * joined into a PDF, and the copy count handed on with them. choose handles sheet layouts first,
 * then checks a page list, then one-page labels, and only then switches on the range type.
 * pagesFromText and namesAnyPage read the same comma-separated list text: the first expands ranges
 * up to a limit, the second only asks whether any page is named.
 */
#include "print/dispatch/PrintPagePicker.h"

#include "platform/NumberText.h"
#include "print/dispatch/PrintImageFiles.h"

#include <algorithm>
#include <climits>

namespace PrintPagePicker {

namespace {

QStringList splitItems(const QString &text)
{
    // ASCII commas win, so a text holding both kinds is split only at the ASCII ones: "1，2,3"
    // gives the items "1，2" and "3".
    if (text.contains(QLatin1Char(',')))
        return text.split(QLatin1Char(','));
    if (text.contains(QChar(0xFF0C)))
        return text.split(QChar(0xFF0C));
    return {text};
}

} // namespace

QList<int> pagesFromText(const QString &text, int limit)
{
    QList<int> pages;
    for (const QString &item : splitItems(text)) {
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        if (dash >= 0) {
            const qint64 start = String::integerValue(item.left(dash));
            // Only the end is clamped, not the start. With limit 5, "3-8" gives 3,4,5, while "7-9"
            // gives end 5 < start 7 and adds nothing.
            const qint64 end = std::min<qint64>(String::integerValue(item.mid(dash + 1)), limit);
            if (start < 0 || end < start)
                continue;
            for (qint64 p = start; p <= end; ++p)
                pages.append(int(p));
        } else {
            const qint64 page = String::integerValue(item);
            // A single page below 1 is kept here. choose drops such pages afterwards.
            if (page <= limit)
                pages.append(int(std::max<qint64>(page, INT_MIN)));
        }
    }
    return pages;
}

namespace {

// Whether a list text names a page at all (without expanding its ranges).
bool namesAnyPage(const QString &text)
{
    for (const QString &item : splitItems(text)) {
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        if (dash >= 0) {
            const qint64 start = String::integerValue(item.left(dash));
            const qint64 end = String::integerValue(item.mid(dash + 1));
            // An end of at least 1 makes "0-0" name nothing, matching choose's p >= 1 filter. The
            // end is not limited here, so "9-12" still names a page for a one-page label.
            if (start >= 0 && end >= start && end >= 1)
                return true;
        } else if (String::integerValue(item) >= 1) {
            return true;
        }
    }
    return false;
}

} // namespace

Choice choose(const Request &r)
{
    Choice c;
    auto name = [&](qint64 n) { return PrintImageFiles::imageName(r.isMirror, r.isVerMirror, n); };

    // A sheet layout ignores the range type and the page list: one image per sheet row, in row
    // order, with the copies as the count.
    if (r.gapType == 2) {
        c.kind = Choice::Kind::Pdf;
        for (int row = 1; row <= r.maxRow; ++row)
            c.images << name(row);
        c.count = r.copies;
        return c;
    }

    // A page list must name at least one page; "0" or "5-3" is refused
    // before anything is sent. A one-page label prints its page for any list
    // that names a page.
    QList<int> listed;
    if (r.printRangeType == 2) {
        if (r.maxPageNumber == 1) {
            if (!namesAnyPage(r.oneToNStr)) {
                c.kind = Choice::Kind::EmptyList;
                return c;
            }
        } else {
            // std::max keeps the limit at 1 or more when maxPageNumber is 0 or negative. Listed
            // pages above the page count are dropped.
            for (int p : pagesFromText(r.oneToNStr, std::max(r.maxPageNumber, 1)))
                if (p >= 1)
                    listed << p;
            if (listed.isEmpty()) {
                c.kind = Choice::Kind::EmptyList;
                return c;
            }
        }
    }

    // A one-page label prints page 1 for every range type, whatever currentIndex says.
    if (r.maxPageNumber == 1) {
        c.kind = Choice::Kind::Image;
        c.images << name(1);
        c.count = r.copies;
        return c;
    }

    switch (r.printRangeType) {
    case 0:
        c.kind = Choice::Kind::Pdf;
        // With 3 pages and 2 copies, one by one sends 1,2,3 with count 2. Otherwise it sends
        // 1,1,2,2,3,3 with count 1.
        if (r.isOneByOne) {
            for (int p = 1; p <= r.maxPageNumber; ++p)
                c.images << name(p);
            c.count = r.copies;
        } else {
            for (int p = 1; p <= r.maxPageNumber; ++p)
                for (int k = 0; k < r.copies; ++k)
                    c.images << name(p);
            c.count = 1;
        }
        return c;
    case 1:
        c.kind = Choice::Kind::Image;
        c.images << name(r.currentIndex);
        c.count = r.copies;
        return c;
    case 2:
        c.kind = Choice::Kind::Pdf;
        c.count = 1;
        if (r.isOneByOne) {
            // With the list "2,5" and 2 copies, one by one gives 2,5,2,5 and otherwise 2,2,5,5.
            // The count stays 1 because the copies are in the images.
            for (int k = 0; k < r.copies; ++k)
                for (int p : listed)
                    c.images << name(p);
        } else {
            // Not one by one: each listed page its copies in a row, as for all pages.
            for (int p : listed)
                for (int k = 0; k < r.copies; ++k)
                    c.images << name(p);
        }
        return c;
    default:
        c.kind = Choice::Kind::Nothing;
        return c;
    }
}

} // namespace PrintPagePicker
