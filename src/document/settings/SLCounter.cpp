/*
 * Builds counter settings on top of the text settings and gives each numbering property a setter
 * that stores through setAndNotify by name.
 */
#include "document/settings/SLCounter.h"

SLCounter::SLCounter()
{
    // Leading zeros count, start and increment are texts, not numbers, and each starts as "1".
    // Prefix, suffix and page stay unset, and the show flags stay false.
    setLeadingZerosCount(QStringLiteral("1"));
    setStart(QStringLiteral("1"));
    setIncrement(QStringLiteral("1"));
}

SLCounter::~SLCounter() = default;

void SLCounter::setShowPrefix(bool v) { setAndNotify(m_showPrefix, v, QStringLiteral("showPrefix")); }
void SLCounter::setShowSuffix(bool v) { setAndNotify(m_showSuffix, v, QStringLiteral("showSuffix")); }
void SLCounter::setShowLeadingZeros(bool v) { setAndNotify(m_showLeadingZeros, v, QStringLiteral("showLeadingZeros")); }
void SLCounter::setPrefix(const std::optional<QString> &v) { setAndNotify(m_prefix, v, QStringLiteral("prefix")); }
void SLCounter::setSuffix(const std::optional<QString> &v) { setAndNotify(m_suffix, v, QStringLiteral("suffix")); }
void SLCounter::setLeadingZerosCount(const std::optional<QString> &v) { setAndNotify(m_leadingZerosCount, v, QStringLiteral("leadingZerosCount")); }
void SLCounter::setStart(const std::optional<QString> &v) { setAndNotify(m_start, v, QStringLiteral("start")); }
void SLCounter::setIncrement(const std::optional<QString> &v) { setAndNotify(m_increment, v, QStringLiteral("increment")); }
void SLCounter::setPage(const std::optional<QString> &v) { setAndNotify(m_page, v, QStringLiteral("page")); }
