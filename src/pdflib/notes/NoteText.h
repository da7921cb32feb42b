#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class Note;

// Stands for a note's text beside the note, so that it can be listed with
// notes. Owned by its note (a markup or anchored note), which it does not
// keep alive: it answers for the note it was made with.
class SKNoteText {
public:
    explicit SKNoteText(const Note *note) : m_note(note) {}

    const Note *note() const { return m_note; }
    bool hasNoteText() const { return false; }
    SKNoteText *noteText() const { return nullptr; }
    QString type() const { return {}; }
    // The note's text: a markup note's covered text, an anchored note's
    // plain text.
    QString string() const;
    std::optional<int> pageIndex() const;
    // An anchored note's rich text (HTML); nothing for other notes.
    std::optional<QString> text() const;
    // The rich text for an anchored note, else the plain text.
    QVariant objectValue() const;

private:
    const Note *m_note;
};
