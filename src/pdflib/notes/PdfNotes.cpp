/*
 * Reads a PDF's annotations into note property maps, and writes a PDF whose note annotations are
 * replaced by new ones, both through qpdf. Reader first records each page's index, crop box and
 * rotation by object, so that link destinations met while reading annotations become a page index
 * and point. qpdf reports malformed input by throwing, so each public function catches
 * std::exception and answers nothing rather than a partial result. Writing builds the whole file
 * in memory.
 */
#include "pdflib/notes/PdfNotes.h"

#include "pdflib/notes/AnnotationDictionary.h"
#include "pdflib/notes/LinksWidgets.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "platform/AtomicFile.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QDir>
#include <QFileInfo>
#include <QRectF>
#include <algorithm>
#include <map>
#include <set>

namespace PdfNotes {
namespace {

using PdfNotesHandle = QPDFObjectHandle;
using AnnotationDictionary::Budget;

// How far up a field's parents an inherited entry is looked for.
constexpr int kMaxFieldDepth = 32;
// 256 << 20 is 268,435,456 bytes (256 MiB). Above it, open returns null without parsing, and both
// entry points treat that as a refusal.
constexpr qsizetype kMaxPDFBytes = 256 << 20;

std::unique_ptr<QPDF> open(const QByteArray &pdf, const QString &password)
{
    if (pdf.size() > kMaxPDFBytes)
        return {};
    auto reader = std::make_unique<QPDF>();
    reader->setSuppressWarnings(true);
    const QByteArray pw = password.toUtf8();
    // An empty password is passed as null, meaning none. A damaged file or a wrong password makes
    // processMemoryFile throw, so callers call open inside try.
    reader->processMemoryFile("PDF", pdf.constData(), size_t(pdf.size()), pw.isEmpty() ? nullptr : pw.constData());
    return reader;
}

QString pdfNotesText(PdfNotesHandle h)
{
    return QString::fromStdString(h.getUTF8Value());
}

// What a page of the file is for a link's destination.
struct PageFacts {
    int index = 0;
    // Normalised, so top() is the lower y and bottom() the higher one, which is the page's top
    // edge in this bottom-up space.
    QRectF crop;
    // 0 to 359 after normalising; destination treats any value but 0, 90 and 180 as 270.
    int rotation = 0;
};

// Per-file state for reading annotations. The pages map must hold every page before readLink runs,
// since a destination's page is matched by object and generation.
struct Reader {
    QPDF &pdf;
    QString documentPath;
    std::map<QPDFObjGen, PageFacts> pages;

    // A named destination through the catalogue's "Dests" dictionary or its
    // name tree.
    PdfNotesHandle named(PdfNotesHandle name)
    {
        PdfNotesHandle found;
        PdfNotesHandle root = pdf.getRoot();
        // A handle that is neither a name nor a string leaves found null, which destination then
        // refuses as no array.
        if (name.isName()) {
            PdfNotesHandle dests = root.getKey("/Dests");
            if (dests.isDictionary())
                found = dests.getKey(name.getName());
        } else if (name.isString()) {
            PdfNotesHandle tree = root.getKey("/Names").isDictionary() ? root.getKey("/Names").getKey("/Dests") : PdfNotesHandle();
            if (tree.isDictionary())
                QPDFNameTreeObjectHelper(tree, pdf, false).findObject(name.getUTF8Value(), found);
        }
        // A destination may be wrapped in a dictionary under "D".
        if (found.isDictionary())
            found = found.getKey("/D");
        return found;
    }

