/*
 * Reads what the page library does not give about a PDF, using libqpdf: catalogue and viewer
 * preferences, permissions, page boxes and rotation, the outline and warnings. PdfFile holds the
 * file's bytes, password, lock state, lazily built facts and per-page state, all guarded by one
 * mutex. Facts are built on first request and dropped when the lock state or password changes.
 * onePageFile copies one page into a new file, and pageTreeCount counts the page tree while
 * guarding against loops. LanguageDirections maps a language tag to writing directions through
 * ICU.
 */
#include "pdf/PdfFile.h"

// Only the shared-pointer interface of libqpdf, not its old pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <unicode/uloc.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// A hostile outline must not make the facts unbounded.
constexpr int kMaxOutlineItems = 20000;
// Items at this depth are kept, but their children are not read.
constexpr int kMaxOutlineDepth = 64;
// Caps how many libqpdf warnings are copied into the facts.
constexpr int kMaxWarnings = 100;

// A file whose pages give no media box is drawn on a letter page.
const QRectF kDefaultMediaBox(0, 0, 612, 792);

// libqpdf gives text as UTF-8 std::string (getUTF8Value), which may hold embedded zero bytes, so
// the length is passed explicitly.
QString pdfFileText(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The file opened with the password, tried as UTF-8 and then as Latin-1
// (older encryption takes single-byte passwords). Throws what libqpdf throws.
std::unique_ptr<QPDF> openPdf(const QByteArray &bytes, const QString &password)
{
    const QByteArray utf8 = password.toUtf8();
    const QByteArray latin1 = password.toLatin1();
    for (const QByteArray *attempt : {&utf8, &latin1}) {
        auto pdf = std::make_unique<QPDF>();
        pdf->setSuppressWarnings(true);
        try {
            pdf->processMemoryFile("PDF", bytes.constData(), size_t(bytes.size()), attempt->constData());
            return pdf;
        } catch (const QPDFExc &e) {
            // Rethrows any error that is not a refused password, a refusal on the Latin-1 try, and
            // a refusal when both encodings give the same bytes (an ASCII password such as "abc"),
            // where a second try would only repeat the first.
            if (e.getErrorCode() != qpdf_e_password || attempt == &latin1 || latin1 == utf8)
                throw;
        }
    }
    // Every path through the loop returns or throws, so control never reaches this line.
    return nullptr; // not reached
}

bool isPasswordError(const std::exception &e)
{
    const auto *exc = dynamic_cast<const QPDFExc *>(&e);
    return exc && exc->getErrorCode() == qpdf_e_password;
}

// Normalises corners so that [100 200 0 0] becomes the rectangle (0,0)-(100,200). Non-rectangles
// and non-finite numbers give nothing, and callers fall back to another box.
std::optional<QRectF> rectangle(QPDFObjectHandle h)
{
    if (!h.isRectangle())
        return {};
    const auto r = h.getArrayAsRectangle();
    for (double v : {r.llx, r.lly, r.urx, r.ury})
        if (!std::isfinite(v))
            return {};
    return QRectF(QPointF(std::min(r.llx, r.urx), std::min(r.lly, r.ury)),
                  QPointF(std::max(r.llx, r.urx), std::max(r.lly, r.ury)));
}

QPDFObjectHandle array(const QRectF &r)
{
    // QRectF's top() is its smaller y, so this writes the lower-left corner first, which is the
    // order a PDF rectangle uses.
    return QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(r.left(), r.top(), r.right(), r.bottom()));
}

// `inner` kept inside `outer`; `fallback` when nothing of it is left.
QRectF inside(const std::optional<QRectF> &inner, const QRectF &outer, const QRectF &fallback)
{
    if (!inner)
        return fallback;
    const QRectF r = inner->intersected(outer);
    return r.isEmpty() ? fallback : r;
}

