/*
 * Compares two texts ignoring case, using Qt's case-insensitive compare.
 */
#include "pdfext/foundation/PdfStringExt.h"

namespace String {

bool isCaseInsensitiveEqual(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace String
