#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// An error as a value: its domain, code, the text a user reads and the
// error that caused it.
struct ErrorValue {
    QString domain;
    int code = 0;
    QString localizedDescription;
    std::shared_ptr<const ErrorValue> underlying;
};

namespace Error {

// The document errors: writing or reading a file, reading the clipboard,
// printing.
inline constexpr QLatin1String kDocumentErrorDomain("SKDocumentErrorDomain");
enum DocumentErrorCode { WriteFile = 1, ReadFile = 2, ReadPasteboard = 3, PrintDocument = 4 };
// The general domain and its "the user cancelled" code.
inline constexpr QLatin1String kGeneralErrorDomain("GeneralErrorDomain");
inline constexpr int kUserCancelledCode = 3072;

ErrorValue writeFileErrorWithLocalizedDescription(const QString &description);
ErrorValue readFileErrorWithLocalizedDescription(const QString &description);
ErrorValue readPasteboardErrorWithLocalizedDescription(const QString &description);
ErrorValue printDocumentErrorWithLocalizedDescription(const QString &description);
ErrorValue userCancelledErrorWithUnderlyingError(const std::optional<ErrorValue> &underlying);
bool isUserCancelledError(const ErrorValue &error);

// One error standing for several: none for none, the first alone for one;
// else the first's domain, code and cause with the descriptions
// joined by line feeds, at most `maximum` of them followed by "\n…" when
// there are more.
std::optional<ErrorValue> combineErrors(const QList<ErrorValue> &errors, qsizetype maximum);

} // namespace Error