    std::optional<LinkDestination> destination(PdfNotesHandle d)
    {
        if (d.isName() || d.isString())
            d = named(d);
        // A destination is an array whose first item is a page of this file and whose second is
        // the fit type. Anything shorter, or a page missing from pages, gives nothing.
        if (!d.isArray() || d.getArrayNItems() < 2)
            return {};
        PdfNotesHandle page = d.getArrayItem(0);
        const auto facts = pages.find(page.getObjGen());
        if (!page.isDictionary() || facts == pages.end())
            return {};
        const PageFacts &p = facts->second;
        PdfNotesHandle fit = d.getArrayItem(1);
        // For /XYZ the left and top are used and the zoom is ignored. A null coordinate becomes 0,
        // so [page /XYZ null 700 0] gives (0, 700).
        if (fit.isName() && fit.getName() == "/XYZ" && d.getArrayNItems() > 3) {
            const auto num = [](PdfNotesHandle h) { return h.isNumber() ? h.getNumericValue() : 0.0; };
            return LinkDestination{p.index, QPointF(num(d.getArrayItem(2)), num(d.getArrayItem(3)))};
        }
        // The crop box's corner at the top left on screen.
        const QRectF &c = p.crop;
        // With rotation 0 the screen's top left is (llx, ury); rotation 90 gives (llx, lly), 180
        // gives (urx, lly), and 270 gives (urx, ury).
        switch (p.rotation) {
        case 0: return LinkDestination{p.index, QPointF(c.left(), c.bottom())};
        case 90: return LinkDestination{p.index, QPointF(c.left(), c.top())};
        case 180: return LinkDestination{p.index, QPointF(c.right(), c.top())};
        default: return LinkDestination{p.index, QPointF(c.right(), c.bottom())};
        }
    }

    std::optional<QUrl> url(PdfNotesHandle action)
    {
        // Only URI actions and GoToR actions give an address; other action types give nothing.
        PdfNotesHandle kind = action.getKey("/S");
        if (!kind.isName())
            return {};
        if (kind.getName() == "/URI") {
            PdfNotesHandle uri = action.getKey("/URI");
            if (!uri.isString())
                return {};
            const QUrl u(QString::fromStdString(uri.getStringValue()));
            return u.isValid() ? std::optional<QUrl>(u) : std::nullopt;
        }
        if (kind.getName() != "/GoToR")
            return {};
        PdfNotesHandle file = action.getKey("/F");
        // For a file specification dictionary, its Unix entry is preferred over the generic F.
        if (file.isDictionary())
            file = file.hasKey("/Unix") ? file.getKey("/Unix") : file.getKey("/F");
        if (!file.isString())
            return {};
        const QString path = pdfNotesText(file);
        // A path holding :// is taken as a URL, and an absolute path as a local file. A relative
        // path is resolved against the document's folder: with documentPath /a/b/doc.pdf, ../c.pdf
        // gives /a/c.pdf. Without a documentPath it gives nothing.
        if (path.contains(QLatin1String("://")))
            return QUrl(path);
        if (QDir::isAbsolutePath(path))
            return QUrl::fromLocalFile(path);
        if (documentPath.isEmpty())
            return {};
        return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(documentPath).absoluteDir().filePath(path)));
    }

    void readLink(PdfNotesHandle annotation, QVariantMap &d)
    {
        PdfNotesHandle action = annotation.getKey("/A");
        PdfNotesHandle dest;
        // An action dictionary takes precedence over Dest. A GoTo supplies its D as the
        // destination; any other action may supply a URL and leaves dest null, so no destination
        // keys are added.
        if (action.isDictionary()) {
            PdfNotesHandle kind = action.getKey("/S");
            if (kind.isName() && kind.getName() == "/GoTo")
                dest = action.getKey("/D");
            else if (const auto u = url(action))
                d.insert(LinkKey::kURL, u->toString());
        } else {
            dest = annotation.getKey("/Dest");
        }
        if (const auto to = destination(dest)) {
            d.insert(LinkKey::kDestinationPage, to->pageIndex);
            d.insert(LinkKey::kDestinationPoint, NoteValue::fromPoint(to->point));
        }
    }

    // An entry of a field, from the widget or the nearest parent holding it.
    static PdfNotesHandle inherited(PdfNotesHandle field, const char *key)
    {
        // The depth cap ends the walk when a Parent chain loops or runs very deep.
        for (int depth = 0; depth < kMaxFieldDepth && field.isDictionary(); ++depth) {
            if (field.hasKey(key))
                return field.getKey(key);
            field = field.getKey("/Parent");
        }
        return {};
    }

