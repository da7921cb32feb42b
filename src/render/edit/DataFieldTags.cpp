/*
 * Replaces data-column placeholders in a styled text with inline tag objects and draws them.
 * imageStringWithString resolves each placeholder's record, font and value, renders a picture with
 * drawTag, and appends a tag character whose format carries the object type, the record and the
 * picture. TagObject sizes each tag from that picture and paints it. registerWith installs
 * TagObject per document, and must run before a document lays out these formats.
 */
#include "render/edit/DataFieldTags.h"

#include "util/DzLanguage.h"
#include "elements/DataPlaceholder.h"
#include "elements/TextStyleHelper.h"
#include "util/ColorExt.h"
#include "util/SizeModel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <cmath>

namespace {

const QString kTagColour = QStringLiteral("#6627C289");

// Width and height of a text in a font (at least one pixel each).
QSizeF measure(const QString &text, const QFont &font)
{
    const QFontMetricsF m(font);
    // The floor also keeps the device pixel ratio set at the end of drawTag from dividing by zero.
    return QSizeF(std::max(1.0, m.horizontalAdvance(text)), std::max(1.0, m.height()));
}

double fontSizeOf(const QFont &font)
{
    // A font sized in pixels reports a point size of -1, so its pixel size is used instead.
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

void setFontSize(QFont &font, double size)
{
    font.setPointSizeF(std::max(1.0, size));
}

void roundBox(QPainter &p, const QRectF &r, double radius, const QPen &pen, const QBrush &brush)
{
    p.setPen(pen);
    p.setBrush(brush);
    p.drawRoundedRect(r, radius, radius);
}

// The tag picture: box, dashed outline and text (text tags draw the text
// before the outline), at W = s·tw by H = s·th, shown at tw by th.
QImage drawTag(const QString &shown, const QFont &font, double scale, bool isTextType, bool bold, bool underline,
               bool italic)
{
    const double s = scale > 0 ? scale : 1;
    const QSizeF t = measure(shown, font);
    // With s = 2 and a text measuring 30.4 by 14, the image is 61 by 28 pixels.
    const QSize px(std::max(1, int(std::ceil(s * t.width()))), std::max(1, int(std::ceil(s * t.height()))));
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double W = px.width(), H = px.height();
    // p is the font size in image pixels. m insets the filled box so its height comes near p, and
    // the dashed outline sits one pixel further out. For example, H = 28 and p = 24 give m = 2 and
    // m2 = 1.
    const double p = fontSizeOf(font) * s;
    const double m = std::max(0.0, (H - p) / 2);
    const double m2 = std::max(0.0, m - 1);
    const QColor colour = Color::colorWithHex(kTagColour);

    QFont tagFont = font;
    // The drawn text is smaller than the font that sized the box: 7 less for text tags and 2 less
    // for code tags, then scaled.
    setFontSize(tagFont, DataFieldTags::tagFontSize(fontSizeOf(font), s, isTextType));
    if (isTextType) {
        if (bold)
            tagFont.setBold(true);
        if (underline)
            tagFont.setUnderline(true);
        if (italic)
            tagFont.setItalic(true);
    }
    const QSizeF tt = measure(shown, tagFont);
    const QRectF outline(m2, m2, W - 2 * m2, H - 2 * m2);
    const QRectF textRect(outline.x() + (outline.width() - tt.width()) / 2,
                          outline.y() + (outline.height() - tt.height()) / 2, tt.width(), tt.height());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill and the box border take this colour at alpha 0.4 and 0.2, while the dashed outline
    // keeps the colour's own alpha.
    QColor fill = colour;
    fill.setAlphaF(0.4);
    QColor stroke = colour;
    stroke.setAlphaF(0.2);
    roundBox(painter, QRectF(m, m, W - 2 * m, H - 2 * m), 2 * s, QPen(stroke, 1), fill);
    const auto drawOutline = [&] {
        QPen dash(colour, 1);
        dash.setStyle(Qt::DashLine);
        roundBox(painter, outline, 2 * s, dash, Qt::NoBrush);
    };
    const auto drawText = [&] {
        painter.setFont(tagFont);
        painter.setPen(Qt::black);
        painter.drawText(textRect, Qt::AlignCenter, shown);
    };
    if (isTextType) {
        drawText();
        drawOutline();
    } else {
        drawOutline();
        drawText();
    }
    painter.end();
    // This ratio gives the image a device-independent width of exactly tw and a height near th.
    // intrinsicSize hands that size to the layout, so the tag takes the space of the unscaled text
    // while holding s times the pixels.
    image.setDevicePixelRatio(W / t.width());
    return image;
}

class TagObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        const QImage image = format.property(DataFieldTags::kImageProperty).value<QImage>();
        // A format without a picture still takes one by one, so the tag character keeps some
        // width.
        return image.isNull() ? QSizeF(1, 1) : image.deviceIndependentSize();
    }
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format) override
    {
        const QImage image = format.property(DataFieldTags::kImageProperty).value<QImage>();
        if (!image.isNull())
            painter->drawImage(rect, image);
    }
};

// The "默认" font name of the column records, in the interface language.
QString defaultName()
{
    return DzLanguage::stringForKey(QStringLiteral("默认"));
}

} // namespace

