/*
 * Turns an error kind into a localised message, looked up by its key text. The page-count message
 * fills in the file's page count and the allowed maximum. Kinds the switch does not name give an
 * empty text.
 */
#include "pdfext/page/PdfError.h"

#include "util/DzLanguage.h"
#include "pdfext/page/PdfDoc.h"

QString PdfError::message() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Protected:
        return DzLanguage::stringForKey(QStringLiteral("PDF文件受密码保护，无法打开。"));
    case Kind::Damaged:
        return DzLanguage::stringForKey(QStringLiteral("文件已损坏，无法打开，请导入PDF文件。"));
    case Kind::TooManyPages:
        return DzLanguage::stringForKey(QStringLiteral("PDF文件有%1页，最多可打开%2页。"))
            .arg(pages)
            .arg(PdfDoc::kMaxPages);
    }
    return {};
}
