/*
 * Lets a text document hold pictures as single object characters. insert registers one handler per
 * document, then adds a character whose format carries the image, and the layout asks that handler
 * for each character's size and drawing.
 */
#include "panels/widgets/BaseTextAttachmentCell.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

void BaseTextAttachmentCell::registerWith(QTextDocument *document)
{
    // An existing handler means the document is already set up. The cell's parent is the document,
    // so it goes away with it.
    if (!document || document->documentLayout()->handlerForObject(kObjectType))
        return;
    auto *cell = new BaseTextAttachmentCell;
    cell->setParent(document);
    document->documentLayout()->registerHandler(kObjectType, cell);
}

void BaseTextAttachmentCell::insert(QTextCursor &cursor, const QImage &image)
{
    registerWith(cursor.document());
    QTextCharFormat format;
    format.setObjectType(kObjectType);
    format.setProperty(kImageProperty, image);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QSizeF BaseTextAttachmentCell::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const QImage image = format.property(kImageProperty).value<QImage>();
    // A null image takes no room and draws nothing.
    return image.isNull() ? QSizeF(0, 0) : image.deviceIndependentSize();
}

void BaseTextAttachmentCell::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                        const QTextFormat &format)
{
    const QImage image = format.property(kImageProperty).value<QImage>();
    if (!image.isNull())
        painter->drawImage(rect, image);
}
