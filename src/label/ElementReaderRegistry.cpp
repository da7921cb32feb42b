/*
 * Maps element record names to two readers, one for the newer file layout and one for the older.
 * Each reader builds an element from an XML element and a Context that carries the origin flag,
 * version and file name. The table is a process-wide static guarded by a recursive mutex. Built-in
 * kinds are registered lazily on the first reader() lookup, so that lookup replaces any earlier
 * registration under a built-in name. reset() empties the table and arms the built-in registration
 * again.
 */
#include "label/ElementReaderRegistry.h"

#include "document/WdPDF.h"
#include "document/file/DzXMLElement.h"
#include "elements/WdAddress.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdCounter.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"

#include <QHash>
#include <mutex>

namespace {

struct Entry {
    // An empty Reader means the kind cannot be read in that layout.
    ElementReaderRegistry::Reader newer;
    ElementReaderRegistry::Reader older;
};

struct Registry {
    // Recursive because reader() holds the lock while the built-in registration calls
    // registerReader, which locks again.
    std::recursive_mutex mutex;
    QHash<QString, Entry> entries;
    bool builtInsDone = false;
};

Registry &registry()
{
    // A function-local static, created on first use.
    static Registry r;
    return r;
}

using Ctx = ElementReaderRegistry::Context;

// A kind whose newer-layout reader takes the flag and the version, and whose
// older-layout reader is the one-argument reader.
template <class T>
void registerVersioned(const QString &name)
{
    ElementReaderRegistry::registerReader(
        name,
        [](const DzXMLElement &e, const Ctx &c) -> std::shared_ptr<WdRectObject> {
            // The newer layout passes the file's origin flag and version through.
            return T::initWithElement(e, c.isWindowsLabel, c.version);
        },
        [](const DzXMLElement &e, const Ctx &) -> std::shared_ptr<WdRectObject> {
            // The older layout ignores the context.
            return T::initWithElement(e);
        });
}

// A kind read with its one-argument reader in both layouts (or only in the
// newer one).
template <class T>
void registerPlain(const QString &name, bool inOlderLayout)
{
    ElementReaderRegistry::Reader read = [](const DzXMLElement &e, const Ctx &) -> std::shared_ptr<WdRectObject> {
        return T::initWithElement(e);
    };
    // With inOlderLayout false, the older slot holds an empty Reader, so older-layout lookups of
    // this name return nothing.
    ElementReaderRegistry::registerReader(name, read, inOlderLayout ? read : ElementReaderRegistry::Reader());
}

} // namespace

void ElementReaderRegistry::registerReader(const QString &recordName, Reader newer, Reader older)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // insert replaces an entry that already has this name, so the last registration wins.
    r.entries.insert(recordName, Entry{std::move(newer), std::move(older)});
}

ElementReaderRegistry::Reader ElementReaderRegistry::reader(const QString &recordName, bool olderLayout)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    if (!r.builtInsDone) {
        // reset() clears this flag, so the next lookup registers the built-ins again.
        r.builtInsDone = true;
        registerBuiltInElementReaders();
    }
    const auto it = r.entries.constFind(recordName);
    // Unknown names give an empty Reader, which callers must test before calling.
    if (it == r.entries.constEnd())
        return {};
    // A name can exist with an empty older reader, which also yields an empty function.
    return olderLayout ? it->older : it->newer;
}

void ElementReaderRegistry::reset()
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    r.entries.clear();
    r.builtInsDone = false;
}

void registerBuiltInElementReaders()
{
    registerVersioned<WdText>(QStringLiteral("Text"));
    registerVersioned<WdBarcode>(QStringLiteral("Barcode"));
    registerVersioned<WdQRCode>(QStringLiteral("Qrcode"));
    // Image and Logo share one reader, driven by the file name, in both layouts.
    const ElementReaderRegistry::Reader image = [](const DzXMLElement &e, const Ctx &c) -> std::shared_ptr<WdRectObject> {
        return WdImage::initWithElement(e, c.fileName);
    };
    ElementReaderRegistry::registerReader(QStringLiteral("Image"), image, image);
    ElementReaderRegistry::registerReader(QStringLiteral("Logo"), image, image);
    registerPlain<WdLine>(QStringLiteral("Line"), true);
    registerPlain<WdRectangle>(QStringLiteral("Rectangle"), true);
    // Cells of newer files are read with the file's version and origin, as free texts are.
    registerVersioned<WdTable>(QStringLiteral("Table"));
    // Image borders are read in the newer layout only.
    registerPlain<WdBorderObject>(QStringLiteral("ImgBorder"), false);
    const ElementReaderRegistry::Reader pdf = [](const DzXMLElement &e, const Ctx &c) -> std::shared_ptr<WdRectObject> {
        return WdPDF::initWithElement(e, c.fileName);
    };
    ElementReaderRegistry::registerReader(QStringLiteral("PDF"), pdf, pdf);
    registerVersioned<WdTime>(QStringLiteral("DateTime"));
    // Both record names are read as date/time elements.
    registerVersioned<WdTime>(QStringLiteral("Time"));
    registerVersioned<WdCounter>(QStringLiteral("Counter"));
    // Address elements exist in the newer layout only.
    ElementReaderRegistry::registerReader(
        QStringLiteral("Address"),
        [](const DzXMLElement &e, const Ctx &c) -> std::shared_ptr<WdRectObject> {
            return WdAddress::initWithElement(e, c.isWindowsLabel, c.version);
        },
        {});
}
