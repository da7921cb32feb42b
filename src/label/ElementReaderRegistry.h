#pragma once

#include <QString>
#include <functional>
#include <memory>

class DzXMLElement;
class WdRectObject;

// Builds elements from the element records of a label file, by record name.
// Each element kind registers its readers; a record whose kind has no reader
// is skipped by the label reader.
class ElementReaderRegistry {
public:
    // What a reader gets besides the record: the label's other-platform flag
    // at that moment, the file's version text and the file's name without
    // folder and extension.
    struct Context {
        bool isWindowsLabel = false;
        QString version;
        QString fileName;
    };
    using Reader = std::function<std::shared_ptr<WdRectObject>(const DzXMLElement &, const Context &)>;

    // Registers the readers of one record name: for files of the newer
    // layout (versions 1.3 and later) and of the older one; an empty reader
    // means records of that name are skipped in that layout. A later
    // registration of the same name replaces the earlier one.
    static void registerReader(const QString &recordName, Reader newer, Reader older);
    // The reader of a record name for a layout; empty when there is none.
    static Reader reader(const QString &recordName, bool olderLayout);
    // Forgets every registration (tests); the built-in readers come back on
    // the next lookup.
    static void reset();
};

// Registers the readers of the element kinds built into the program. Run by
// the registry on its first lookup; a new element kind adds one line here.
void registerBuiltInElementReaders();
