#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextDocumentFragment>
#include <QUrl>
#include <memory>

class QTextDocument;

// The text colour of styled text (a QTextDocument). The system text colour
// is the palette's text colour, the control text colour its button text.
namespace AttributedString {

// Every run without a foreground colour gets the system text colour; true
// when some run changed.
bool addTextColorAttribute(QTextDocument &text);
// The foreground colour is taken off every run whose colour is the system
// text colour; true when some run changed.
bool removeTextColorAttribute(QTextDocument &text);
// Every run without a foreground colour, or with the system text colour,
// gets the system control text colour; true when some run changed.
bool addControlTextColorAttribute(QTextDocument &text);

// A changed copy, or `text` itself when the operation changes nothing.
std::shared_ptr<QTextDocument> attributedStringByAddingTextColorAttribute(const std::shared_ptr<QTextDocument> &text);
std::shared_ptr<QTextDocument> attributedStringByRemovingTextColorAttribute(const std::shared_ptr<QTextDocument> &text);
std::shared_ptr<QTextDocument> attributedStringByAddingControlTextColorAttribute(const std::shared_ptr<QTextDocument> &text);

// ---- pictures in styled text ----

// "tiff" where Qt can write TIFF, else "png": the format of pictures held
// in styled text and of page pictures handed out as files.
QByteArray attachmentFormat();
// The picture encoded in that format as a data address ("data:image/tiff;
// base64,..."), which a QTextDocument reads back by itself; empty for a null
// picture.
QString attachmentAddress(const QImage &picture);
// Styled text of one character: the picture of `address`, `size` points
// large; with a link, the picture is an anchor whose href is the link.
QTextDocumentFragment attachmentFragment(const QString &address, QSizeF size, const QUrl &link = {});

} // namespace AttributedString
