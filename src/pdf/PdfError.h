#pragma once

#include <QString>

// Why a PDF file could not be used; a value the caller shows as it is.
struct PdfError {
    enum class Kind {
        None,
        Protected,    // needs a password or uses an encryption we cannot read
        Damaged,      // not a PDF, unreadable, no pages, or a page without size
        TooManyPages, // more pages than a label may hold
        TooLarge,     // a file over the size cap, refused before it is read
        Unreadable,   // the system would not give the file's bytes
        TooSlow,      // the reader did not finish with the file in time
        ReaderFailed, // the reader program could not be started
        ReaderKilled, // the reader program was killed from outside before it finished
    };

    Kind kind = Kind::None;
    QString path;       // the file, when there is one
    qint64 pages = 0;   // TooManyPages: how many the file has
    qint64 bytes = 0;   // TooLarge: the file's size
    QString reason;     // Unreadable, ReaderFailed: the system's words
    int seconds = 0;    // TooSlow: the time it had

    bool ok() const { return kind == Kind::None; }
    // The text for the user, in the interface language.
    QString message() const;
};
