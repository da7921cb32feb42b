/*
 * Builds ErrorValue records for the four document-domain codes and for user cancellation, and
 * merges several errors into one. Document errors carry only a description; cancellation errors
 * carry no description and may wrap a copy of an underlying error.
 */
#include "pdflib/values/ErrorValue.h"

#include <QStringList>

namespace {
ErrorValue documentError(int code, const QString &description)
{
    return ErrorValue{Error::kDocumentErrorDomain, code, description, nullptr};
}
} // namespace

namespace Error {

ErrorValue writeFileErrorWithLocalizedDescription(const QString &d) { return documentError(WriteFile, d); }
ErrorValue readFileErrorWithLocalizedDescription(const QString &d) { return documentError(ReadFile, d); }
ErrorValue readPasteboardErrorWithLocalizedDescription(const QString &d) { return documentError(ReadPasteboard, d); }
ErrorValue printDocumentErrorWithLocalizedDescription(const QString &d) { return documentError(PrintDocument, d); }

ErrorValue userCancelledErrorWithUnderlyingError(const std::optional<ErrorValue> &underlying)
{
    // The underlying error is copied into shared ownership, so the result stays valid after the
    // caller's error is gone.
    ErrorValue e{kGeneralErrorDomain, kUserCancelledCode, {}, nullptr};
    if (underlying)
        e.underlying = std::make_shared<const ErrorValue>(*underlying);
    return e;
}

bool isUserCancelledError(const ErrorValue &error)
{
    return error.domain == kGeneralErrorDomain && error.code == kUserCancelledCode;
}

std::optional<ErrorValue> combineErrors(const QList<ErrorValue> &errors, qsizetype maximum)
{
    if (errors.isEmpty())
        return std::nullopt;
    ErrorValue combined = errors.first();
    if (errors.size() < 2)
        return combined;
    const bool cut = errors.size() > maximum;
    QStringList descriptions;
    // A negative maximum counts as 0. With three errors and a maximum of 2 the text is
    // "d1\nd2\n…"; with a maximum of 0 it is just "\n…".
    for (qsizetype i = 0, n = cut ? qMax<qsizetype>(maximum, 0) : errors.size(); i < n; ++i)
        descriptions.append(errors.at(i).localizedDescription);
    combined.localizedDescription = descriptions.join(u'\n');
    if (cut)
        combined.localizedDescription += QStringLiteral("\n\u2026");
    return combined;
}

} // namespace Error