// Gives 0, 90, 180 or 270. For example, -90 becomes 270 and 450 becomes 90, while 45, non-numbers,
// non-finite values and magnitudes over 1e9 give 0. The last limit keeps llround within range.
int rotation(QPDFObjectHandle h)
{
    if (!h.isNumber())
        return 0;
    const double v = h.getNumericValue();
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        return 0;
    long long r = std::llround(v) % 360;
    if (r < 0)
        r += 360;
    return r % 90 == 0 ? int(r) : 0;
}

// Maps ICU's layout types to 1..4. 0 means unknown, which completed() fills in.
int directionCode(ULayoutType t)
{
    switch (t) {
    case ULOC_LAYOUT_LTR:
        return 1;
    case ULOC_LAYOUT_RTL:
        return 2;
    case ULOC_LAYOUT_TTB:
        return 3;
    case ULOC_LAYOUT_BTT:
        return 4;
    default:
        return 0;
    }
}

// The /ID strings are kept as raw bytes. Name values drop their leading slash, so /TwoColumnLeft
// is stored as "TwoColumnLeft". Nothing past the IDs is set unless the root is a dictionary.
void readCatalogue(QPDF &pdf, PdfFacts &facts)
{
    QPDFObjectHandle ids = pdf.getTrailer().getKey("/ID");
    if (ids.isArray()) {
        QList<QByteArray> strings;
        for (QPDFObjectHandle id : ids.aitems())
            if (id.isString()) {
                const std::string bytes = id.getStringValue();
                strings << QByteArray(bytes.data(), qsizetype(bytes.size()));
            }
        facts.fileIDs = strings;
    }

    QPDFObjectHandle root = pdf.getRoot();
    if (!root.isDictionary())
        return;
    facts.hasCatalogue = true;
    QPDFObjectHandle layout = root.getKey("/PageLayout");
    if (layout.isName())
        facts.pageLayout = QByteArray::fromStdString(layout.getName()).mid(1);
    QPDFObjectHandle prefs = root.getKey("/ViewerPreferences");
    if (prefs.isDictionary()) {
        facts.hasViewerPreferences = true;
        QPDFObjectHandle area = prefs.getKey("/ViewArea");
        if (area.isName())
            facts.viewArea = QByteArray::fromStdString(area.getName()).mid(1);
        QPDFObjectHandle fit = prefs.getKey("/FitWindow");
        if (fit.isBool())
            facts.fitWindow = fit.getBoolValue();
    }
    QPDFObjectHandle lang = root.getKey("/Lang");
    if (lang.isString())
        facts.language = pdfFileText(lang.getUTF8Value());
}

void readPermissions(QPDF &pdf, PdfFacts &facts)
{
    facts.encrypted = pdf.isEncrypted();
    // Owner rights are held when the file is not encrypted or the owner password matched. Owner
    // rights allow printing and commenting whatever the permission flags say.
    facts.ownerUnlocked = !facts.encrypted || pdf.ownerPasswordMatched();
    facts.allowsPrinting = facts.ownerUnlocked || pdf.allowPrintLowRes();
    facts.allowsCommenting = facts.ownerUnlocked || pdf.allowModifyAnnotation();
}

// The crop box is clipped to the media box and falls back to it. Bleed, trim and art are clipped
// to the media box and fall back to the crop box. A missing trim box on a 612×792 page therefore
// takes the crop box.
void readPages(const std::vector<QPDFPageObjectHelper> &pages, PdfFacts &facts)
{
    facts.pages.reserve(qsizetype(pages.size()));
    for (QPDFPageObjectHelper page : pages) {
        PdfFacts::Page p;
        const QRectF media = rectangle(page.getMediaBox()).value_or(kDefaultMediaBox);
        const QRectF crop = inside(rectangle(page.getCropBox()), media, media);
        p.boxes[int(PdfBox::Media)] = media;
        p.boxes[int(PdfBox::Crop)] = crop;
        p.boxes[int(PdfBox::Bleed)] = inside(rectangle(page.getBleedBox()), media, crop);
        p.boxes[int(PdfBox::Trim)] = inside(rectangle(page.getTrimBox()), media, crop);
        p.boxes[int(PdfBox::Art)] = inside(rectangle(page.getArtBox()), media, crop);
        p.rotation = rotation(page.getAttribute("/Rotate", false));
        facts.pages << p;
    }
}

