#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which page images a print takes: the page range (all, current, or a list
// such as "1-5,9,13"), the copies and the one-by-one (collate) switch, and
// the sheet rows of a sheet-layout label.
namespace PrintPagePicker {

// The pages of a list text, in the order written, repeats kept. Items are
// split at ASCII commas, or else at full-width commas "，"; "a-b" adds a to b
// (nothing when b < a or a < 0). Pages above `limit` are left out, so a
// range such as 1-999999999 cannot grow without bound.
QList<int> pagesFromText(const QString &text, int limit = 100000);

struct Choice {
    enum class Kind {
        Image,      // one page image, `images.first()`
        Pdf,        // the images joined into the variant's PDF, in order
        EmptyList,  // a page list that selects no page: refused
        Nothing,    // an unknown range type: nothing is printed
    };
    Kind kind = Kind::Nothing;
    QStringList images;
    int count = 1;  // copy count handed on with the file
};

struct Request {
    int maxPageNumber = 1;
    int maxRow = 0;          // sheet rows of a sheet-layout label
    qint64 gapType = 0;      // 2: sheet layout
    int copies = 1;
    qint64 printRangeType = 0; // 0 all, 1 current page, 2 page list
    bool isOneByOne = true;  // whole copies one after another
    int currentIndex = 1;
    QString oneToNStr;
    bool isMirror = false;
    bool isVerMirror = false;
};

Choice choose(const Request &request);

} // namespace PrintPagePicker
