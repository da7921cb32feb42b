/*
 * Rewrites the foreground colours of rich text runs relative to the application palette, and
 * builds inline picture content. changeRuns is the shared engine: a predicate picks
 * character-format fragments across all blocks, and an action edits each picked range through a
 * cursor. The three colour operations differ only in predicate and action. onCopy runs an
 * operation on a clone of a shared document and keeps the clone only when something changed. The
 * picture helpers encode an image as a base64 data address and wrap it in a one-image fragment.
 */
#include "util/AttributedStringExt.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextImageFormat>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

namespace {

// The palette is read at each call, so a palette change applies to the next operation.
QColor systemTextColor() { return QGuiApplication::palette().color(QPalette::Text); }
QColor controlTextColor() { return QGuiApplication::palette().color(QPalette::ButtonText); }

bool attributedStringExtHasColor(const QTextCharFormat &format, const QColor &color)
{
    // Only a solid brush of exactly this colour counts; a gradient or pattern brush never matches.
    return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() == Qt::SolidPattern
        && format.foreground().color() == color;
}

// Applies `change` to every run `wanted` picks; true when there was one.
bool changeRuns(QTextDocument &text, const std::function<bool(const QTextCharFormat &)> &wanted,
                const std::function<void(QTextCursor &, QTextCharFormat)> &change)
{
    struct Run {
        int position, length;
        QTextCharFormat format;
    };
    // Ranges are gathered first and edited afterwards, since a format change can merge or split
    // the fragments being walked. The text itself does not move, so the stored positions stay
    // right.
    QList<Run> runs;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && wanted(fragment.charFormat()))
                runs.append(Run{fragment.position(), fragment.length(), fragment.charFormat()});
        }
    }
    QTextCursor cursor(&text);
    for (const Run &run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        change(cursor, run.format);
    }
    return !runs.isEmpty();
}

void setColor(QTextCursor &cursor, const QColor &color)
{
    QTextCharFormat f;
    // Merging touches only the foreground; the run's other properties stay.
    f.setForeground(color);
    cursor.mergeCharFormat(f);
}

std::shared_ptr<QTextDocument> onCopy(const std::shared_ptr<QTextDocument> &text, bool (*operation)(QTextDocument &))
{
    if (!text)
        return text;
    std::shared_ptr<QTextDocument> copy(text->clone());
    // When nothing changed, the clone is dropped and the caller's pointer comes back, so a
    // different pointer means a change; a null document is returned untouched.
    return operation(*copy) ? copy : text;
}

} // namespace

namespace AttributedString {

bool addTextColorAttribute(QTextDocument &text)
{
    const QColor color = systemTextColor();
    return changeRuns(
        text, [](const QTextCharFormat &f) { return !f.hasProperty(QTextFormat::ForegroundBrush); },
        [&](QTextCursor &c, const QTextCharFormat &) { setColor(c, color); });
}

bool removeTextColorAttribute(QTextDocument &text)
{
    const QColor color = systemTextColor();
    return changeRuns(
        text, [&](const QTextCharFormat &f) { return attributedStringExtHasColor(f, color); },
        [](QTextCursor &c, QTextCharFormat f) {
            // The run's own format minus its foreground replaces the old one, keeping every other
            // property.
            f.clearForeground();
            c.setCharFormat(f);
        });
}

bool addControlTextColorAttribute(QTextDocument &text)
{
    const QColor system = systemTextColor(), control = controlTextColor();
    return changeRuns(
        text,
        [&](const QTextCharFormat &f) { return !f.hasProperty(QTextFormat::ForegroundBrush) || attributedStringExtHasColor(f, system); },
        [&](QTextCursor &c, const QTextCharFormat &) { setColor(c, control); });
}

std::shared_ptr<QTextDocument> attributedStringByAddingTextColorAttribute(const std::shared_ptr<QTextDocument> &text)
{
    return onCopy(text, addTextColorAttribute);
}

std::shared_ptr<QTextDocument> attributedStringByRemovingTextColorAttribute(const std::shared_ptr<QTextDocument> &text)
{
    return onCopy(text, removeTextColorAttribute);
}

std::shared_ptr<QTextDocument> attributedStringByAddingControlTextColorAttribute(const std::shared_ptr<QTextDocument> &text)
{
    return onCopy(text, addControlTextColorAttribute);
}

QByteArray attachmentFormat()
{
    // Probed once per process, so both calls in attachmentAddress agree.
    static const bool tiff = QImageWriter::supportedImageFormats().contains("tiff");
    return tiff ? QByteArrayLiteral("tiff") : QByteArrayLiteral("png");
}

QString attachmentAddress(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A failed encode yields an empty address, which attachmentFragment turns into an empty
    // fragment.
    if (!picture.save(&buffer, attachmentFormat().constData()))
        return {};
    return QStringLiteral("data:image/%1;base64,").arg(QLatin1String(attachmentFormat()))
        + QString::fromLatin1(data.toBase64());
}

QTextDocumentFragment attachmentFragment(const QString &address, QSizeF size, const QUrl &link)
{
    if (address.isEmpty())
        return {};
    QTextDocument document;
    QTextImageFormat format;
    format.setName(address);
    format.setWidth(size.width());
    format.setHeight(size.height());
    if (!link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(link.toString(QUrl::FullyEncoded));
    }
    QTextCursor(&document).insertImage(format);
    return QTextDocumentFragment(&document);
}

} // namespace AttributedString
