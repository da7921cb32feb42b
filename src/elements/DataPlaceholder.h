#pragma once

#include <QList>
#include <QString>

// Finding the data placeholders "$[([*data_N*])]" of a text (any letter
// case) and renumbering their columns.
namespace DataPlaceholder {

struct Match {
    qsizetype location = 0;
    qsizetype length = 0;
    // The number between the asterisks after "data_" (saturating).
    int column = 0;
};

// Every placeholder of the text, left to right.
QList<Match> matches(const QString &text);

// The text with every placeholder's number moved by `delta`, built in one
// pass (a new number may have more or fewer digits than the old one).
QString renumber(const QString &text, int delta);

} // namespace DataPlaceholder
