/*
 * Implements the PDF page element. A new element gets border defaults, while file readers use the
 * BaseInit constructor and then set each value from the record's XML children. info() writes a
 * quarter-turned box turned back about its centre, and initWithElement() applies the same turn
 * when reading, so the model box comes back at the same centre. showPage() takes its content from
 * the page list when the file has one, and only otherwise draws a thumbnail from the style
 * document. Every setter ends in a change notification, and this level registers its own keys
 * after the content level's.
 */
#include "document/WdPDF.h"

#include "document/ObservedKeys.h"
#include "document/file/DzPDF.h"
#include "document/file/DzXMLElement.h"
#include "document/file/PDF.h"
#include "document/file/PDFList.h"
#include "document/file/PDFObj.h"
#include "context/MenuHelper.h"
#include "pdf/PDFPageExt.h"

namespace {

// Exact float comparison: only 90 and 270 count, so -90 or 450 are treated as unturned.
bool isQuarterTurn(float orientation)
{
    return orientation == 90.0f || orientation == 270.0f;
}

} // namespace

WdPDF::WdPDF(QObject *parent)
    : WdContentObject(parent)
{
    // These setters already notify, but this level's keys are only registered later, in
    // initClassTypeAndAddObserver().
    setBorderColor(QStringLiteral("#000000"));
    setBorderHeight(MenuHelper::shared().ToMMFromPoint(2.0));
    setBorderDisplay(false);
    setAntiColor(false);
}

// Leaves the members at their declared defaults: border hidden, width 0, no colour, not inverted.
WdPDF::WdPDF(BaseInit, QObject *parent)
    : WdContentObject(parent)
{
}

WdPDF::~WdPDF() = default;

// Built once and shared by every call; initClassTypeAndAddObserver() joins it with the content
// keys.
const QStringList &WdPDF::observedKeys()
{
    static const QStringList keys{QStringLiteral("borderDisplay"), QStringLiteral("borderColor"),
                                  QStringLiteral("borderHeight"), QStringLiteral("antiColor")};
    return keys;
}

// isHidden and styleImage are not in observedKeys(), so this level's handler is not registered for
// them, although their setters still notify.
void WdPDF::setAntiColor(bool v) { setAndNotify(m_antiColor, v, QStringLiteral("antiColor")); }
void WdPDF::setIsHidden(bool v) { setAndNotify(m_isHidden, v, QStringLiteral("isHidden")); }
void WdPDF::setBorderDisplay(bool v) { setAndNotify(m_borderDisplay, v, QStringLiteral("borderDisplay")); }
void WdPDF::setBorderHeight(double v) { setAndNotify(m_borderHeight, v, QStringLiteral("borderHeight")); }
void WdPDF::setBorderColor(const std::optional<QString> &v) { setAndNotify(m_borderColor, v, QStringLiteral("borderColor")); }
void WdPDF::setStyleImage(const QImage &v) { setAndNotify(m_styleImage, v, QStringLiteral("styleImage")); }

void WdPDF::initClassTypeAndAddObserver()
{
    WdContentObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::PDF);
    // The static set is built once, so every PDF element registers the same set instead of
    // building its own.
    static const QSet<QString> keys = ObservedKeys::joined(ObservedKeys::content(), observedKeys());
    addObserversForKeyPaths(keys);
}

std::shared_ptr<Records::Record> WdPDF::info() const
{
    auto r = std::make_shared<Records::PDF>();
    r->lockMovement = Records::lockFlag(isLocked());
    // A missing rect is written as a zero box at the origin.
    const WdRect box = rect() ? *rect() : WdRect();
    // For example, box (10, 20, 40 x 28) at 90° is stored as x 16, y 14, width 28, height 40, with
    // the same centre (30, 34).
    if (isQuarterTurn(orientation())) {
        r->x = Records::dec3(box.x() + box.width() / 2 - box.height() / 2);
        r->y = Records::dec3(box.y() + box.height() / 2 - box.width() / 2);
        r->width = Records::dec3(box.height());
        r->height = Records::dec3(box.width());
    } else {
        r->x = Records::dec3(box.x());
        r->y = Records::dec3(box.y());
        r->width = Records::dec3(box.width());
        r->height = Records::dec3(box.height());
    }
    r->orientation = Records::degrees(orientation());
    r->lineType = lineType();
    r->borderColor = m_borderColor;
    r->borderHeight = m_borderHeight;
    r->borderDisplay = m_borderDisplay;
    r->groupID = groupID();
    r->antiColor = m_antiColor;
    return r;
}