    static void readWidget(PdfNotesHandle annotation, QVariantMap &d)
    {
        PdfNotesHandle type = inherited(annotation, "/FT");
        PdfNotesHandle flags = inherited(annotation, "/Ff");
        PdfNotesHandle value = inherited(annotation, "/V");
        // The field name comes from the widget alone, not from its parents.
        PdfNotesHandle name = annotation.getKey("/T");
        if (name.isString())
            d.insert(WidgetKey::kFieldName, pdfNotesText(name));
        const std::string ft = type.isName() ? type.getName() : std::string();
        const long long ff = flags.isInteger() ? flags.getIntValue() : 0;
        if (ft == "/Tx" || ft == "/Ch") {
            // Field types are text 0, button 1 and choice 2; any other field adds no type.
            d.insert(WidgetKey::kFieldType, ft == "/Tx" ? 0 : 2);
            PdfNotesHandle v = value;
            // A choice with several selected values keeps the first; a value that is no string
            // gives an empty text.
            if (v.isArray() && v.getArrayNItems() > 0)
                v = v.getArrayItem(0);
            d.insert(WidgetKey::kStringValue, v.isString() ? pdfNotesText(v) : QString());
        } else if (ft == "/Btn") {
            d.insert(WidgetKey::kFieldType, 1);
            // Push button (bit 17), radio button (bit 16), else a check box.
            d.insert(WidgetKey::kControlType, ff & (1 << 16) ? 0 : ff & (1 << 15) ? 1 : 2);
            PdfNotesHandle state = annotation.getKey("/AS");
            // Any appearance state other than Off counts as on.
            d.insert(WidgetKey::kState, state.isName() && state.getName() != "/Off" ? 1 : 0);
        }
    }
};

} // namespace

// Returns every readable annotation of every page as a property map carrying kPageIndex, or
// nothing on any error. Warnings are collected whenever the file opened, even if reading later
// failed.
std::optional<QList<QVariantMap>> notesFromPDFData(const QByteArray &pdf, const QString &documentPath,
                                                   const QString &password, QStringList *warnings)
{
    std::unique_ptr<QPDF> reader;
    std::optional<QList<QVariantMap>> notes;
    try {
        reader = open(pdf, password);
        if (!reader)
            return {};
        Reader r{*reader, documentPath, {}};
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*reader).getAllPages();
        // First pass: facts for every page, so that a link on an early page can point to a later
        // one.
        for (size_t i = 0; i < pages.size(); ++i) {
            QPDFPageObjectHelper page = pages[i];
            const QPDFObjectHandle::Rectangle crop = page.getCropBox(false, false).getArrayAsRectangle();
            PdfNotesHandle rotate = page.getAttribute("/Rotate", false);
            // Rotate is brought into 0–359 even when negative: -90 gives ((-90 % 360) + 360) % 360
            // = 270.
            const int rotation = rotate.isInteger() ? int(((rotate.getIntValue() % 360) + 360) % 360) : 0;
            r.pages[page.getObjectHandle().getObjGen()] =
                PageFacts{int(i), QRectF(QPointF(crop.llx, crop.lly), QPointF(crop.urx, crop.ury)).normalized(), rotation};
        }

        // One budget spans all pages: each page's annotation count is taken from it, and it is
        // passed to every read.
        Budget budget;
        QList<QVariantMap> read;
        for (size_t i = 0; i < pages.size(); ++i) {
            PdfNotesHandle annots = QPDFObjectHandle(pages[i].getObjectHandle()).getKey("/Annots");
            if (!annots.isArray())
                continue;
            const int n = annots.getArrayNItems();
            budget.take(n);
            for (int k = 0; k < n; ++k) {
                // Reaching kMaxAnnotations collected notes stops the read with TooLarge rather
                // than returning a shortened list.
                if (read.size() >= AnnotationDictionary::kMaxAnnotations)
                    throw AnnotationDictionary::TooLarge();
                PdfNotesHandle annotation = annots.getArrayItem(k);
                auto note = AnnotationDictionary::read(annotation, AnnotationDictionary::Source::PDF, budget);
                // Annotations that AnnotationDictionary::read makes no note of are skipped.
                if (!note)
                    continue;
                note->insert(NoteKey::kPageIndex, int(i));
                const QString type = note->value(NoteKey::kType).toString();
                // Links and widgets need the file's pages and field tree, so their extra keys are
                // added here, after the generic read.
                if (type == QLatin1String("Link"))
                    r.readLink(annotation, *note);
                else if (type == QLatin1String("Widget"))
                    Reader::readWidget(annotation, *note);
                read << std::move(*note);
            }
        }
        notes = std::move(read);
    } catch (const std::exception &) {
        // Any exception drops the notes read so far, so the answer is all or nothing.
        notes.reset();
    }
    if (reader)
        AnnotationDictionary::collectWarnings(*reader, warnings);
    return notes;
}

