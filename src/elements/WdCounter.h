#pragma once

#include "elements/WdText.h"

#include <optional>

// The counter element: a text whose shown text is a number that advances
// with the label's current record ("page"): on record n it shows
// start + (n - 1) x increment, optionally after a number of "0" characters,
// a prefix and a suffix. A counter limited to a page count is hidden on
// the records after it, and raises the label's record count to it.
//
// Start, increment, leading-zero count and page count are kept as text, in
// memory and in the label file; they are read as integers when used (text
// without digits counts as 0).
//
// Class-type bits 0x401E: the set-up replaces the text element's bits by
// 0x1E before adding the counter bit, so a counter is not found as a text.
// Observed keys (besides the text element's): "showPrefix", "showSuffix",
// "showLeadingZeros", "prefix", "suffix", "leadingZerosCount", "start",
// "increment", "page".
class WdCounter : public WdText {
    Q_OBJECT
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)
    Q_PROPERTY(bool showPrefix READ showPrefix WRITE setShowPrefix)
    Q_PROPERTY(bool showSuffix READ showSuffix WRITE setShowSuffix)
    Q_PROPERTY(bool showLeadingZeros READ showLeadingZeros WRITE setShowLeadingZeros)
    Q_PROPERTY(std::optional<QString> prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(std::optional<QString> suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(std::optional<QString> leadingZerosCount READ leadingZerosCount WRITE setLeadingZerosCount)
    Q_PROPERTY(std::optional<QString> start READ start WRITE setStart)
    Q_PROPERTY(std::optional<QString> increment READ increment WRITE setIncrement)
    Q_PROPERTY(std::optional<QString> page READ page WRITE setPage)
    Q_PROPERTY(std::optional<QString> oldPage READ oldPage WRITE setOldPage)
    // By name, the content is the computed counter text as well.
    Q_PROPERTY(std::optional<QString> content READ content WRITE setContent)
public:
    // Most leading zeros a counter puts before its number (the counter
    // panel's own limit), and the largest page count taken from a file.
    static constexpr int kMaxLeadingZeros = 100;
    static constexpr qint64 kMaxPageCount = 100000;

    // Selects the text element's initial values instead of a new counter's (readers).
    struct TextInit {};

    // A new counter: counts from 1 in steps of 1 on every record, the
    // default font one size below the preferred one, right-aligned.
    explicit WdCounter(QObject *parent = nullptr);
    explicit WdCounter(TextInit, QObject *parent = nullptr);
    ~WdCounter() override;

    // Past its page count on the current record: not drawn. Not stored, not copied.
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool v);
    bool showPrefix() const { return m_showPrefix; }
    void setShowPrefix(bool v);
    bool showSuffix() const { return m_showSuffix; }
    void setShowSuffix(bool v);
    bool showLeadingZeros() const { return m_showLeadingZeros; }
    void setShowLeadingZeros(bool v);
    const std::optional<QString> &prefix() const { return m_prefix; }
    void setPrefix(const std::optional<QString> &v);
    const std::optional<QString> &suffix() const { return m_suffix; }
    void setSuffix(const std::optional<QString> &v);
    // How many "0" characters go before the number (not a field width).
    const std::optional<QString> &leadingZerosCount() const { return m_leadingZerosCount; }
    void setLeadingZerosCount(const std::optional<QString> &v);
    const std::optional<QString> &start() const { return m_start; }
    void setStart(const std::optional<QString> &v);
    const std::optional<QString> &increment() const { return m_increment; }
    void setIncrement(const std::optional<QString> &v);
    // Number of records that show the counter; "0" shows it on all.
    const std::optional<QString> &page() const { return m_page; }
    void setPage(const std::optional<QString> &v);
    // The page count the counter panel held before its latest edit; memory only.
    const std::optional<QString> &oldPage() const { return m_oldPage; }
    void setOldPage(const std::optional<QString> &v);

    // The counter text on the edited label's current record (the element's
    // own label's without an edited label, record 1 without either). The
    // stored content is never answered.
    std::optional<QString> content() const;
    // The counter text on the 1-based record n.
    QString contentOnRecord(int n) const;
    QString drawContent() const override;

    // start + (n - 1) x increment, saturating at the 64-bit limits.
    static qint64 valueOnRecord(const std::optional<QString> &start, const std::optional<QString> &increment, int n);
    // The value in decimal, after k "0" characters when leading zeros are
    // shown (k the count's integer value, at most kMaxLeadingZeros; none when
    // it is 0 or less). A negative value keeps its sign first: "-005".
    static QString numberText(qint64 value, bool showLeadingZeros, const std::optional<QString> &leadingZerosCount);
    // Whether a counter with that page count is hidden on record n.
    static bool isHiddenOnRecord(const std::optional<QString> &page, int n);

    // A copy 1 mm right and down (where it stays printable); it keeps the
    // counter settings and the group identifier, not the hidden state.
    std::shared_ptr<WdCounter> copy() const;

    // The "Counter" record of the element.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "Counter" element of a label file of the newer layout.
    static std::shared_ptr<WdCounter> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                      const QString &version);
    // Reads a "Counter" element as of a label of this platform without version.
    static std::shared_ptr<WdCounter> initWithElement(const DzXMLElement &element);

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

private:
    void readCounterElement(const DzXMLElement &element);
    // Marks the edited label as holding counters, recomputes its record
    // count and re-applies the hiding rule to its counters.
    void applyPageCount();

    bool m_isHidden = false;
    bool m_showPrefix = false;
    bool m_showSuffix = false;
    bool m_showLeadingZeros = false;
    std::optional<QString> m_prefix;
    std::optional<QString> m_suffix;
    std::optional<QString> m_leadingZerosCount;
    std::optional<QString> m_start;
    std::optional<QString> m_increment;
    std::optional<QString> m_page;
    std::optional<QString> m_oldPage;

    // Origin of the file being read.
    bool m_isWindowsLabel = false;
    QString m_version;
};

using WdCounterPtr = std::shared_ptr<WdCounter>;