// Children with unknown names are skipped, and a repeated name overwrites the earlier value;
// "groupID" and "id" both set the group id, so the later one wins.
std::shared_ptr<WdPDF> WdPDF::initWithElement(const DzXMLElement &element, const QString &)
{
    auto pdf = std::make_shared<WdPDF>(BaseInit{});
    double x = 0, y = 0, w = 0, h = 0;
    for (const DzXMLElement::Ptr &child : element.children()) {
        if (!child)
            continue;
        const QString &name = child->name();
        const std::optional<QString> &text = child->text();
        if (name == u"lockMovement") {
            pdf->setIsLocked(Records::flagOf(text));
        } else if (name == u"orientation") {
            pdf->setOrientation(float(Records::intOf(text)));
        } else if (name == u"x") {
            x = Records::doubleOf(text);
        } else if (name == u"y") {
            y = Records::doubleOf(text);
        } else if (name == u"width") {
            w = Records::doubleOf(text);
        } else if (name == u"height") {
            h = Records::doubleOf(text);
        } else if (name == u"content") {
            pdf->setContent(text);
        } else if (name == u"lineType") {
            pdf->setLineType(Records::integerOf(text));
        } else if (name == u"borderColor") {
            pdf->setBorderColor(text);
        } else if (name == u"borderHeight") {
            pdf->setBorderHeight(Records::floatOf(text));
        } else if (name == u"borderDisplay") {
            pdf->setBorderDisplay(Records::flagOf(text));
        } else if (name == u"isTemplate") {
            pdf->setIsTemplate(Records::flagOf(text));
        } else if (name == u"groupID" || name == u"id") {
            pdf->setGroupID(text);
        } else if (name == u"antiColor") {
            pdf->setAntiColor(Records::flagOf(text));
        }
    }
    pdf->setIsCreated(true);
    // A zero width or height falls back to 40 x 28 mm, but the turned position still uses the raw
    // w and h.
    const double ws = w == 0 ? 40.0 : w;
    const double hs = h == 0 ? 28.0 : h;
    WdRectPtr r;
    if (isQuarterTurn(pdf->orientation()))
        r = WdRect::rectWithX(x + w / 2 - h / 2, y + h / 2 - w / 2, hs, ws);
    else
        r = WdRect::rectWithX(x, y, ws, hs);
    pdf->setRect(r);
    pdf->setTranRect(r);
    // A missing or empty group id gets a fresh one from makeGroupID().
    if (!pdf->groupID() || pdf->groupID()->isEmpty())
        pdf->setGroupID(WdRectObject::makeGroupID());
    return pdf;
}

void WdPDF::showPage(const DzPDF &pdf, int n, int thumbnailSize)
{
    // With a page list, the style document is never consulted, because of the return below.
    if (const auto &list = pdf.pdfList()) {
        const auto pages = list->pages();
        // n counts from 1: n = 0, or n = 4 with three pages, clears the content and hides the
        // element.
        if (n < 1 || n > pages.size()) {
            setContent(QString());
            setIsHidden(true);
        } else {
            // A null page entry leaves the content absent but still shows the element.
            setContent(pages[n - 1] ? pages[n - 1]->content : std::nullopt);
            setIsHidden(false);
        }
        return;
    }
    // Here n is passed on as page n-1 without a range check, and the content becomes the page
    // number as text. With neither source, nothing changes.
    if (const auto &document = pdf.stylePdfDocument()) {
        setStyleImage(PDFPage::thumbnailWithSize(document->page(n - 1), thumbnailSize, 0));
        setContent(QString::number(n));
    }
}