// The outline is walked here rather than by libqpdf's outline helper, which
// builds the whole tree first and never ends on an item whose /First or
// /Next leads back to itself. Each item is read once: a link to an item
// already read (a loop, or an item listed twice) ends its list there.
struct OutlineReader {
    QPDF &pdf;
    // Maps each page object's id to its index in the page list, so outline destinations resolve to
    // page numbers.
    const std::map<QPDFObjGen, int> &pageIndex;
    // Counts items across the whole outline, not per list.
    int items = 0;
    std::set<QPDFObjGen> seen;
    QPDFObjectHandle dests;                              // the catalogue's /Dests
    std::unique_ptr<QPDFNameTreeObjectHelper> namedDests; // /Names /Dests
    // Makes sure the name tree is looked up at most once, even when the file has none.
    bool namedDestsLooked = false;

    // Whether the item may be read: a dictionary not read before.
    bool take(QPDFObjectHandle item)
    {
        if (!item.isDictionary())
            return false;
        const QPDFObjGen id = item.getObjGen();
        // Direct objects have no id to record and always pass. Indirect ones pass only the first
        // time they are seen.
        return !id.isIndirect() || seen.insert(id).second;
    }

    // A named destination's array (or its dictionary's /D).
    QPDFObjectHandle named(QPDFObjectHandle name)
    {
        // A name is looked up in the catalogue's /Dests dictionary and a string in the /Names
        // /Dests tree. A dictionary found either way is unwrapped to its /D.
        QPDFObjectHandle found = QPDFObjectHandle::newNull();
        if (name.isName()) {
            // isInitialized tells a lookup not yet made apart from one that found nothing.
            if (!dests.isInitialized())
                dests = pdf.getRoot().getKey("/Dests");
            if (dests.isDictionary())
                found = dests.getKey(name.getName());
        } else if (name.isString()) {
            if (!namedDestsLooked) {
                namedDestsLooked = true;
                QPDFObjectHandle names = pdf.getRoot().getKey("/Names");
                QPDFObjectHandle tree = names.isDictionary() ? names.getKey("/Dests") : QPDFObjectHandle::newNull();
                if (tree.isDictionary())
                    namedDests = std::make_unique<QPDFNameTreeObjectHelper>(tree, pdf, false);
            }
            try {
                if (namedDests)
                    namedDests->findObject(name.getUTF8Value(), found);
            } catch (...) {
                // A broken tree names no page; the outline stands.
                found = QPDFObjectHandle::newNull();
            }
        }
        if (found.isDictionary())
            found = found.getKey("/D");
        return found;
    }

    // The page an item's destination (or its go-to action's) names.
    QPDFObjectHandle destinationPage(QPDFObjectHandle item)
    {
        // An item's own /Dest wins. Its go-to action's /D is used only when /Dest is null.
        QPDFObjectHandle dest = item.getKey("/Dest");
        if (dest.isNull()) {
            QPDFObjectHandle action = item.getKey("/A");
            if (action.isDictionary() && action.getKey("/S").isNameAndEquals("/GoTo"))
                dest = action.getKey("/D");
        }
        if (dest.isName() || dest.isString())
            dest = named(dest);
        // The first element of an explicit destination array is the page.
        if (dest.isArray() && dest.getArrayNItems() > 0)
            return dest.getArrayItem(0);
        return QPDFObjectHandle::newNull();
    }

