/*
 * Holds one printer command's bytes as a QByteArray; a null pointer or a non-positive length
 * leaves it empty, and text commands are Latin-1 plus CR LF.
 */
#include "printer/CMDInfo.h"

CMDInfo::CMDInfo(const char *bytes, int length)
{
    if (bytes && length > 0)
        m_data = QByteArray(bytes, length);
}

CMDInfo CMDInfo::getInfoByCMD(const char *bytes, int length)
{
    return CMDInfo(bytes, length);
}

CMDInfo CMDInfo::getInfoByCMD(const QByteArray &bytes)
{
    return CMDInfo(bytes.constData(), int(bytes.size()));
}

CMDInfo CMDInfo::textCommand(const QString &text)
{
    return getInfoByCMD(text.toLatin1() + "\r\n");
}
