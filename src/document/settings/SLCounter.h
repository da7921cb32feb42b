/*
 * Declares the counter panel's settings as Qt properties on top of SLText, so a counter carries
 * both the text settings and its own numbering. The numbering values are optional strings rather
 * than integers. Three bool show flags sit beside them, separate from the prefix, suffix and
 * leading-zero texts. The constructor sets start, increment and leading zeros count to "1".
 */
#pragma once
#include "document/settings/SLText.h"

#include <optional>

// The counter panel's settings for new counters: the text settings plus
// the numbering (start, step, leading zeros, page count) and its affixes.
class SLCounter : public SLText {
    Q_OBJECT
    Q_PROPERTY(bool showPrefix READ showPrefix WRITE setShowPrefix)
    Q_PROPERTY(bool showSuffix READ showSuffix WRITE setShowSuffix)
    Q_PROPERTY(bool showLeadingZeros READ showLeadingZeros WRITE setShowLeadingZeros)
    Q_PROPERTY(std::optional<QString> prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(std::optional<QString> suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(std::optional<QString> leadingZerosCount READ leadingZerosCount WRITE setLeadingZerosCount)
    Q_PROPERTY(std::optional<QString> start READ start WRITE setStart)
    Q_PROPERTY(std::optional<QString> increment READ increment WRITE setIncrement)
    Q_PROPERTY(std::optional<QString> page READ page WRITE setPage)
public:
    // The text settings, then counting from 1 in steps of 1.
    SLCounter();
    ~SLCounter() override;

    // A plain flag, kept apart from the prefix text itself.
    bool showPrefix() const { return m_showPrefix; }
    void setShowPrefix(bool v);
    bool showSuffix() const { return m_showSuffix; }
    void setShowSuffix(bool v);
    bool showLeadingZeros() const { return m_showLeadingZeros; }
    void setShowLeadingZeros(bool v);
    // Unset until a setter gives a value.
    const std::optional<QString> &prefix() const { return m_prefix; }
    void setPrefix(const std::optional<QString> &v);
    const std::optional<QString> &suffix() const { return m_suffix; }
    void setSuffix(const std::optional<QString> &v);
    // A count held as text; "1" after construction.
    const std::optional<QString> &leadingZerosCount() const { return m_leadingZerosCount; }
    void setLeadingZerosCount(const std::optional<QString> &v);
    // Text; "1" after construction.
    const std::optional<QString> &start() const { return m_start; }
    void setStart(const std::optional<QString> &v);
    // Text; "1" after construction.
    const std::optional<QString> &increment() const { return m_increment; }
    void setIncrement(const std::optional<QString> &v);
    // Text; unset after construction.
    const std::optional<QString> &page() const { return m_page; }
    void setPage(const std::optional<QString> &v);

private:
    // Members start false or unset, and the constructor then sets three of the numbering texts.
    bool m_showPrefix = false;
    bool m_showSuffix = false;
    bool m_showLeadingZeros = false;
    std::optional<QString> m_prefix;
    std::optional<QString> m_suffix;
    std::optional<QString> m_leadingZerosCount;
    std::optional<QString> m_start;
    std::optional<QString> m_increment;
    std::optional<QString> m_page;
};
