#pragma once

#include <QImage>
#include <QObject>
#include <QTextObjectInterface>

class QTextCursor;
class QTextDocument;

// Tag pictures inside editable text (data-column placeholders): each is one
// object character that draws its picture. A click on it is a click on a
// character like any other.
class BaseTextAttachmentCell : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kObjectType = QTextFormat::UserObject + 1;
    static constexpr int kImageProperty = QTextFormat::UserProperty + 1;

    // Lets the document draw tag pictures (once per document).
    static void registerWith(QTextDocument *document);
    // Inserts the picture as one object character at the cursor.
    static void insert(QTextCursor &cursor, const QImage &image);

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override;
};
