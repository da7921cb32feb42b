/*
 * Implements the text note and the anchored note: reading and writing their properties, the keys
 * watched for undo, the icon's FDF entry, drawing the text note as a folded sheet, and the text
 * object that exposes a note's text. Reading and writing call the base class first, then add the
 * subclass's own keys. An anchored note's rich text is stored as HTML under the text key. New
 * notes come from a factory that rejects invalid bounds and applies the user's default colour and
 * icon.
 */
#include "pdflib/notes/TextNotes.h"

#include "util/NoteTypes.h"
#include "pdflib/notes/FdfNames.h"
#include "pdflib/notes/MarkupNote.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdf/PdfDoc.h"
#include "platform/UserDefaults.h"

#include <QPainter>
#include <QPainterPath>

std::unique_ptr<Note> TextNote::initVareNoteWithBounds(const QRectF &bounds)
{
    // New text notes are anchored notes, so the result is null whenever the bounds are invalid.
    return AnchoredNote::initVareNoteWithBounds(bounds);
}

void TextNote::setScriptingIconType(int icon)
{
    if (isEditable())
        setIconType(icon);
}

const QSet<QString> &TextNote::keysForValuesToObserveForUndo() const
{
    // The base's keys without the border's, and the icon.
    static const QSet<QString> keys{NoteKey::kBounds,           NoteKey::kContents, NoteKey::kColor,
                                    NoteKey::kModificationDate, NoteKey::kUserName, NoteKey::kIconType};
    return keys;
}

void TextNote::paint(QPainter &painter) const
{
    if (!shouldDisplay())
        return;
    // A sheet with a folded corner, in the note's colour.
    const QRectF r = bounds();
    // The fold is a third of the shorter side. A 16 by 16 note gets a cut of about 5.33 points at
    // the corner where the right edge meets bottom().
    const double fold = std::min(r.width(), r.height()) / 3;
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right(), r.top());
    sheet.lineTo(r.right(), r.bottom() - fold);
    sheet.lineTo(r.right() - fold, r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    painter.save();
    painter.setPen(QPen(Qt::black, 0.5));
    // A note without a colour is drawn yellow.
    painter.setBrush(color().value_or(QColor(Qt::yellow)));
    painter.drawPath(sheet);
    painter.restore();
}

bool TextNote::readProperties(const QVariantMap &properties)
{
    // Returns false if either read fails. The icon is not read at all when the base read fails.
    return Note::readProperties(properties) && NoteValue::readInteger(properties, NoteKey::kIconType, m_iconType);
}

void TextNote::writeProperties(QVariantMap &properties) const
{
    Note::writeProperties(properties);
    properties.insert(NoteKey::kIconType, m_iconType);
}

void TextNote::appendFdfEntries(QString &out) const
{
    Fdf::appendFDFName(out, QLatin1String("Name"));
    // Writes the Name key, then the name for the current icon number.
    Fdf::appendFDFName(out, Fdf::iconName(m_iconType));
}

AnchoredNote::AnchoredNote(const QRectF &bounds)
    : TextNote(NoteType::kAnchored, bounds), m_noteText(std::make_unique<SKNoteText>(this))
{
}

std::unique_ptr<AnchoredNote> AnchoredNote::initVareNoteWithBounds(const QRectF &bounds)
{
    if (!isValidBounds(bounds))
        return nullptr;
    // The factory uses the private constructor, so the text child is created together with the
    // note.
    std::unique_ptr<AnchoredNote> note(new AnchoredNote(bounds));
    const UserDefaults &defaults = UserDefaults::standard();
    note->setColor(defaults.colorForKey(QStringLiteral("SKAnchoredNoteColor")));
    note->setIconType(int(defaults.integerForKey(QStringLiteral("SKAnchoredNoteIconType"))));
    return note;
}

void AnchoredNote::setRichText(const QVariant &value)
{
    if (!isEditable())
        return;
    // Strings are sent to the plain-text branch even when they could convert to a fragment, so
    // their characters are kept literally and not parsed.
    if (value.canConvert<QTextDocumentFragment>() && value.typeId() != QMetaType::QString)
        m_text = value.value<QTextDocumentFragment>();
    else
        m_text = QTextDocumentFragment::fromPlainText(value.toString());
    changed();
}

const QSet<QString> &AnchoredNote::keysForValuesToObserveForUndo() const
{
    // A text note's keys, the rich text and the picture.
    static const QSet<QString> keys = TextNote::keysForValuesToObserveForUndo()
                                      + QSet<QString>{NoteKey::kText, QStringLiteral("image")};
    return keys;
}

bool AnchoredNote::readProperties(const QVariantMap &properties)
{
    if (!TextNote::readProperties(properties))
        return false;
    QString html;
    // A failed text read makes the whole read fail, although the inherited properties and icon
    // were already read.
    if (!NoteValue::readText(properties, NoteKey::kText, html))
        return false;
    // The stored HTML is parsed back into a fragment, so formats survive a write and read round
    // trip.
    m_text = QTextDocumentFragment::fromHtml(html);
    return true;
}

void AnchoredNote::writeProperties(QVariantMap &properties) const
{
    TextNote::writeProperties(properties);
    // An empty rich text writes no text key at all.
    if (!m_text.isEmpty())
        properties.insert(NoteKey::kText, m_text.toHtml());
}

QString SKNotesPage::label() const
{
    // The label comes from the page's position in its file, not from any label the document
    // defines.
    return PdfDoc::sequentialLabel(page.pageIndex());
}

// ---- SKNoteText ----

QString SKNoteText::string() const
{
    // Anchored notes give their rich text as plain characters, and markup notes give their
    // optional text or an empty string. Any other note, or no note, gives an empty string.
    if (const auto *anchored = dynamic_cast<const AnchoredNote *>(m_note))
        return anchored->textString();
    if (const auto *markup = dynamic_cast<const MarkupNote *>(m_note))
        return markup->textString().value_or(QString());
    return {};
}

std::optional<int> SKNoteText::pageIndex() const
{
    // With no note there is no page index.
    return m_note ? m_note->pageIndex() : std::nullopt;
}

std::optional<QString> SKNoteText::text() const
{
    if (const auto *anchored = dynamic_cast<const AnchoredNote *>(m_note))
        return anchored->richText().toHtml();
    return {};
}

QVariant SKNoteText::objectValue() const
{
    // Notes answer with their rich text as HTML, or an empty string if they have none. Everything
    // else answers with the plain string.
    if (m_note && m_note->isNote())
        return text().value_or(QString());
    return string();
}