namespace DataFieldTags {

QString shortenedText(const QString &value, bool isTextType)
{
    // A text tag is always cut or padded: "abcd" becomes "abc..." and "ab" becomes "ab   ". A code
    // tag cuts "abc" to "ab...", pads "a" and leaves "ab" as it is.
    const qsizetype keep = isTextType ? 3 : 2;
    const qsizetype pad = isTextType ? 3 : 1;
    if (value.size() >= keep + 1)
        return value.left(keep) + QStringLiteral("...");
    if (value.size() <= pad)
        return value + QStringLiteral("   ");
    return value;
}

double tagFontSize(double fontSize, double scale, bool isTextType)
{
    // For example, a text tag at size 12 and scale 2 gets (12 - 7) * 2 = 10, and sizes at or below
    // the offset fall to 1.
    return std::max(1.0, (fontSize - (isTextType ? 7 : 2)) * scale);
}

QImage textTagImage(const QString &value, const QFont &font, double scale, bool bold, bool underline, bool italic)
{
    // The null image is sized one by one by TagObject and is not drawn.
    if (value.isEmpty())
        return {};
    return drawTag(shortenedText(value, true), font, scale, true, bold, underline, italic);
}

QImage codeTagImage(const QString &value, const std::optional<QFont> &font, double scale)
{
    QFont f = font ? *font : TextStyleHelper::defaultFont(12);
    if (!font)
        f.setPointSizeF(12);
    return drawTag(shortenedText(value, false), f, scale, false, false, false, false);
}

int imageStringWithString(AttributedText &text, double scale, bool isTextType, const Columns &columns,
                          std::optional<QTextCharFormat> tagAttributes)
{
    const QList<DataPlaceholder::Match> matches = DataPlaceholder::matches(text.string());
    // The return value is the number of placeholders replaced; with none, the text is left as it
    // was.
    if (matches.isEmpty())
        return 0;

    // The tags' attributes: the given ones, else the text's first characters'.
    QTextCharFormat working = tagAttributes ? *tagAttributes : text.attributesAt(0);
    if (!tagAttributes) {
        const QFont base = text.isEmpty() ? text.font() : text.fontAt(0);
        working.setFontFamilies(base.families().isEmpty() ? QStringList{base.family()} : base.families());
        working.setFontPointSize(fontSizeOf(base));
    }
    // The tag character carries no underline, weight or italic; text tags draw those from the
    // record into the picture instead.
    working.clearProperty(QTextFormat::FontUnderline);
    working.clearProperty(QTextFormat::TextUnderlineStyle);
    working.clearProperty(QTextFormat::FontWeight);
    working.clearProperty(QTextFormat::FontItalic);

    AttributedText out(QString(), text.font());
    out.setParagraph(text.paragraph());
    qsizetype copied = 0;
    // Copies [from, to) with each run's own format, cutting at run ends. A position that lies in
    // no run is copied up to `to` in one piece.
    const auto copyPlain = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to;) {
            // Whole runs at a time: the format of position i lasts to its run's end.
            qsizetype end = to;
            for (const AttributedText::Run &run : text.runs())
                if (run.range().contains(i)) {
                    end = std::min(end, run.range().end());
                    break;
                }
            out.append(text.string().mid(i, end - i), text.attributesAt(i));
            i = end;
        }
    };

    int replaced = 0;
    qsizetype shift = 0; // earlier placeholders count one character each
    for (const DataPlaceholder::Match &m : matches) {
        copyPlain(copied, m.location);
        const int column = m.column;
        // A column outside the records, or a null record, gets a fresh record that carries only
        // its column index.
        std::shared_ptr<SizeModel> record = (column >= 1 && column <= columns.records.size())
            ? columns.records.at(column - 1)
            : nullptr;
        if (!record) {
            record = std::make_shared<SizeModel>();
            record->setIndex(column);
        }
        // The editor callback sees positions in the text after replacement, where each earlier
        // placeholder is one character. A placeholder at 20 that follows one of length 15 is asked
        // for at 6.
        if (columns.styleFromEditor)
            columns.styleFromEditor(TextRange{m.location - shift, 1}, *record);
        shift += m.length - 1;

        QFont font = text.font();
        font.setFamilies(working.fontFamilies().toStringList());
        setFontSize(font, working.hasProperty(QTextFormat::FontPointSize) ? working.fontPointSize()
                                                                           : fontSizeOf(text.font()));
        // A record's own size or font name replaces the working format with just family and size,
        // and that format carries over to the later tags.
        if (record->pointSize() != 0) {
            setFontSize(font, record->pointSize());
            working = QTextCharFormat();
            working.setFontFamilies(font.families());
            working.setFontPointSize(fontSizeOf(font));
        }
        if (!record->fontName().isEmpty() && record->fontName() != defaultName()) {
            font.setFamilies(QStringList{record->fontName()});
            working = QTextCharFormat();
            working.setFontFamilies(font.families());
            working.setFontPointSize(fontSizeOf(font));
        }

        const QString value = columns.value ? columns.value(column) : QString();
        const QImage picture = isTextType
            ? textTagImage(value, font, scale, record->IsBlod(), record->IsUnderLine(), record->Isitalics())
            : codeTagImage(value, font, scale);
        QTextCharFormat tag = working;
        tag.setObjectType(kObjectType);
        tag.setProperty(kModelProperty, QVariant::fromValue(record));
        tag.setProperty(kImageProperty, picture);
        out.appendTag(value, tag);
        record->setImageAttributedString(QVariant::fromValue(out.runs().last().format));
        copied = m.location + m.length;
        ++replaced;
    }
    copyPlain(copied, text.length());
    text = out;
    return replaced;
}

std::shared_ptr<SizeModel> modelOf(const QTextFormat &format)
{
    return format.property(kModelProperty).value<std::shared_ptr<SizeModel>>();
}

void registerWith(QTextDocument *document)
{
    // A null document, or one whose layout already has the handler, is left as it is.
    if (!document || document->documentLayout()->handlerForObject(kObjectType))
        return;
    auto *handler = new TagObject;
    // The document owns the handler, so the handler is deleted with it.
    handler->setParent(document);
    document->documentLayout()->registerHandler(kObjectType, handler);
}

} // namespace DataFieldTags

#include "DataFieldTags.moc"
