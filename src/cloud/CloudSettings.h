#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QUrl>

// Where the cloud service is and how it is trusted. Nothing is built in:
// the service address ("cloud/baseUrl"), the account name ("cloud/userName")
// and an extra trusted CA file ("cloud/extraCaFile") are preferences, empty
// by default. Without an address the program works offline. The password
// lives in CloudSecretStore, never here.
namespace CloudSettings {

inline const QString kBaseUrlKey = QStringLiteral("cloud/baseUrl");
inline const QString kUserNameKey = QStringLiteral("cloud/userName");
inline const QString kExtraCaFileKey = QStringLiteral("cloud/extraCaFile");

// The service address as set ("https://host[:port]"), trimmed, without a
// trailing "/"; empty when none is set or it is not an acceptable address.
QString host();
bool isConfigured();
// host() + "/api-v1.0/tabrino": the request layer's base (empty offline).
QString tabrinoBaseUrl();
// host() + "/api-v1.0/base": login and feedback (empty offline).
QString serviceBaseUrl();
QString userName();
QString extraCaFile();

void setHost(const QString &address);
void setUserName(const QString &name);
void setExtraCaFile(const QString &path);

// Addresses the program fetches: https, or plain http to a loopback host.
bool isAcceptableUrl(const QUrl &url);
bool isLoopbackHost(const QString &host);
// Whether the address lies on the configured service (scheme, host, port),
// the only place the bearer token may go.
bool isOnConfiguredService(const QUrl &url);
// The system's trust store plus the extra CA file, peers always verified.
QSslConfiguration sslConfiguration();

} // namespace CloudSettings
