/*
 * Implements the one-dimensional barcode element: its defaults, content checking, minimum size,
 * copying, and file writing and reading. drawContent wraps the content with barcodeTextWithString
 * for the current encodeMode. contentError and changeMinWidthAndHeight clean that text with
 * dealBarCodeText and encode it through DzBarcode. Readers use the BaseInit constructor and
 * readElement, which applies the box only after every child has been read. Set-up records the
 * initial size and computes the minimum size; afterwards, observation keeps the recorded size in
 * step with rect.
 */
#include "elements/WdBarcode.h"
#include "document/ObservedKeys.h"
#include "util/DefaultFontName.h"

#include "util/DzLanguage.h"
#include "document/file/Barcode.h"
#include "document/file/DzXMLElement.h"
#include "context/WdConfigHelper.h"
#include "elements/BarcodeString.h"
#include "elements/CodeElementGeometry.h"
#include "elements/DzBarcode.h"
#include "document/LabelReads.h"
#include "context/MenuHelper.h"

namespace {

// A language-table key; the constructor stores the string it maps to as the font name.
const QString kDefaultFontKey = QStringLiteral("默认");

} // namespace

WdBarcode::WdBarcode(QObject *parent)
    : WdFontObject(parent)
{
    setFontName(DzLanguage::stringForKey(kDefaultFontKey));
    // 10 points are converted to millimetres, the unit fontHeight is kept in.
    setFontHeight(MenuHelper::shared().ToMMFromPoint(10));
    setVerAlignment(1);
    setHorAlignment(qint64(WdConfigHelper::defaultBarcodeHorAlignment()));
    setEncodeMode(0);
    setTextFlag(qint64(WdConfigHelper::defaultBarcodeTextFlag()));
    setHidenText(false);
    // The sample is cleaned and wrapped for mode 0 explicitly, matching the encodeMode set above.
    setContent(String::barcodeTextWithString(String::dealBarCodeText(QStringLiteral("12345678"), 0), 0));
}

// Readers start from the plain base defaults; readElement supplies every field the file holds.
WdBarcode::WdBarcode(BaseInit, QObject *parent)
    : WdFontObject(parent)
{
}

WdBarcode::~WdBarcode() = default;

void WdBarcode::setInitializeHeight(double v) { setAndNotify(m_initializeHeight, v, QStringLiteral("initializeHeight")); }
void WdBarcode::setInitializeWidth(double v) { setAndNotify(m_initializeWidth, v, QStringLiteral("initializeWidth")); }
void WdBarcode::setMinCodeHeight(double v) { setAndNotify(m_minCodeHeight, v, QStringLiteral("minCodeHeight")); }
void WdBarcode::setMinCodeWidth(double v) { setAndNotify(m_minCodeWidth, v, QStringLiteral("minCodeWidth")); }
void WdBarcode::setHidenText(bool v) { setAndNotify(m_hidenText, v, QStringLiteral("hidenText")); }
void WdBarcode::setTextFlag(qint64 v) { setAndNotify(m_textFlag, v, QStringLiteral("textFlag")); }
void WdBarcode::setEncodeMode(qint64 v) { setAndNotify(m_encodeMode, v, QStringLiteral("encodeMode")); }

QString WdBarcode::drawContent() const
{
    return String::barcodeTextWithString(content(), m_encodeMode);
}

QString WdBarcode::contentError() const
{
    // An empty cleaned text means the symbology rejected the content. A non-empty one can still
    // fail in the encoder, which then fills in the message.
    const QString cleaned = String::dealBarCodeText(drawContent(), m_encodeMode);
    if (cleaned.isEmpty())
        return QStringLiteral("Content not valid for the symbology");
    QString error;
    if (!DzBarcode::barcodeArrayWithString(cleaned, m_encodeMode, &error))
        return error;
    return {};
}

