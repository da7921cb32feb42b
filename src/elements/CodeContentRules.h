#pragma once

#include <QList>
#include <QString>
#include <optional>

// What the barcode and 2D-code panels allow in their content boxes: the
// limits, the counters, the validity marks and the rewriting of typed text.
// Lengths are UTF-16 units (a data tag is one U+FFFC unit); cuts never split
// a surrogate pair. Pure functions, any thread.
namespace CodeContentRules {

// One entry of the barcode symbology menu, in menu order (position = encodeMode).
struct BarcodeSymbology {
    qint64 encodeMode;
    QString title;     // as shown; Code 39 and Code 128 go through the interface language
    bool titleLookedUp;
    int limit;         // what the counter counts against
    int usageEvent;    // recorded when the symbology is chosen
    bool aboveEnabled; // whether the text may go above the bars
};
const QList<BarcodeSymbology> &barcodeSymbologies();
// The entry of an encodeMode; none outside 0 to 7.
std::optional<BarcodeSymbology> barcodeSymbology(qint64 encodeMode);

// "n/limit 字符" with the interface language's unit.
QString counterText(qsizetype length, int limit);

// Limits of the 2D-code boxes.
constexpr int kTextLimit = 1000;
constexpr int kPhoneLimit = 30;
constexpr int kEmailLimit = 78;
constexpr int kEmailSubjectLimit = 78;
constexpr int kEmailBodyLimit = 1000;
constexpr int kSmsPhoneLimit = 30;
constexpr int kSmsMessageLimit = 40;
constexpr int kWebLimit = 1000;
constexpr int kVcardPhoneLimit = 30;
constexpr int kVcardEmailLimit = 78;
constexpr int kVcardAddressLimit = 1000;
constexpr int kVcardWebLimit = 1000;
// By 2D symbology (encodingType 1 Han Xin, 2 PDF417, 3 Data Matrix); none
// for the others, which have no such box.
std::optional<int> fixedDataLimit(qint64 encodingType);
std::optional<int> serialNumberLimit(qint64 encodingType);

// The first `limit` units of a text, one less when that would split a pair.
QString cutToLimit(const QString &text, int limit);
// What a box keeps after an edit from `before` to `after`: the edit when it
// fits, else the edit less its excess (below).
QString limitedEdit(const QString &before, const QString &after, int limit);

// What an edit from `before` to `after` must give up to stay within the
// limit: the tail of the inserted part (positions in `after`), so that what
// was there before, tags included, stays; none when the edit fits. When
// nothing of the insertion fits, the range is the whole insertion, so the
// edit amounts to a refusal. Never splits a surrogate pair.
struct Excess {
    qsizetype from = 0;
    qsizetype length = 0;
};
std::optional<Excess> excessOfEdit(const QString &before, const QString &after, int limit);

// A serial number as typed: ASCII digits only (everything else dropped, so
// leading zeros stay and no number is clamped), cut to the limit.
QString serialNumberText(const QString &typed, int limit);

// Validity marks of the phone and e-mail boxes (an empty box is marked).
bool phoneMarked(const QString &phone);
bool emailMarked(const QString &email);
// The vCard marks: first and last name required, phone and e-mail checked.
struct VcardMarks {
    bool firstName = false, lastName = false, phone = false, email = false;
};
VcardMarks vcardMarks(const QString &firstName, const QString &lastName, const QString &phone,
                      const QString &email);

// What an SMS code encodes.
QString smsContent(const QString &phone, const QString &message);

} // namespace CodeContentRules