    void readItem(QPDFObjectHandle item, PdfOutline &into, int depth)
    {
        QPDFObjectHandle title = item.getKey("/Title");
        if (title.isString())
            into.title = pdfFileText(title.getUTF8Value());
        QPDFObjectHandle page = destinationPage(item);
        // Only an indirect reference to a known page sets pageIndex. Anything else leaves
        // into.pageIndex as it was.
        if (page.isIndirect()) {
            const auto found = pageIndex.find(page.getObjGen());
            if (found != pageIndex.end())
                into.pageIndex = found->second;
        }
        QPDFObjectHandle action = item.getKey("/A");
        // A go-to-remote action names a page of another file by number. Only a non-negative
        // integer is kept.
        if (action.isDictionary() && action.getKey("/S").isNameAndEquals("/GoToR")) {
            QPDFObjectHandle dest = action.getKey("/D");
            if (dest.isArray() && dest.getArrayNItems() > 0 && dest.getArrayItem(0).isInteger()
                && dest.getArrayItem(0).getIntValue() >= 0)
                into.actionPageIndex = dest.getArrayItem(0).getIntValue();
        }
        if (depth < kMaxOutlineDepth)
            readList(item.getKey("/First"), into, depth + 1);
    }

    // An item and the ones its /Next links lead to, as children of `into`.
    void readList(QPDFObjectHandle item, PdfOutline &into, int depth)
    {
        // The list ends at the first entry that is not a dictionary or was already read.
        for (; take(item); item = item.getKey("/Next")) {
            // Once the limit is passed, the counter keeps rising, so every later list also stops
            // at its first item.
            if (++items > kMaxOutlineItems)
                return;
            into.children.append(PdfOutline());
            readItem(item, into.children.last(), depth);
        }
    }
};

// Does nothing unless /Outlines exists and has a dictionary /First.
void readOutline(QPDF &pdf, const std::vector<QPDFPageObjectHelper> &pages, PdfFacts &facts)
{
    QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
    if (!outlines.isDictionary() || !outlines.getKey("/First").isDictionary())
        return;
    std::map<QPDFObjGen, int> pageIndex;
    for (size_t i = 0; i < pages.size(); ++i)
        pageIndex.emplace(pages[i].getObjectHandle().getObjGen(), int(i));
    OutlineReader reader{pdf, pageIndex};
    // Marks the outline root as read, so a /Next or /First leading back to it ends that list.
    reader.take(outlines);
    PdfOutline root;
    // Top-level items start at depth 1.
    reader.readList(outlines.getKey("/First"), root, 1);
    facts.outline = std::move(root);
}

// Pages under a page-tree node, each subtree counted once however often it
// is listed; none for a tree that holds itself or runs too deep.
class PageTreeCounter {
public:
    static constexpr int kMaxDepth = 1024;
    // Counts stop growing here: far past any cap, far below overflow.
    static constexpr qint64 kSaturated = qint64(1) << 60;

    // A node without a /Kids array, including a non-dictionary, counts as one page. Indirect nodes
    // store their count in m_counted. A subtree listed twice is walked once, and its stored count
    // is added for each listing. m_open holds the nodes on the current path, so meeting one again
    // means a loop.
    std::optional<qint64> count(QPDFObjectHandle node, int depth)
    {
        QPDFObjectHandle kids = node.isDictionary() ? node.getKey("/Kids") : QPDFObjectHandle::newNull();
        if (!kids.isArray())
            return 1; // a page
        // Checked after the leaf test, so leaves count at any depth and only deeper inner nodes
        // fail.
        if (depth > kMaxDepth)
            return std::nullopt;
        const QPDFObjGen id = node.getObjGen();
        const bool indirect = node.isIndirect();
        if (indirect) {
            if (const auto known = m_counted.find(id); known != m_counted.end())
                return known->second;
            if (!m_open.insert(id).second)
                return std::nullopt; // the tree holds itself
        }
        qint64 total = 0;
        for (const QPDFObjectHandle &kid : kids.aitems()) {
            const std::optional<qint64> under = count(kid, depth + 1);
            if (!under)
                return std::nullopt;
            // Repeated listings can double the count at each level. The minimum keeps the total at
            // or below 2^60.
            total = std::min(kSaturated, total + *under);
        }
        if (indirect) {
            m_open.erase(id);
            m_counted.emplace(id, total);
        }
        return total;
    }

private:
    std::map<QPDFObjGen, qint64> m_counted;
    std::set<QPDFObjGen> m_open;
};

