/*
 * Thin wrappers over QFile for reading an open file in blocks: seek to an offset, copy up to n
 * bytes into the caller's buffer, and get the size without moving the position.
 */
#include "util/COLFileHelper.h"

#include <QFileInfo>
#include <cstring>

bool COLFileHelper::isFileExist(const QString &path)
{
    return QFileInfo::exists(path);
}

void COLFileHelper::col_setFile(QFile &file, qint64 offset)
{
    file.seek(offset);
}

qint64 COLFileHelper::col_readFromFile(QFile &file, qint64 n, char *buffer, qint64 bufferLength)
{
    if (n <= 0)
        return 0;
    const QByteArray data = file.read(n);
    // Checked only after the read, so a call turned away here has still moved the position past
    // those bytes.
    if (data.isEmpty() || bufferLength < n || !buffer)
        return 0;
    std::memcpy(buffer, data.constData(), size_t(data.size()));
    return data.size();
}

qint64 COLFileHelper::col_getFileSizeByFileHandle(QFile &file)
{
    const qint64 here = file.pos();
    const qint64 end = file.size();
    file.seek(here);
    return end;
}
