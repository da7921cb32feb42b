/*
 * Finds every "$[([*data_N*])]" in any letter case with one static regex. renumber rebuilds the
 * text in one pass: it copies the gaps between matches and writes each placeholder anew through
 * String::dataPlaceholder with its shifted number.
 */
#include "elements/DataPlaceholder.h"

#include "platform/NumberText.h"
#include "util/StringExt.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace DataPlaceholder {

QList<Match> matches(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"(\$\[\(\[\*data_(?<index>\d+)\*\]\)\])"),
                                       QRegularExpression::CaseInsensitiveOption);
    QList<Match> out;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The digits between "data_" and the closing asterisk.
        out.append(Match{m.capturedStart(0), m.capturedLength(0), String::intValue(m.capturedView(u"index"))});
    }
    return out;
}

QString renumber(const QString &text, int delta)
{
    QString out;
    qsizetype copied = 0;
    for (const Match &m : matches(text)) {
        out += QStringView(text).mid(copied, m.location - copied);
        const qint64 column = qint64(m.column) + delta;
        // The sum is clamped in 64 bits, so column INT_MAX with delta 1 stays INT_MAX instead of
        // wrapping.
        out += String::dataPlaceholder(int(std::clamp<qint64>(column, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max())));
        copied = m.location + m.length;
    }
    // The text after the last placeholder, or all of it when there is none.
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace DataPlaceholder