// Catalogue and permissions must read, or the facts stay empty and unreadable. Pages are kept only
// when libqpdf finds exactly pageCount of them, so its indices line up with the page library's. A
// failing outline drops only the outline, and a failing page read drops the pages.
std::shared_ptr<const PdfFacts> readFacts(const QByteArray &bytes, const QString &password, int pageCount)
{
    auto facts = std::make_shared<PdfFacts>();
    std::unique_ptr<QPDF> pdf;
    try {
        pdf = openPdf(bytes, password);
        readCatalogue(*pdf, *facts);
        readPermissions(*pdf, *facts);
        facts->readable = true;
    } catch (...) {
        // libqpdf could not read it: no facts.
        *facts = PdfFacts();
    }
    if (facts->readable) {
        // Pages and outline are read apart: a broken page tree or outline
        // leaves the catalogue's facts standing.
        try {
            const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*pdf).getAllPages();
            if (int(pages.size()) == pageCount) {
                readPages(pages, *facts);
                try {
                    readOutline(*pdf, pages, *facts);
                } catch (...) {
                    facts->outline.reset();
                }
            }
        } catch (...) {
            facts->pages.clear();
        }
    }
    // Computed even for unreadable files. With no language the result is {1, 3}.
    facts->languageDirections = LanguageDirections::forLanguage(facts->language.value_or(QString()));
    // pdf is null only when openPdf threw. If a later step threw, warnings gathered so far are
    // still copied.
    if (pdf) {
        try {
            for (const QPDFExc &w : pdf->getWarnings()) {
                if (facts->warnings.size() >= kMaxWarnings)
                    break;
                facts->warnings << QString::fromUtf8(w.what());
            }
        } catch (...) {
        }
    }
    return facts;
}

} // namespace

// Fills a missing axis (0) from the other. Horizontal characters (1, 2) get top-to-bottom lines
// (3), and otherwise lines get 1. So (2,0) gives (2,3), (3,0) gives (3,1), and (0,0) gives (1,3).
LanguageDirections LanguageDirections::completed(int characters, int lines)
{
    if (lines == 0)
        lines = characters < 3 ? 3 : 1;
    if (characters == 0)
        characters = lines < 3 ? 3 : 1;
    return {characters, lines};
}

LanguageDirections LanguageDirections::forLanguage(const QString &tag)
{
    const QByteArray t = tag.trimmed().toLatin1();
    if (t.isEmpty())
        return {1, 3};
    // Zeroed, and the parse is given one byte less, so the id always ends in a terminator.
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(t.constData(), id, sizeof id - 1, &parsed, &status);
    // An unparsable tag gives completed(0, 0), which is {1, 3}.
    if (U_FAILURE(status) || id[0] == '\0')
        return completed(0, 0);
    UErrorCode cs = U_ZERO_ERROR, ls = U_ZERO_ERROR;
    const ULayoutType c = uloc_getCharacterOrientation(id, &cs);
    const ULayoutType l = uloc_getLineOrientation(id, &ls);
    return completed(U_FAILURE(cs) ? 0 : directionCode(c), U_FAILURE(ls) ? 0 : directionCode(l));
}

// A negative page count becomes 0, and each page gets one PageState.
PdfFile::PdfFile(QByteArray bytes, QString path, int pageCount, QString password)
    : m_bytes(std::move(bytes)), m_path(std::move(path)), m_pageCount(std::max(0, pageCount)),
      m_password(std::move(password)), m_pages(size_t(m_pageCount))
{
}

QString PdfFile::password() const
{
    QMutexLocker lock(&m_mutex);
    return m_password;
}

// Facts are built once, under the mutex, so concurrent callers wait for the first build. They are
// kept until setLocked or takePassword drops them. A locked file gets empty facts.
std::shared_ptr<const PdfFacts> PdfFile::facts() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_facts)
        m_facts = m_locked ? std::make_shared<const PdfFacts>() : readFacts(m_bytes, m_password, m_pageCount);
    return m_facts;
}

