/*
 * Builds two shared one-line text styles, each made once on first use by the same helper; they
 * differ only in whether overflowing text is cut off or gets an ellipsis at its end.
 */
#include "pdflib/display/ParagraphStyleExt.h"

namespace ParagraphStyle {

namespace {
Style oneLine(Qt::TextElideMode elide)
{
    Style style;
    style.option.setWrapMode(QTextOption::NoWrap);
    style.elideMode = elide;
    return style;
}
} // namespace

const Style &defaultClippingParagraphStyle()
{
    static const Style style = oneLine(Qt::ElideNone);
    return style;
}

const Style &defaultTruncatingTailParagraphStyle()
{
    static const Style style = oneLine(Qt::ElideRight);
    return style;
}

} // namespace ParagraphStyle
