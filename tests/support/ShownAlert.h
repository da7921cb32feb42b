#pragma once
// An alert the program showed, as a test records it.
#include <QString>

struct ShownAlert {
    QString title;
    QString message;
};
