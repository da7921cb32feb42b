// Feeds arbitrary bytes to the FDF reader of notes. Whatever the bytes, a
// read must end (bounded by the reader's limits) and give notes that carry
// a type and a page index; a note's bounds, when present, have a size that
// is not negative.
#include "pdflib/notes/FdfReader.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "FuzzApp.h"

#include <QGuiApplication>
#include <QRectF>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts named in default-appearance texts are looked up.
    startFuzzApp<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList warnings;
    const auto notes = SKFDFParser::noteDictionariesFromFDFData(bytes, &warnings);
    if (size < 5 && notes)
        std::abort(); // too short to be a file
    if (warnings.size() > 100)
        std::abort(); // the warnings are capped
    if (!notes)
        return 0;
    for (const QVariantMap &note : *notes) {
        if (note.value(NoteKey::kType).toString().isEmpty() || note.value(NoteKey::kPageIndex).toInt() < 0)
            std::abort();
        QRectF bounds(0, 0, 0, 0);
        if (!NoteValue::readRect(note, NoteKey::kBounds, bounds) || bounds.width() < 0 || bounds.height() < 0)
            std::abort();
    }
    return 0;
}