void WdBarcode::changeMinWidthAndHeight()
{
    const QString cleaned = String::dealBarCodeText(drawContent(), m_encodeMode);
    const QString text = String::barcodeTextWithString(cleaned, m_encodeMode);
    const auto modules = DzBarcode::barcodeArrayWithString(text, m_encodeMode);
    // n is the module count, or 0 when encoding fails, which makes the minimum width 0.
    const double n = modules ? double(modules->size()) : 0.0;
    // Example: 100 modules at 300 dpi give 100 * 25.4 / 300 * 0.5, about 4.23 mm; a dpi of 0 or
    // below also gives a minimum width of 0.
    const double dpi = LabelReads::lastPrinterDPI();
    // The minimum height is the font height plus 3 mm.
    setMinCodeHeight(fontHeight() + 3);
    // Half a printer dot per module.
    setMinCodeWidth(dpi > 0 ? n * 25.4 / dpi * 0.5 : 0.0);
}

void WdBarcode::resetRect()
{
    // The base reset runs first; its rect is then replaced by the 40 x 12 initial rect, and that
    // one rect object is set as both rect and tranRect.
    WdFontObject::resetRect();
    const WdRectPtr r = CodeElementGeometry::initialRect(*this, 40, 12);
    setRect(r);
    setTranRect(r);
}

std::shared_ptr<WdBarcode> WdBarcode::copy() const
{
    // The default constructor applies new-barcode defaults, and each field below then overwrites
    // them; without a source rect, the copy keeps the rect it had after copyPlacementTo.
    auto c = std::make_shared<WdBarcode>();
    copyPlacementTo(*c);
    if (rect()) {
        const WdRectPtr r = CodeElementGeometry::copyRect(*rect());
        c->setRect(r);
        c->setTranRect(r);
    }
    c->setContent(content());
    c->setFontName(fontName());
    c->setFontHeight(fontHeight());
    c->setFontStyleIsBlod(fontStyleIsBlod());
    c->setFontStyleIsUnderLine(fontStyleIsUnderLine());
    c->setFontStyleIsitalics(fontStyleIsitalics());
    c->setHorAlignment(horAlignment());
    c->setEncodeMode(m_encodeMode);
    c->setTextFlag(m_textFlag);
    c->setHidenText(m_hidenText);
    c->setContentType(contentType());
    c->setSelectedDataIndexs(selectedDataIndexs());
    c->setTextDataFormat(textDataFormat());
    // A source that has an old copy group ID passes it on, so copies of copies keep pointing at
    // the same element; otherwise the source's own group ID is used.
    c->setOldCopyGroupID(oldCopyGroupID() ? oldCopyGroupID() : groupID());
    return c;
}

std::shared_ptr<Records::Record> WdBarcode::info() const
{
    auto r = std::make_shared<Records::Barcode>();
    r->lockMovement = Records::lockFlag(isLocked());
    // endRotate is written as the orientation; readElement sets both endRotate and tranRotate from
    // it.
    r->orientation = Records::degrees(endRotate());
    const WdRect box = rect() ? *rect() : WdRect();
    r->x = Records::dec3(box.x());
    r->y = Records::dec3(box.y());
    r->width = Records::dec3(box.width());
    r->height = Records::dec3(box.height());
    r->content = content();
    r->fontName = DefaultFontName::forFile(fontName());
    r->fontHeight = Records::dec3(fontHeight());
    r->fontStyleIsBlod = fontStyleIsBlod();
    r->fontStyleIsitalics = fontStyleIsitalics();
    r->fontStyleIsUnderLine = fontStyleIsUnderLine();
    // encodeMode is written as "type", textFlag as "flags", and hidenText as "1" or "0";
    // readElement reads these same names back.
    r->type = QString::number(m_encodeMode);
    r->flags = QString::number(m_textFlag);
    r->hidenText = QString::number(m_hidenText ? 1 : 0);
    r->selectedDataIndexs = selectedDataIndexs();
    r->textDataFormat = textDataFormat();
    r->groupID = groupID();
    return r;
}

std::shared_ptr<WdBarcode> WdBarcode::initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                      const QString &version)
{
    // isWindowsLabel and version are stored, but readElement does not use them.
    auto b = std::make_shared<WdBarcode>(BaseInit{});
    b->m_isWindowsLabel = isWindowsLabel;
    b->m_version = version;
    b->readElement(element);
    return b;
}

std::shared_ptr<WdBarcode> WdBarcode::initWithElement(const DzXMLElement &element)
{
    auto b = std::make_shared<WdBarcode>(BaseInit{});
    b->readElement(element);
    return b;
}

