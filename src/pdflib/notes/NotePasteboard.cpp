/*
 * Turns a note into compact JSON of its property map for the clipboard and back. Other types,
 * oversized data and anything that is not a JSON object are refused before Note::withProperties
 * checks each value.
 */
#include "pdflib/notes/NotePasteboard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace NotePasteboard {

QStringList readableTypesForPasteboard()
{
    return {kNoteType};
}

QStringList writableTypesForPasteboard()
{
    return {kNoteType};
}

QByteArray pasteboardPropertyListForType(const Note &note, const QString &type)
{
    if (type != kNoteType)
        return {};
    // QJsonObject::fromVariantMap writes each value as JSON, so colours, rects and points go out
    // as arrays of numbers.
    return QJsonDocument(QJsonObject::fromVariantMap(note.properties())).toJson(QJsonDocument::Compact);
}

std::unique_ptr<Note> noteWithPasteboardPropertyList(const QByteArray &data, const QString &type)
{
    // The size is checked before parsing, so data over kMaxBytes (1 MiB) never reaches the JSON
    // reader.
    if (type != kNoteType || data.size() > kMaxBytes)
        return nullptr;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return nullptr;
    return Note::withProperties(document.object().toVariantMap());
}

QMimeData *newMimeData(const Note &note)
{
    auto *data = new QMimeData;
    data->setData(kNoteType, pasteboardPropertyListForType(note, kNoteType));
    return data;
}

std::unique_ptr<Note> noteFromMimeData(const QMimeData *data)
{
    if (!data || !data->hasFormat(kNoteType))
        return nullptr;
    return noteWithPasteboardPropertyList(data->data(kNoteType), kNoteType);
}

} // namespace NotePasteboard
