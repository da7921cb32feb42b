/*
 * Turns a PdfError into the text shown to the user. Each kind's source string is looked up through
 * DzLanguage::stringForKey, then its page count, size, seconds or system reason is filled in. None
 * gives an empty string.
 */
#include "pdf/PdfError.h"

#include "util/DzLanguage.h"
#include "pdf/PdfDoc.h"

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
    case Kind::TooLarge:
        return DzLanguage::stringForKey(QStringLiteral("PDF文件太大（%1 MB），最多可打开%2 MB。"))
            .arg((bytes + 1024 * 1024 - 1) / (1024 * 1024))
            .arg(PdfDoc::kMaxFileBytes / (1024 * 1024));
    case Kind::Unreadable:
        return DzLanguage::stringForKey(QStringLiteral("无法读取文件：%1")).arg(reason);
    case Kind::TooSlow:
        return DzLanguage::stringForKey(QStringLiteral("PDF文件在%1秒内未能读完。")).arg(seconds);
    case Kind::ReaderFailed:
        return DzLanguage::stringForKey(QStringLiteral("无法启动PDF读取程序：%1")).arg(reason);
    case Kind::ReaderKilled:
        return DzLanguage::stringForKey(QStringLiteral("PDF读取程序在读完文件之前被终止了。请再试一次。"));
    }
    // Reached only for a kind value outside the enum.
    return {};
}