void WdBarcode::readElement(const DzXMLElement &element)
{
    // The geometry is gathered first and applied after the loop, so the order of children does not
    // matter; a repeated field overwrites the earlier one.
    double x = 0, y = 0, w = 0, h = 0;
    for (const DzXMLElement::Ptr &child : element.children()) {
        if (!child)
            continue;
        const QString &name = child->name();
        const std::optional<QString> &text = child->text();
        if (name == u"lockMovement") {
            setIsLocked(Records::flagOf(text));
        } else if (name == u"orientation") {
            const float angle = float(Records::floatOf(text));
            setEndRotate(angle);
            setTranRotate(angle);
        } else if (name == u"x") {
            x = Records::doubleOf(text);
        } else if (name == u"y") {
            y = Records::doubleOf(text);
        } else if (name == u"width") {
            w = Records::doubleOf(text);
        } else if (name == u"height") {
            h = Records::doubleOf(text);
        } else if (name == u"content") {
            setContent(text);
            setOldContent(text);
        } else if (name == u"fontName") {
            // The stored name is kept even when this system lacks the font:
            // drawing falls back, and saving again keeps the label's choice.
            setFontName(DefaultFontName::forElement(text));
        } else if (name == u"fontHeight") {
            setFontHeight(Records::floatOf(text));
        } else if (name == u"fontStyleIsBlod") {
            setFontStyleIsBlod(Records::flagOf(text));
        } else if (name == u"fontStyleIsUnderLine") {
            setFontStyleIsUnderLine(Records::flagOf(text));
        } else if (name == u"fontStyleIsitalics") {
            setFontStyleIsitalics(Records::flagOf(text));
        } else if (name == u"isTemplate") {
            setIsTemplate(Records::flagOf(text));
        } else if (name == u"hidenText") {
            setHidenText(Records::flagOf(text));
        } else if (name == u"type") {
            setEncodeMode(Records::integerOf(text));
        } else if (name == u"flags") {
            // Any nonzero flags value is stored as 1, and zero stays 0.
            setTextFlag(Records::integerOf(text) != 0 ? 1 : 0);
        } else if (name == u"textDataFormat") {
            setTextDataFormat(text);
        } else if (name == u"selectedDataIndexs") {
            setSelectedDataIndexs(text);
        } else if (name == u"groupID" || name == u"id") {
            setGroupID(text);
        }
    }
    // An element with no children gets no rect, and its alignment and isCreated stay untouched.
    // Otherwise the text is always centred, and a missing width or height becomes 30 or 10 mm.
    // Example: no width with height 8 gives 30 x 8.
    if (!element.children().isEmpty()) {
        setHorAlignment(WdFontObject::Center);
        setIsCreated(true);
        const WdRectPtr r = WdRect::rectWithX(x, y, w == 0 ? 30.0 : w, h == 0 ? 10.0 : h);
        setRect(r);
        setTranRect(r);
    }
    // An absent or empty group ID is replaced by a fresh one.
    if (!groupID() || groupID()->isEmpty())
        setGroupID(WdRectObject::makeGroupID());
}

void WdBarcode::initClassTypeAndAddObserver()
{
    WdFontObject::initClassTypeAndAddObserver();
    setClassType(classType() | ClassType::Barcode);
    // Built once, on the first call, and shared by every barcode.
    static const QSet<QString> keys = ObservedKeys::joined(ObservedKeys::font(), {"encodeMode", "textFlag", "hidenText"});
    addObserversForKeyPaths(keys);
    // The initial size is recorded only when a rect exists; the minimum size is computed
    // regardless.
    if (rect()) {
        setInitializeWidth(rect()->width());
        setInitializeHeight(rect()->height());
    }
    changeMinWidthAndHeight();
}

void WdBarcode::observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                       void *context)
{
    // The rect keeps the recorded size in step; changes to content, font, mode, text flag or
    // creation call autoCodeWidth. The base handler runs last in every case.
    if (keyPath == u"rect") {
        if (rect()) {
            setInitializeWidth(rect()->width());
            setInitializeHeight(rect()->height());
        }
    } else if (keyPath == u"content" || keyPath == u"fontName" || keyPath == u"fontHeight"
               || keyPath == u"encodeMode" || keyPath == u"textFlag" || keyPath == u"isCreated") {
        autoCodeWidth();
    }
    WdFontObject::observeValueForKeyPath(keyPath, object, change, context);
}
