/*
 * One shared session edits a text element of the label in place. When the edited label draws that
 * element, the session copies the drawing arguments into m_fields, fills m_document once with the
 * styled text (data tags for a bound text) and lets a factory-made view place itself over the
 * element. Each later change to the document is restyled and turned back into run lists (text,
 * font size, font name, and their data-table twins), which syncView hands to the view. Font
 * notifications restyle the selection; saving, zoom, tab changes and quitting end the edit through
 * touchClick. m_rebuilding marks the session's own document changes so textDidChange ignores them.
 */
#include "render/edit/TextEditSession.h"

#include "platform/AppDelay.h"
#include "util/DzLanguage.h"
#include "elements/DzFont.h"
#include "elements/TextStyleHelper.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "render/AtBitmapHelper.h"
#include "document/LabelReads.h"
#include "render/TextLayoutDrawing.h"
#include "render/TextStringBuilder.h"
#include "render/edit/DataFieldTags.h"
#include "util/ColorExt.h"
#include "util/SizeModel.h"
#include "util/StringExt.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <limits>

namespace {

// Makes every character of the document smaller, a step at a time, until
// its laid-out text is no taller than `height`.
void shrinkIntoHeight(QTextDocument &document, double height)
{
    // Sizes at or below 6 are left as they are; each pass multiplies every larger fragment by
    // 0.85, so 12 goes 10.2, 8.67, 7.37, 6.26, then is clamped to 6.
    constexpr double kSmallest = 6.0;
    // The passes stop after 24, once the height is within one unit of the limit, or after a pass
    // that found nothing above the smallest size to shrink.
    for (int guard = 0; guard < 24 && document.size().height() > height + 1; ++guard) {
        bool shrunk = false;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                QTextCharFormat format = fr.charFormat();
                const double size = format.font().pointSizeF();
                if (size <= kSmallest)
                    continue;
                QFont font = format.font();
                font.setPointSizeF(std::max(kSmallest, size * 0.85));
                // The copy of the fragment's font is written back with only the properties it
                // reports as set, so the new point size replaces the old one.
                format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
                QTextCursor c(&document);
                c.setPosition(fr.position());
                c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
                c.setCharFormat(format);
                shrunk = true;
            }
        if (!shrunk)
            break;
    }
}


// Held in a function-local static so it exists before any caller sets it; empty until
// setViewFactory installs one.
TextEditSession::ViewFactory &factory()
{
    static TextEditSession::ViewFactory f;
    return f;
}

// The lists come joined by '&' as text, font-size and font-name lists; padding to three makes
// at(0), at(1) and at(2) valid, so "a&b" gives "a", "b" and an empty name list.
QStringList splitEditLists(const QString &lists)
{
    QStringList parts = lists.split(u'&');
    while (parts.size() < 3)
        parts.append(QString());
    return parts;
}

// False when no application object exists yet.
bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The text an empty text element shows in its place.
bool isPlaceholderShown(const WdText &text, const QString &shown)
{
    // The text counts as empty when its content is absent, empty or the marker "_noContent_"; only
    // then is the shown string compared with "Label" and its vertical form.
    const QString content = text.content().value_or(QString());
    if (!content.isEmpty() && content != QLatin1String("_noContent_"))
        return false;
    return shown == QLatin1String("Label") || shown == TextLayoutDrawing::verticalText(QStringLiteral("Label"));
}

} // namespace

// One test for all callers, kept in a function-local static; empty until setInSightTest installs
// one.
std::function<bool(QObject *, const QRectF &)> &TextEditSession::inSightTest()
{
    static std::function<bool(QObject *, const QRectF &)> test;
    return test;
}

void TextEditSession::setInSightTest(std::function<bool(QObject *, const QRectF &)> test)
{
    inSightTest() = std::move(test);
}

TextEditSession &TextEditSession::shared()
{
    // Made on the first call and not deleted, so the observers and the aboutToQuit connection made
    // in the constructor stay tied to a living object.
    static TextEditSession *session = new TextEditSession;
    return *session;
}

void TextEditSession::setViewFactory(ViewFactory f)
{
    factory() = std::move(f);
}

