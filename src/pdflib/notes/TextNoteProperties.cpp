/*
 * Converts a text annotation's property map into an anchored note's map without building a note.
 * It retypes the map, resizes its bounds to the note size, and may split its contents into a title
 * and a rich-text body.
 */
#include "pdflib/notes/TextNotes.h"

#include "util/NoteTypes.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "platform/UserDefaults.h"

#include <QRectF>
#include <QTextCursor>
#include <QTextDocument>

// Apart from the note classes: the FDF and PDF readers convert maps without
// making notes.
QVariantMap AnchoredNote::textToNoteProperties(const QVariantMap &properties)
{
    if (properties.value(NoteKey::kType).toString() != NoteType::kText)
        return properties;
    QVariantMap d = properties;
    d.insert(NoteKey::kType, QString(NoteType::kAnchored));

    QRectF r;
    NoteValue::readRect(properties, NoteKey::kBounds, r);
    // The x and the edge at y + height stay put, and the size becomes kNoteSize. For example,
    // bounds (10, 20, 30, 40) become (10, 44, 16, 16), since 20 + 40 - 16 = 44.
    d.insert(NoteKey::kBounds,
             NoteValue::fromRect(QRectF(QPointF(r.x(), r.y() + r.height() - kNoteSize.height()), kNoteSize)));

    const auto contents = properties.find(NoteKey::kContents);
    if (contents == properties.end())
        return d;
    const QString s = contents->toString();
    const qsizetype spaces = s.indexOf(QLatin1String("  "));
    const qsizetype lineBreak = s.indexOf(u'\n');
    qsizetype at = spaces;
    qsizetype length = 2;
    // The earlier of a double space and a line break is used. Length counts the separator
    // characters that are dropped: two for the spaces, one for the break.
    if (lineBreak >= 0 && (at < 0 || lineBreak < at)) {
        at = lineBreak;
        length = 1;
    }
    // With no separator, or one that ends the string, the contents stay whole and no body is made.
    // For example, "Title\nBody" gives at 5 and length 1, so the title is "Title" and the body is
    // "Body".
    if (at < 0 || at + length == s.size())
        return d;

    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    if (const auto font = UserDefaults::standard().fontForNameKey(QStringLiteral("SKAnchoredNoteFontName"),
                                                                  QStringLiteral("SKAnchoredNoteFontSize")))
        format.setFont(*font);
    cursor.insertText(s.mid(at + length), format);
    d.insert(NoteKey::kText, document.toHtml());
    d.insert(NoteKey::kContents, s.left(at));
    return d;
}