// Parses each body as an annotation dictionary carrying a /Page index, removes every note-kind
// annotation from every page, then adds the new notes and writes the file to memory. On any
// failure it answers nothing and sets error.
std::optional<QByteArray> PDFDataWithNotes(const QByteArray &pdf, const QStringList &notes, const QString &password,
                                           QString *error)
{
    const auto fail = [&](const QString &why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    try {
        std::unique_ptr<QPDF> writer = open(pdf, password);
        if (!writer)
            return fail(QStringLiteral("The PDF file is too large."));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*writer).getAllPages();

        // The new notes first, so that a bad one leaves the file as it was.
        std::vector<std::pair<size_t, PdfNotesHandle>> added;
        for (const QString &body : notes) {
            // Each body is wrapped in << >> and parsed as a dictionary. A body that does not parse
            // makes qpdf throw, which the catch reports.
            PdfNotesHandle note = PdfNotesHandle::parse(("<<" + body + ">>").toLatin1().toStdString(), "note");
            PdfNotesHandle page = note.isDictionary() ? note.getKey("/Page") : PdfNotesHandle();
            // Page must be an integer index from 0 to pages.size() - 1. It is removed next because
            // the note is tied to its page through /P instead.
            if (!page.isInteger() || page.getIntValue() < 0 || size_t(page.getIntValue()) >= pages.size())
                return fail(QStringLiteral("A note names a page the PDF file does not have."));
            note.removeKey("/Page");
            added.emplace_back(size_t(page.getIntValue()), note);
        }

        // Every annotation that reads as a note kind is dropped; all others keep their order.
        Budget budget;
        for (QPDFPageObjectHelper &page : pages) {
            PdfNotesHandle object = page.getObjectHandle();
            PdfNotesHandle annots = object.getKey("/Annots");
            if (!annots.isArray())
                continue;
            const int n = annots.getArrayNItems();
            budget.take(n);
            std::vector<PdfNotesHandle> kept;
            std::set<QPDFObjGen> removed;
            for (int k = 0; k < n; ++k) {
                PdfNotesHandle a = annots.getArrayItem(k);
                const auto read = AnnotationDictionary::read(a, AnnotationDictionary::Source::PDF, budget);
                if (read && AnnotationDictionary::isNoteKind(read->value(NoteKey::kType).toString()))
                    removed.insert(a.getObjGen());
                else
                    kept.push_back(a);
            }
            // A removed note's pop-up goes with it.
            kept.erase(std::remove_if(kept.begin(), kept.end(),
                                      [&](PdfNotesHandle a) {
                                          // Entries that are not dictionaries give null handles
                                          // here and are kept.
                                          PdfNotesHandle parent = a.isDictionary() ? a.getKey("/Parent") : PdfNotesHandle();
                                          PdfNotesHandle subtype = a.isDictionary() ? a.getKey("/Subtype") : PdfNotesHandle();
                                          return subtype.isName() && subtype.getName() == "/Popup"
                                                 && parent.isIndirect() && removed.count(parent.getObjGen());
                                      }),
                       kept.end());
            // The page's array is rebuilt even when nothing was removed, so an indirect Annots
            // array is replaced by a direct one.
            object.replaceKey("/Annots", PdfNotesHandle::newArray(kept));
        }
        // New notes are added only after the removal pass, so they are never dropped as existing
        // notes.
        for (auto &[index, note] : added) {
            PdfNotesHandle page = pages[index].getObjectHandle();
            note.replaceKey("/P", page);
            PdfNotesHandle annots = page.getKey("/Annots");
            if (!annots.isArray()) {
                annots = PdfNotesHandle::newArray();
                page.replaceKey("/Annots", annots);
            }
            // Each note becomes an indirect object, and the page's array holds a reference to it.
            annots.appendItem(writer->makeIndirectObject(note));
        }

        QPDFWriter out(*writer);
        // The output goes to a memory buffer, which is copied into the returned QByteArray.
        out.setOutputMemory();
        out.write();
        const std::shared_ptr<Buffer> buffer = out.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()));
    }
}

// Writes to path only when the bytes were made; otherwise error holds the reason PDFDataWithNotes
// gave.
bool writeNotesToFile(const QString &path, const QByteArray &pdf, const QStringList &notes, const QString &password,
                      QString *error)
{
    const auto bytes = PDFDataWithNotes(pdf, notes, password, error);
    return bytes && AtomicFile::write(path, *bytes, error);
}

} // namespace PdfNotes