bool TextEditSession::hasViewFactory()
{
    // True once a non-empty factory has been set.
    return bool(factory());
}

TextEditSession::TextEditSession()
    : m_document(new QTextDocument(this))
{
    // The document can draw tag characters before any text with tags is put into it.
    DataFieldTags::registerWith(m_document);
    NotificationCenter &nc = NotificationCenter::shared();
    // Everything that leaves the text as it is ends the edit first, so no
    // typed character is lost (saving, another tab, a new zoom, a part of a
    // text turned inverse).
    for (const QString &name : {QStringLiteral("SLSaveLabelNotic"), QStringLiteral("SLEditPartTextStyleAnticolorNotic"),
                                QStringLiteral("SLSetScalTimeNotic"), QStringLiteral("SelectedTabIndexNotic")})
        nc.addObserver(this, name, [this](const Notification &) { touchClick(); });
    // Each key of the notification is a style name and its bool value turns that style on or off;
    // the keys are handed to editFontStyle one at a time.
    nc.addObserver(this, QStringLiteral("SLEditFontStyleNotic"), [this](const Notification &n) {
        for (auto it = n.userInfo.cbegin(); it != n.userInfo.cend(); ++it)
            editFontStyle(it.key(), it.value().toBool());
    });
    nc.addObserver(this, QStringLiteral("SLEditFontSizeNotic"), [this](const Notification &n) {
        // A size notification carries either a size key or a font name; when both are present the
        // size key wins and the name is ignored.
        if (n.userInfo.contains(QStringLiteral("titleStr")))
            editFontSizeKey(n.userInfo.value(QStringLiteral("titleStr")).toString());
        else if (n.userInfo.contains(QStringLiteral("fontName")))
            editFontName(n.userInfo.value(QStringLiteral("fontName")).toString());
    });
    nc.addObserver(this, QStringLiteral("SLEditFontNameNotic"), [this](const Notification &n) {
        editFontName(n.userInfo.value(QStringLiteral("fontName")).toString());
    });
    // Quitting ends the edit too, but only when an application object exists at construction.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { touchClick(); });
}

// ---- opening ----

QRectF TextEditSession::editorRect(QPointF o, const QRectF &box, double s, double orientation)
{
    // Fractional orientations are cut to whole degrees. For 90 or 270 the box's width and height
    // swap: a 100 × 20 box at scale 2 gives a rectangle 55 wide (20 × 2 + 15) and 200 high.
    const int turn = int(orientation);
    if (turn != 0 && turn != 180)
        return QRectF(o.x() + box.x() * s, o.y() + box.y() * s, box.height() * s + 15, box.width() * s);
    return QRectF(o.x() + box.x() * s, o.y() + box.y() * s, box.width() * s + 15, box.height() * s);
}

void TextEditSession::openView()
{
    // With no factory set m_view stays empty, which editedTextDrawn checks before using it.
    if (m_view || !factory())
        return;
    m_view = factory()(*this);
}