PdfPermission PdfFile::permission() const
{
    QMutexLocker lock(&m_mutex);
    if (m_locked)
        return PdfPermission::Locked;
    const auto f = facts();
    // An unreadable file gives User even when it is not encrypted.
    return f->readable && f->ownerUnlocked ? PdfPermission::Owner : PdfPermission::User;
}

bool PdfFile::isLocked() const
{
    QMutexLocker lock(&m_mutex);
    return m_locked;
}

void PdfFile::setLocked()
{
    QMutexLocker lock(&m_mutex);
    m_locked = true;
    // Drops the facts so the next request gives the empty ones of a locked file.
    m_facts.reset();
}

// The password is tested before the mutex is taken. Only a refused password returns false. On
// success the facts and each page's rotation and direction angles are cleared, so they are worked
// out again under the new password.
bool PdfFile::takePassword(const QString &password)
{
    try {
        openPdf(m_bytes, password);
    } catch (const std::exception &e) {
        // Only a refused password refuses; a file libqpdf cannot read at
        // all is left to the page library.
        if (isPasswordError(e))
            return false;
    } catch (...) {
    }
    QMutexLocker lock(&m_mutex);
    m_password = password;
    m_locked = false;
    m_facts.reset();
    for (PageState &s : m_pages) {
        s.intrinsicRotation.reset();
        s.characterDirectionAngle.reset();
        s.lineDirectionAngle.reset();
    }
    return true;
}

// f runs while the mutex is held. An index outside the page list is ignored.
void PdfFile::withPageState(int index, const std::function<void(PageState &)> &f) const
{
    QMutexLocker lock(&m_mutex);
    if (index >= 0 && size_t(index) < m_pages.size())
        f(m_pages[size_t(index)]);
}

// Reopens the file with the current password on each call. It gives empty bytes for a bad index, a
// page count that does not match, or any libqpdf failure. A non-empty media box replaces the
// page's own. With no crop, all four inner boxes are removed, so they default to the media box.
QByteArray PdfFile::onePageFile(int index, const QRectF &media, const std::optional<QRectF> &crop) const
{
    if (index < 0 || index >= m_pageCount)
        return {};
    try {
        std::unique_ptr<QPDF> source = openPdf(m_bytes, password());
        QPDFPageDocumentHelper sourcePages(*source);
        // Boxes the page inherits become its own, so that removing one
        // removes it.
        sourcePages.pushInheritedAttributesToPage();
        std::vector<QPDFPageObjectHelper> pages = sourcePages.getAllPages();
        if (int(pages.size()) != m_pageCount)
            return {};
        QPDFObjectHandle page = pages[size_t(index)].getObjectHandle();
        if (!media.isEmpty())
            page.replaceKey("/MediaBox", array(media));
        if (crop) {
            page.replaceKey("/CropBox", array(*crop));
        } else {
            for (const char *key : {"/CropBox", "/BleedBox", "/TrimBox", "/ArtBox"})
                page.removeKey(key);
        }
        QPDF out;
        out.setSuppressWarnings(true);
        out.emptyPDF();
        // The page from the source file is appended to a new empty document. The writer then
        // serialises the result to memory.
        QPDFPageDocumentHelper(out).addPage(QPDFPageObjectHelper(page), false);
        QPDFWriter writer(out);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (...) {
        return {};
    }
}

// Gives nothing when libqpdf cannot open the bytes, /Pages is not a dictionary, or the tree loops
// or runs too deep.
std::optional<qint64> PdfFile::pageTreeCount(const QByteArray &bytes, const QString &password)
{
    try {
        const std::unique_ptr<QPDF> pdf = openPdf(bytes, password);
        QPDFObjectHandle pages = pdf->getRoot().getKey("/Pages");
        if (!pages.isDictionary())
            return std::nullopt;
        return PageTreeCounter().count(pages, 0);
    } catch (...) {
        return std::nullopt;
    }
}
