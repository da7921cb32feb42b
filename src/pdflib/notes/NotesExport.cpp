/*
 * Writes notes as an FDF file. Each note becomes object n holding its fdfString. A root object n+1
 * then lists them under Annots and names the file and its IDs, and the trailer points at that
 * root. With two notes the root is object 3, holding [1 0 R 2 0 R ].
 */
#include "pdflib/notes/NotesExport.h"

#include "util/StringExtras.h"
#include "pdflib/notes/FdfNames.h"
#include "pdflib/notes/Note.h"

namespace NotesExport {

std::optional<QByteArray> notesFDFDataForFile(const QList<const Note *> &notes, const std::optional<QString> &fileName,
                                              const QStringList &fileIDStrings)
{
    // The comment's four high characters mark the file as binary.
    QString s = QStringLiteral("%FDF-1.2\n%") + QChar(0xE2) + QChar(0xE3) + QChar(0xCF) + QChar(0xD3) + u'\n';
    QString references;
    qsizetype n = 0;
    for (const Note *note : notes) {
        ++n;
        s += QString::number(n) + QLatin1String(" 0 obj<<") + note->fdfString() + QLatin1String(">>\nendobj\n");
        references += QString::number(n) + QLatin1String(" 0 R ");
    }
    const qsizetype root = n + 1;
    s += QString::number(root) + QLatin1String(" 0 obj<<");
    Fdf::appendFDFName(s, QLatin1String("FDF"));
    s += QLatin1String("<<");
    Fdf::appendFDFName(s, QLatin1String("Annots"));
    s += u'[' + references + u']';
    Fdf::appendFDFName(s, QLatin1String("F"));
    s += u'(';
    if (fileName)
        s += String::stringByEscapingParenthesis(
            String::lossyStringUsingEncoding(*fileName, "ISO-8859-1").value_or(QString()));
    s += u')';
    if (fileIDStrings.size() == 2) {
        Fdf::appendFDFName(s, QLatin1String("ID"));
        s += QLatin1String("[<") + fileIDStrings[0] + QLatin1String("><") + fileIDStrings[1] + QLatin1String(">]");
    }
    s += QLatin1String(">>");
    s += QLatin1String(">>\nendobj\ntrailer\n<<");
    Fdf::appendFDFName(s, QLatin1String("Root"));
    s += u' ' + QString::number(root) + QLatin1String(" 0 R>>\n%%EOF\n");

    // The whole text is checked at the end because a note's fdfString may hold any character. One
    // above 0xFF makes the answer nothing rather than letting toLatin1 alter it.
    if (std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
        return {};
    return s.toLatin1();
}

} // namespace NotesExport