void TextEditSession::editedTextDrawn(WdDrawLabel &label, const WdText &text, const TextDrawArgs &args,
                                      const AttributedText &fitted, const QTransform &toOverlay)
{
    // Only a main-thread drawing of the label being edited opens or moves the editor; drawings of
    // other labels pass through untouched.
    if (!isMainThread() || !factory() || &label != LabelReads::editLabel())
        return;
    AtBitmapHelper *surface = LabelReads::drawBitmapHelper(label);
    const double zoom = surface && surface->scale() > 0 ? surface->scale() : 1.0;
    const bool opening = !m_view || m_text != &text;
    // The old edit is ended before m_fields is overwritten, so touchClick still works on the
    // previous text's fields.
    if (m_view && m_text != &text)
        touchClick(); // another text: the first edit ends
    m_labelView = surface ? surface->labelView() : nullptr;
    m_dpiScale = LabelReads::DPIScale(label);

    // The fields are refreshed on every drawing, so box, alignment and font follow the element
    // even while the same edit stays open.
    Fields &f = m_fields;
    f.fontName = args.fontName;
    f.fontStyle = args.fontStyle;
    f.fontColor = args.fontColor;
    f.x = args.x;
    f.y = args.y;
    f.width = args.width;
    f.height = args.height;
    f.horAlignment = args.horAlignment;
    f.verAlignment = args.verAlignment;
    f.isAutoSize = args.isAutoSize;
    f.fontHeight = args.fontHeight;
    f.paragraphStyle = args.kvparagraphStyle;
    f.indentWidth = args.indentWidth;

    if (opening) {
        openView();
        if (!m_view)
            return;
        m_text = const_cast<WdText *>(&text);
        m_zoom = zoom;
        m_isChangeFontSize = false;
        // Split before the test so the padded parts are at hand; without any '&' the whole string
        // is the text list and the size and name lists are cleared.
        const QStringList parts = splitEditLists(args.textFormat);
        if (args.textFormat.contains(u'&')) {
            f.textFormat = parts.at(0);
            f.fontSizeFormat = parts.at(1);
            f.fontNameFormat = parts.at(2);
        } else {
            f.textFormat = args.textFormat;
            f.fontSizeFormat.clear();
            f.fontNameFormat.clear();
        }
        // Only setUpExcelTextView refills these, and only for a bound text whose lists contain
        // '&'.
        f.excelTextFormat.clear();
        f.excelFontSizeFormat.clear();
        f.excelFontNameFormat.clear();
        // The text is filled once per edit: later drawings of the element
        // (any canvas repaint) must not replace what is being typed.
        fillContents(label, text, args, fitted);
        // Colouring marks the document as the session's own change, so textDidChange does not
        // restyle or rewrite the lists here.
        m_rebuilding = true;
        applyColour();
        m_rebuilding = false;
        syncView();
    }
    // The box where the drawing put it (turned with the element), 15 wider.
    QRectF r = toOverlay.mapRect(QRectF(f.x, f.y, f.width, f.height));
    r.setWidth(r.width() + 15);
    // place reports whether the view was placed; focus goes to it only on opening and never while
    // printing.
    if (!LabelReads::isPrinting(label) && m_view->place(m_labelView, r) && opening)
        m_view->makeFirstResponder();
}

void TextEditSession::fillContents(WdDrawLabel &, const WdText &text, const TextDrawArgs &args, const AttributedText &fitted)
{
    m_rebuilding = true;
    // The same content type targetIsBound tests; a bound text with drawn data is rebuilt with
    // tags.
    const bool bound = args.contentType == 2;
    // Cases in order: the placeholder gives an empty document in the fitted font; a vertical
    // display rebuilds the plain text with the text list; a bound text with data gets tags;
    // anything else is the fitted text itself.
    if (isPlaceholderShown(text, fitted.string())) {
        setDocumentText(AttributedText(QString(), fitted.font()));
    } else if (args.verDisplay) {
        const AttributedText plain = getTextViewAttributeBy(args.text, args.textFormat);
        if (bound && !fitted.isEmpty())
            setUpExcelTextView(plain, args.textDataFormat, args.excelTextFormat);
        else
            setDocumentText(plain);
    } else if (bound && !fitted.isEmpty()) {
        setUpExcelTextView(fitted, args.textDataFormat, args.excelTextFormat);
    } else {
        setDocumentText(fitted);
    }
    m_rebuilding = false;
}

