#pragma once

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class PdfDoc;

// A PDF document with its note records, presentation options, tags and
// rating, handed from one step to the next. All empty or 0 when made.
struct SKTemporaryData {
    std::shared_ptr<PdfDoc> pdfDocument;
    QVariantList noteDicts;
    QVariantMap presentationOptions;
    QStringList openMetaTags;
    double openMetaRating = 0;
};
