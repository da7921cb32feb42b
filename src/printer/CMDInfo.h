#pragma once

#include <QByteArray>
#include <QString>

// The bytes of one printer command.
class CMDInfo {
public:
    CMDInfo() = default;
    CMDInfo(const char *bytes, int length);

    static CMDInfo getInfoByCMD(const char *bytes, int length);
    static CMDInfo getInfoByCMD(const QByteArray &bytes);
    // A text command: the ASCII text followed by CR LF.
    static CMDInfo textCommand(const QString &text);

    const char *getCMD() const { return m_data.constData(); }
    int getLength() const { return int(m_data.size()); }
    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};