void TextEditSession::setUpExcelTextView(const AttributedText &fitted, const QString &dataFormat,
                                         const QString &lists)
{
    // The lists are taken into the fields only when they are '&'-joined; otherwise the data-table
    // lists keep what they had.
    const QStringList parts = splitEditLists(lists);
    if (lists.contains(u'&')) {
        m_fields.excelTextFormat = parts.at(0);
        m_fields.excelFontSizeFormat = parts.at(1);
        m_fields.excelFontNameFormat = parts.at(2);
    }
    // The first character's font, or the text's font when the text is empty, sets the family and
    // size for the whole placeholder string.
    const QFont first = fitted.isEmpty() ? fitted.font() : fitted.fontAt(0);
    AttributedText tagged(QString(), first);
    QTextCharFormat base;
    base.setFontFamilies(first.families().isEmpty() ? QStringList{first.family()} : first.families());
    base.setFontPointSize(first.pointSizeF());
    tagged.append(dataFormat, base);

    DataFieldTags::Columns columns = DataFieldTags::editedLabelColumns();
    const Fields f = m_fields;
    const double dpiScale = m_dpiScale;
    // The fields and scale are copied at this moment, so later edits of m_fields do not reach
    // records styled through this function.
    columns.styleFromEditor = [f, dpiScale](TextRange range, SizeModel &record) {
        record.setIsBlod(String::isBoldBy(f.excelTextFormat, range));
        record.setIsitalics(String::isItalicizeBy(f.excelTextFormat, range));
        record.setIsUnderLine(String::isUnderlineBy(f.excelTextFormat, range));
        // An empty name or the system font name is stored as the localised default name.
        const QString defaultName = DzLanguage::stringForKey(QStringLiteral("默认"));
        const auto nameRule = [&](const QString &name) {
            record.setFontName(name.isEmpty() || name == TextStyleHelper::systemFontName() ? defaultName : name);
        };
        // The size list takes precedence over the name list; when it has no entry for the range
        // the record keeps its bold, italic and underline but gets no size or name.
        if (!f.excelFontSizeFormat.isEmpty()) {
            const auto fields = String::getRngaeFontHeightBy(f.excelFontSizeFormat, range, true);
            if (!fields || fields->isEmpty())
                return;
            // The stored height is divided by the DPI scale before lookup; its last field is the
            // font name.
            const auto entry = DzFont::fontWithRealHeight(String::doubleValue(fields->first()) / dpiScale);
            if (entry)
                record.setPointSize(entry->fontPound());
            nameRule(fields->last());
        } else if (!f.excelFontNameFormat.isEmpty()) {
            nameRule(String::getRngaeFontNameBy(f.excelFontNameFormat, range, true));
        }
    };
    // Tags are drawn at the editor's zoom and as text tags, so their pictures match the zoomed
    // document.
    DataFieldTags::imageStringWithString(tagged, m_zoom, true, columns);

    // Shorter lists are skipped, so for example "&&" adds no styling; a run counts as covering a
    // tag only when the tag's start lies inside the run.
    if (lists.size() >= 4) {
        const AttributedText styled = getTextViewAttributeBy(tagged.string(), lists);
        for (const AttributedText::Run &run : styled.runs()) {
            QTextCharFormat f2 = run.format;
            for (const AttributedText::Run &t : tagged.runs())
                if (AttributedText::isTag(t.format) && run.range().contains(t.location)) {
                    // A tag keeps its picture; only its style follows the runs.
                    f2.clearProperty(QTextFormat::ObjectType);
                    break;
                }
            tagged.addAttributes(run.range(), f2);
        }
    }
    setDocumentText(tagged);
}

// ---- document <-> styled text ----

QTextCharFormat TextEditSession::toDocument(const QTextCharFormat &labelFormat, const QFont &font) const
{
    // Sizes go from label pixels to document points at the zoom: 20 label pixels at zoom 1.5
    // become the point size of 30 pixels.
    QTextCharFormat out = labelFormat;
    out.setFontFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    out.setFontPointSize(TextStringBuilder::pointSizeForPixels(TextStringBuilder::pixelSize(font) * m_zoom));
    if (out.hasProperty(DataFieldTags::kImageProperty)) {
        QImage image = out.property(DataFieldTags::kImageProperty).value<QImage>();
        if (!image.isNull()) {
            // Dividing the ratio by the zoom enlarges the picture on screen: a 100-pixel image
            // with ratio 2 shows 50 wide, and at zoom 1.5 its ratio of 1.33 shows it 75 wide.
            image.setDevicePixelRatio(image.devicePixelRatio() / m_zoom);
            out.setProperty(DataFieldTags::kImageProperty, image);
        }
    }
    return out;
}

