/*
 * Reads an FDF file's annotations by handing it to libqpdf as a PDF. The header is relabelled, the
 * FDF dictionary's Annots array is found under the root, and each entry goes to
 * AnnotationDictionary::read with one shared Budget. A parse error or an exceeded bound empties
 * the whole result, and the parser's warnings are copied out either way.
 */
#include "pdflib/notes/FdfReader.h"

#include "pdflib/notes/AnnotationDictionary.h"

#include <qpdf/QPDF.hh>

#include <QStringList>
#include <exception>

namespace SKFDFParser {

std::optional<QList<QVariantMap>> noteDictionariesFromFDFData(const QByteArray &data, QStringList *warnings)
{
    if (data.size() < 5 || data.size() > kMaxFDFBytes)
        return {};
    // The PDF parser reads FDF, which shares its syntax, once the header
    // looks like its own.
    QByteArray pdf = data;
    // The first four bytes, whatever they are, become "%PDF": "%FDF-1.2" becomes "%PDF-1.2".
    pdf.replace(0, 4, "%PDF");

    QPDF reader;
    reader.setSuppressWarnings(true);
    std::optional<QList<QVariantMap>> notes;
    try {
        reader.processMemoryFile("FDF", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle fdf = reader.getRoot().getKey("/FDF");
        QPDFObjectHandle annots = fdf.isDictionary() ? fdf.getKey("/Annots") : QPDFObjectHandle();
        if (annots.isArray()) {
            AnnotationDictionary::Budget budget;
            const int n = annots.getArrayNItems();
            // The count bound is checked before any entry is read, and the array's own entries are
            // charged to the budget once.
            if (n > AnnotationDictionary::kMaxAnnotations)
                throw AnnotationDictionary::TooLarge();
            budget.take(n);
            QList<QVariantMap> read;
            for (int i = 0; i < n; ++i)
                if (auto note = AnnotationDictionary::read(annots.getArrayItem(i), AnnotationDictionary::Source::FDF, budget))
                    read << std::move(*note);
            // An Annots array whose entries are all refused still gives an empty list rather than
            // nothing.
            notes = std::move(read);
        }
    } catch (const std::exception &) {
        // Unreadable, or past the bounds: nothing is read.
        notes.reset();
    }
    AnnotationDictionary::collectWarnings(reader, warnings);
    return notes;
}

} // namespace SKFDFParser
