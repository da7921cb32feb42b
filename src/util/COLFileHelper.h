#pragma once

#include <QFile>
#include <QString>

// Block-wise reading of an open file (firmware transfer).
class COLFileHelper {
public:
    static bool isFileExist(const QString &path);
    static void col_setFile(QFile &file, qint64 offset);
    // Reads up to `n` bytes at the current position. When something was read
    // and `bufferLength` is at least `n`, copies it to `buffer` and returns the
    // count; otherwise 0. The position advances by what was read either way.
    static qint64 col_readFromFile(QFile &file, qint64 n, char *buffer, qint64 bufferLength);
    // The file's size; the position is left where it was.
    static qint64 col_getFileSizeByFileHandle(QFile &file);
};