void TextEditSession::setDocumentText(const AttributedText &text)
{
    // The flag is restored, not cleared, so a caller that already set it keeps it after this
    // returns.
    const bool was = m_rebuilding;
    m_rebuilding = true;
    m_document->clear();
    QTextCursor cursor(m_document);
    // The lines stand as the element draws them: left, right or centred
    // (also the spread lines, centred in the drawing).
    QTextBlockFormat block;
    // Alignment 1 is right, 2 and 3 are centred, and any other value is left.
    switch (m_fields.horAlignment) {
    case 1:
        block.setAlignment(Qt::AlignRight);
        break;
    case 2:
    case 3:
        block.setAlignment(Qt::AlignHCenter);
        break;
    default:
        block.setAlignment(Qt::AlignLeft);
        break;
    }
    cursor.setBlockFormat(block);
    for (const AttributedText::Run &run : text.runs()) {
        // insertBlock carries both the block and the run's format, so each new line keeps the
        // alignment and starts in the run's style.
        const QTextCharFormat format = toDocument(run.format, text.fontOf(run));
        QString part = text.string().mid(run.location, run.length);
        // Line ends as paragraphs, so the editor keeps one text block per line.
        const QStringList lines = part.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                cursor.insertBlock(block, format);
            cursor.insertText(lines.at(i), format);
        }
    }
    // Text typed where no neighbouring character lends a style gets the system font at the
    // element's font height times the zoom.
    QFont typing = TextStringBuilder::fontNamed(TextStyleHelper::systemFontName(), m_fields.fontHeight * m_zoom);
    QTextCharFormat typingFormat;
    typingFormat.setFont(typing);
    if (m_view)
        m_view->setTypingFormat(typingFormat);
    m_rebuilding = was;
}

