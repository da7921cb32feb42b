/*
 * Compares dotted version texts part by part and uses that order to decide whether the service's
 * newest version should be offered. checkNewVersion fetches the online version through
 * UserAnalysisTool and compares it with MenuHelper's local version. It calls back only when the
 * online version is strictly higher.
 */
#include "cloud/WdVersionHelper.h"

#include "cloud/UserAnalysisTool.h"
#include "context/MenuHelper.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Leading digits only; a long run saturates instead of wrapping, so a
// huge part still compares as huge.
quint64 partValue(const QString &part)
{
    // Guard for the overflow test below: value*10+digit fits only while value <= (kMax-digit)/10.
    constexpr quint64 kMax = std::numeric_limits<quint64>::max();
    quint64 value = 0;
    for (const QChar c : part) {
        // Stops at the first non-digit, so "3b" gives 3 and "" or "b3" gives 0.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const quint64 digit = quint64(c.unicode() - '0');
        // Once saturated, the value stays at kMax, so two oversized parts compare equal to each
        // other.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

} // namespace

int WdVersionHelper::compareOnlineVersion(const QString &online, const QString &version)
{
    const QStringList a = online.split(QLatin1Char('.'));
    const QStringList b = version.split(QLatin1Char('.'));
    // The longer list sets the count and the shorter one pads with 0; for example "1.2" against
    // "1.2.0" compares 1=1, 2=2, 0=0 and returns 0.
    const qsizetype count = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < count; ++i) {
        const quint64 x = i < a.size() ? partValue(a.at(i)) : 0;
        const quint64 y = i < b.size() ? partValue(b.at(i)) : 0;
        // The first differing part decides; "1.10" against "1.9" gives 10 > 9, so 1, not a text
        // comparison.
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

void WdVersionHelper::checkNewVersion(std::function<void(const QString &online)> newer)
{
    UserAnalysisTool::fetchVersiomnCallBack([newer](const QString &online) {
        // Only a strictly higher online version reaches `newer`; an equal or older one, or an
        // empty callback, does nothing.
        if (newer && compareOnlineVersion(online, MenuHelper::getLocalversion()) == 1)
            newer(online);
    });
}
