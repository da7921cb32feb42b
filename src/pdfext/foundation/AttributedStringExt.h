#pragma once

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

} // namespace AttributedString
