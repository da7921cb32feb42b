#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Content rules of one-dimensional barcodes: cleaning, completion with check
// digits and the validity check, per symbology (`encodeMode`):
// 0 Code 39, 1 Code 128, 2 ITF, 3 Codabar, 4 EAN-13, 5 EAN-8, 6 UPC-A, 7 UPC-E.
// All functions are pure and may be called from any thread.
namespace String {

// The content cleaned and completed for the symbology, or the empty text when
// it is not valid for it (the caller then shows the symbology's sample).
QString dealBarCodeText(const QString &text, qint64 mode);

// Empty when the text is valid content for the symbology as it is, else an
// error text (never shown to the user; callers only test for emptiness).
QString chechBarCode_yd(const QString &text, qint64 mode);

// Completions, one per symbology family.
QString code39OrCode93Code128String_yd(const QString &text);
QString ITFString_yd(const QString &text);
QString codaBarEString_yd(const QString &text);
QString ean13String_yd(const QString &text);
QString ean8String_yd(const QString &text);
QString UPCAString_yd(const QString &text);
QString UPCEString_yd(const QString &text);

// Every character is "0" to "9" (the empty text passes).
bool checkAllNumbersString(const QString &text);
// GS1 modulo-10 test of a digit string ending in its check digit.
bool checkStandardUPCEANChecksum(const QString &text);

// The text without line feeds, as one-character texts.
QStringList splitSignleString_yd(const QString &text);
// `text` padded with copies of `pad` up to `length`, in front (atHead) or at
// the end; absent when the pad alone is `length` or longer.
std::optional<QString> appendingString_yd(const QString &text, const QString &pad, bool atHead,
                                          qsizetype length);
// Overwrites the characters from `index` on with `with`, or appends it when
// `index` is at or past the end. An absent `with` gives the empty text.
QString stringByReplaceOnIndex(const QString &text, qsizetype index,
                               const std::optional<QString> &with);

// The text to encode for a content: the content, or the symbology's sample
// when the content is empty or absent.
QString barcodeTextWithString(const std::optional<QString> &text, qint64 encodeMode);

// Older helpers kept with the rules above.
QString stringWithCode39(const QString &text);
QString stringByCheckingZero(const QString &text);
QString stringByCheckLength(const QString &text, qsizetype length);
// UPC-E (8 digits: number system, six digits, check digit) to UPC-A.
QString upcaCode(const QString &upce);
char firstChar(const QString &text);
char lastChar(const QString &text);
bool isLastChar(const QString &text, char c);
QString subStringToBeConvertToUPCA(const QString &text);
QString upcaForZeroOneAndTwo(const QString &six);
QString upcaForThree(const QString &six);
QString upcaForFour(const QString &six);
QString upcaForFiveSixSevenEightAndNine(const QString &six);

} // namespace String
