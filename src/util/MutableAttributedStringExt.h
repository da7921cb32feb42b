#pragma once

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextLayout>

// Measuring and line breaking of styled text. A styled text is given as its
// plain text, the base font and the format runs over it (QTextLayout's form).
namespace MutableAttributedString {

using Formats = QList<QTextLayout::FormatRange>;

// Bounding size of the text wrapped in `maxSize.width()`, limited to the
// lines that fit in `maxSize.height()` (at least one).
QSizeF sizeWithMaxSize(const QString &text, const QFont &font, const Formats &formats, const QSizeF &maxSize);
// The text broken into lines for `width`; each entry is one line's text,
// its line-break character included.
QStringList stringLinesArrayWith(const QString &text, const QFont &font, const Formats &formats, qreal width);
// Height of the text at `width` when every line is `dynamicLineSpace` high
// plus `lineSpace`; a negative line space also pulls the descent of every
// line after the first. The number of lines goes to `lineCount`. The
// vertical flag does not change the result.
qreal getTrueMaxHeight(const QString &text, const QFont &font, const Formats &formats, qreal width,
                       int *lineCount, bool verDisplay, qreal lineSpace, qreal dynamicLineSpace);
// Always 0.
qreal getALLDescent(const QString &text);
// Replaces every two consecutive line feeds by one until none are left.
QString &hideBlankLines(QString &text);

} // namespace MutableAttributedString
