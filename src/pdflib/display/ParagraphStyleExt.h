#pragma once

#include <QTextOption>
#include <Qt>

// Two shared ways of laying out a one-line text that may not fit.
namespace ParagraphStyle {

struct Style {
    QTextOption option;
    Qt::TextElideMode elideMode = Qt::ElideNone;
};

// One line, cut off at the edge.
const Style &defaultClippingParagraphStyle();
// One line, an ellipsis at its end where it does not fit.
const Style &defaultTruncatingTailParagraphStyle();

} // namespace ParagraphStyle