// The document as a styled text; sizes in label pixels, either as true
// pixel sizes (for drawing and editing) or written straight into the point
// size (for the run lists, which count label pixels).
AttributedText TextEditSession::labelText(const QTextDocument &document, double zoom, double baseHeight,
                                          bool pixelsAsSize)
{
    // The base font's size follows the same rule as the runs, so a text with no runs still carries
    // the element's height.
    QFont baseFont = TextStyleHelper::defaultFont(1);
    if (pixelsAsSize)
        baseFont.setPointSizeF(std::max(1.0, baseHeight));
    else
        TextStringBuilder::setPixelSize(baseFont, baseHeight);
    AttributedText out(QString(), baseFont);
    const auto convert = [&](const QTextCharFormat &in) {
        QTextCharFormat f = in;
        // A zoom of zero or less counts as 1; otherwise 30 pixels at zoom 1.5 come back as 20
        // label pixels.
        const double px = TextStringBuilder::pixelSize(in.font()) / (zoom > 0 ? zoom : 1);
        f.setFontPointSize(pixelsAsSize ? px : TextStringBuilder::pointSizeForPixels(px));
        return f;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Each block after the first starts with a "\n" in that block's format, the reverse of the
        // split in setDocumentText.
        if (block != document.begin())
            out.append(QStringLiteral("\n"), convert(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = convert(fragment.charFormat());
            QString part = fragment.text();
            // Soft line breaks inside a block also come back as "\n".
            part.replace(QChar(0x2028), u'\n');
            // A tag fragment is appended one character at a time, so each tag stays a run of its
            // own with its own record.
            if (AttributedText::isTag(f)) {
                for (qsizetype i = 0; i < part.size(); ++i)
                    out.append(part.mid(i, 1), f);
            } else {
                out.append(part, f);
            }
        }
    }
    return out;
}

AttributedText TextEditSession::documentText() const
{
    // True pixel sizes, for drawing and editing.
    return labelText(*m_document, m_zoom, m_fields.fontHeight, false);
}

AttributedText TextEditSession::getTextViewAttributeBy(const QString &text, const QString &lists) const
{
    const Fields &f = m_fields;
    // An empty colour falls back to black.
    const QColor colour = Color::colorWithHex(f.fontColor.isEmpty() ? QStringLiteral("#000000") : f.fontColor);
    double h = f.fontHeight;
    const auto build = [&](double height) {
        return TextStringBuilder::stringWithString(text, f.fontName, height, f.fontStyle, f.width, f.height,
                                                   f.horAlignment, f.verAlignment, f.isAutoSize, false, 0, 0, colour,
                                                   lists, f.paragraphStyle, f.indentWidth, false);
    };
    AttributedText a = build(h);
    // Shrinking measures at the box width with unbounded height; while taller than the box plus
    // one, the height steps down the font table by 4 entries (8 when the style is not 0), from
    // index 10 to 6, or from 2 clamped to 0.
    if (f.isAutoSize) {
        const DzFont::List &table = DzFont::fontArray();
        const qsizetype step = f.fontStyle == 0 ? 4 : 8;
        for (int guard = 0; guard < 100; ++guard) {
            const double measured = TextLayoutDrawing::sizeWithMaxSize(
                                        a, QSizeF(f.width, std::numeric_limits<float>::max()))
                                        .height();
            if (measured < f.height + 1)
                break;
            const DzFont::Ptr e = DzFont::fontWithRealHeight(h / m_dpiScale);
            const qsizetype i = e ? table.indexOf(e) : -1;
            // Stops when the height is not in the table or is already its first entry; the guard
            // caps the attempts at 100.
            if (i <= 0)
                break;
            const qsizetype j = i - step;
            h = table.at(j < 0 ? 0 : j)->mmValue() * m_dpiScale;
            a = build(h);
        }
    }
    return a;
}

// ---- changes ----

void TextEditSession::textDidChange()
{
    // Ignored while the session itself changes the document or when no view is shown.
    if (m_rebuilding || !m_view)
        return;
    if (m_view->isComposing()) {
        // The preedit is the input method's; the runs follow what it commits.
        m_pendingChange = true;
        return;
    }
    m_pendingChange = false;
    const Fields &f = m_fields;
    // Any non-empty list means the text has styled parts, so only the inserted text is restyled;
    // otherwise the whole text gets one style.
    if (!f.textFormat.isEmpty() || !f.fontSizeFormat.isEmpty() || !f.fontNameFormat.isEmpty())
        resetTextViewFormat(true);
    else
        resetTextViewFormatOrignal();
    if (m_fields.isAutoSize) {
        // The size is fitted anew when the edit ends; until then what is
        // typed shows whole in the box instead of at the old, larger size.
        m_rebuilding = true;
        // The box height is scaled by the zoom because the document holds zoomed sizes.
        shrinkIntoHeight(*m_document, m_fields.height * m_zoom);
        m_rebuilding = false;
    }
}

namespace {

void removeLeadingSpace(QTextDocument &document)
{
    // characterCount includes the closing paragraph mark, hence the minus one; " a" becomes "a",
    // while a lone " " stays.
    if (document.characterCount() - 1 > 1 && document.characterAt(0) == u' ') {
        QTextCursor c(&document);
        c.setPosition(1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
}

} // namespace

void TextEditSession::applyColour()
{
    QTextCursor c(m_document);
    c.select(QTextCursor::Document);
    QTextCharFormat colour;
    colour.setForeground(Color::colorWithHex(m_fields.fontColor.isEmpty() ? QStringLiteral("#000000")
                                                                          : m_fields.fontColor));
    // Merging changes only the foreground, so fonts and tag properties are kept.
    c.mergeCharFormat(colour);
}

void TextEditSession::resetTextViewFormatOrignal()
{
    m_rebuilding = true;
    removeLeadingSpace(*m_document);
    // The plain string is styled with no lists, and its first character's format is laid over
    // every fragment that is not a tag.
    const QString plain = documentText().string();
    const AttributedText a = getTextViewAttributeBy(plain, QString());
    if (!a.isEmpty()) {
        // A text without runs is one style throughout; tags keep their pictures.
        const QTextCharFormat first = toDocument(a.attributesAt(0), a.fontAt(0));
        QTextCursor c(m_document);
        for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (fr.charFormat().objectType() == DataFieldTags::kObjectType)
                    continue;
                c.setPosition(fr.position());
                c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
                c.mergeCharFormat(first);
            }
    }
    applyColour();
    m_rebuilding = false;
    // Called after the flag is cleared; rewriteLists reads the document and updates the lists and
    // the view without changing the text.
    rewriteLists();
}

void TextEditSession::resetTextViewFormat(bool inserting)
{
    // Works only while there is a target or an edited text.
    if (!targetText() && !m_text)
        return;
    m_rebuilding = true;
    removeLeadingSpace(*m_document);
    const qsizetype length = m_document->characterCount() - 1;
    if (inserting && m_view) {
        // The inserted text ends at the caret: after typing "ab" with the caret at 7, it covers
        // positions 5 to 7.
        const qsizetype n = m_fields.insertString.size();
        const qsizetype p = m_view->selectedRange().location - n;
        if (n > 0 && p >= 0 && p + n <= length) {
            // The inserted text takes the style of the character before it
            // (at the very start: of the character after it).
            QTextCursor probe(m_document);
            // A cursor's format is that of the character before its position, so position p reads
            // the character before the inserted text and p + n + 1 reads the one after it.
            const qsizetype from = p > 0 ? p : std::min(p + n + 1, length);
            probe.setPosition(int(from));
            QTextCharFormat style = probe.charFormat();
            // A style read from a tag loses its object type, record, picture and title, so the
            // typed text stays plain text rather than becoming tags.
            if (style.objectType() == DataFieldTags::kObjectType) {
                style.clearProperty(QTextFormat::ObjectType);
                style.clearProperty(DataFieldTags::kModelProperty);
                style.clearProperty(DataFieldTags::kImageProperty);
                style.clearProperty(AttributedText::TagTitleProperty);
            }
            // When the inserted text is the whole document there is no neighbour to copy, and its
            // style is left as typed.
            if (p > 0 || p + n < length) {
                QTextCursor c(m_document);
                c.setPosition(int(p));
                c.setPosition(int(p + n), QTextCursor::KeepAnchor);
                c.setCharFormat(style);
            }
            // Text typed at the end posts the array-property notification after 200 ms.
            if (p + n >= length)
                AppDelay::after(200, this, [] {
                    NotificationCenter::shared().post(QStringLiteral("WdshowArrayPropertyNotic"));
                });
            // The rest of the text has its colour already.
            QTextCursor inserted(m_document);
            inserted.setPosition(int(p));
            inserted.setPosition(int(p + n), QTextCursor::KeepAnchor);
            QTextCharFormat colour;
            colour.setForeground(Color::colorWithHex(m_fields.fontColor.isEmpty() ? QStringLiteral("#000000")
                                                                                 : m_fields.fontColor));
            inserted.mergeCharFormat(colour);
            m_rebuilding = false;
            rewriteLists();
            return;
        }
    }
    applyColour();
    m_rebuilding = false;
    rewriteLists();
}

void TextEditSession::deleteBackward()
{
    if (!m_view)
        return;
    // A caret at 0 with nothing selected deletes nothing; a range past the end removes the last
    // character; a caret at 5 with no selection removes position 4 and leaves the caret at 4.
    const TextRange sel = m_view->selectedRange();
    const qsizetype length = m_document->characterCount() - 1;
    const qsizetype l = sel.location, n = sel.length;
    TextRange gone{0, 0};
    if (l == 0 && n == 0)
        return;
    if (l + n > length) {
        if (length > 0)
            gone = {length - 1, 1};
    } else if (n >= 1) {
        gone = {l, n}; // a selection goes whole, one character as well
    } else {
        gone = {l - 1, 1};
    }
    if (gone.length == 0)
        return;
    m_rebuilding = true;
    QTextCursor c(m_document);
    c.setPosition(int(gone.location));
    c.setPosition(int(gone.end()), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    m_rebuilding = false;
    // The caret stays where the deleted text began.
    m_view->setSelectedRange({gone.location, 0});
    applyColour();
    rewriteLists();
}

void TextEditSession::rewriteLists()
{
    // The lists count label pixels, so they read the text with pixel sizes written as point sizes;
    // with auto size the size lists are left empty because sizes are fitted anew.
    const AttributedText t = labelText(*m_document, m_zoom, m_fields.fontHeight, true);
    Fields &f = m_fields;
    f.textFormat = TextStyleHelper::featchTextFormatByIsExcel(false, t);
    f.fontNameFormat = TextStyleHelper::featchFontNameFormatByIsExcel(false, t);
    f.fontSizeFormat = f.isAutoSize ? QString() : TextStyleHelper::featchFontSizeFormatByIsExcel(false, t);
    f.excelTextFormat = TextStyleHelper::featchTextFormatByIsExcel(true, t);
    f.excelFontNameFormat = TextStyleHelper::featchFontNameFormatByIsExcel(true, t);
    f.excelFontSizeFormat = f.isAutoSize ? QString() : TextStyleHelper::featchFontSizeFormatByIsExcel(true, t);
    syncView();
}

void TextEditSession::syncView()
{
    if (m_view)
        m_view->setRunLists(m_fields.textFormat, m_fields.fontSizeFormat, m_fields.fontNameFormat);
}

// ---- partial styles ----

bool TextEditSession::targetIsBound() const
{
    // Bound means the same content type fillContents treats as bound data.
    const WdText *t = targetText();
    return t && t->contentType() == 2;
}

void TextEditSession::finishBoundChange()
{
    // A bound text is drawn afresh from its runs: the edit closes shortly after.
    if (targetIsBound())
        AppDelay::after(50, this, [this] { touchClick(); });
}

bool TextEditSession::selectionEmpty() const
{
    // No view counts as nothing selected.
    return !m_view || m_view->selectedRange().length == 0;
}

void TextEditSession::setSelectionFormat(const QTextCharFormat &format)
{
    // Expects a view; its callers return earlier when there is none.
    const TextRange sel = m_view->selectedRange();
    m_rebuilding = true;
    QTextCursor c(m_document);
    c.setPosition(int(sel.location));
    c.setPosition(int(sel.end()), QTextCursor::KeepAnchor);
    c.mergeCharFormat(format);
    m_rebuilding = false;
}

void TextEditSession::editFontSizeKey(const QString &titleStr)
{
    // Without a view, a selection or a target only the bound-text close is scheduled.
    if (!m_view || selectionEmpty() || !targetText()) {
        finishBoundChange();
        return;
    }
    const DzFont::Ptr entry = DzFont::fontWithKey(titleStr);
    if (!entry)
        return;
    QTextCursor probe(m_document);
    // A cursor one past the selection's start reads the format of the first selected character.
    probe.setPosition(int(m_view->selectedRange().location + 1));
    QFont first = probe.charFormat().font();
    QString family = first.family();
    if (family == TextStyleHelper::pingFangFontName())
        family = TextStyleHelper::systemFontName();
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    // The size key's millimetre value goes through the DPI scale to label pixels, then through the
    // zoom to document points.
    f.setFontPointSize(TextStringBuilder::pointSizeForPixels(entry->mmValue() * m_dpiScale * m_zoom));
    setSelectionFormat(f);
    rewriteLists();
    // When lists carry sizes or the text is auto-sized, m_isChangeFontSize follows the target's
    // own auto size; with auto size on, the fields switch it off and rewrite the lists so the
    // chosen sizes are kept.
    if (!m_fields.fontSizeFormat.isEmpty() || m_fields.isAutoSize) {
        if (WdText *t = targetText())
            m_isChangeFontSize = t->isAutoSize();
    }
    if (m_isChangeFontSize && m_fields.isAutoSize) {
        // The sizes of the parts count from now on: the lists keep them.
        m_fields.isAutoSize = false;
        rewriteLists();
    }
    finishBoundChange();
}

void TextEditSession::editFontName(const QString &fontName)
{
    if (!m_view || fontName.isEmpty())
        return;
    // Name changes are refused whenever String::mh_isContainChinese reports true for the whole
    // edited text, selection or not.
    if (String::mh_isContainChinese(documentText().string())) {
        finishBoundChange();
        return;
    }
    if (selectionEmpty() || !targetText()) {
        finishBoundChange();
        return;
    }
    QTextCharFormat f;
    f.setFontFamilies(QStringList{fontName});
    setSelectionFormat(f);
    rewriteLists();
    finishBoundChange();
}
