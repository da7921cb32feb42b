// The app context's reads of the edited label and its element rules: label
// colours, the 1D content rule and the data-bound element.
#include "context/MenuHelper.h"

#include "document/WdContentObject.h"
#include "elements/BarcodeString.h"
#include "elements/DzBarcode.h"
#include "label/WdLabel.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"
#include "render/BarcodeDrawing.h"
#include "util/StringExt.h"

#include <QSet>
#include <algorithm>

namespace {

// A colour value may arrive as an optional text inside a QVariant. An empty optional becomes an
// empty string, which the caller then drops; any other type goes through toString.
QString colourText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<std::optional<QString>>())
        return v.value<std::optional<QString>>().value_or(QString());
    return v.toString();
}

} // namespace

// Gathers the distinct colours of the edited label's created elements plus its paper colours.
// Without an edited label the list is empty.
QStringList MenuHelper::getAllLabelObjColors() const
{
    const WdLabel *label = editLabel();
    if (!label)
        return {};
    QString background = label->paperBackground().value_or(QString());
    QString foreground = label->paperForeground().value_or(QString());
    // A label with a roll takes both paper colours from the roll's colour codes instead of its own
    // settings.
    if (const auto roll = label->consumableInfo()) {
        background = J917btUsbTool::getConsumableBGColorStrBy(qint64(roll->consumableBGColor()));
        foreground = J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
    }
    QSet<QString> colours;
    auto add = [&colours](const QString &c) {
        if (!c.isEmpty())
            colours.insert(c);
    };
    constexpr quint32 textKinds = ClassType::Text | ClassType::Time | ClassType::Counter | ClassType::Address;
    for (const auto &e : label->children_()) {
        if (!e || !e->isCreated())
            continue;
        const quint32 kind = quint32(e->classType());
        const auto value = [&e](const char *key) { return colourText(e->valueForKey(QLatin1String(key))); };
        // The skip test comes first, so an element whose kind has a barcode, QR code, table or
        // border bit adds nothing, even if it also has a text bit.
        if (kind & (ClassType::Barcode | ClassType::QRCode | ClassType::Table | ClassType::Border))
            continue;
        if (kind & textKinds) {
            add(value("borderColor"));
            add(value("bgColor"));
            add(value("textColor"));
        } else if (kind & (ClassType::Image | ClassType::PDF | ClassType::Line)) {
            add(value("borderColor"));
        } else if (kind & ClassType::Shape) {
            add(value("borderColor"));
            add(value("fillColor"));
        }
    }
    // With no element colour, the result is exactly two entries, background then foreground, and
    // either may be an empty string.
    if (colours.isEmpty())
        return {background, foreground};
    // Otherwise the paper colours join the set, where a duplicate of an element colour counts
    // once. They bypass the empty check, so an empty paper colour can appear in the list.
    colours.insert(foreground);
    colours.insert(background);
    QStringList list(colours.begin(), colours.end());
    // Sorted by String::slHex in descending order. Equal keys keep the set's iteration order,
    // which is unspecified.
    std::stable_sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
        return String::slHex(a) > String::slHex(b);
    });
    return list;
}

// True only when the content fits the code's length cap, uses only the allowed characters, and
// survives both the renderer's completion and the encoder.
bool MenuHelper::checkIsValidContentData(qint64 code, const QString &content)
{
    // Holds the longest content allowed for each code from 0 to 7, indexed by code: for example,
    // code 2 allows 13 characters and code 5 allows 7.
    static const int kLongest[] = {20, 40, 13, 40, 12, 7, 11, 7};
    // A code outside 0 to 7 is rejected before the table is indexed, so the lookup stays in range.
    if (code < 0 || code > 7 || content.isEmpty() || content.size() > kLongest[code])
        return false;
    const auto isAsciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    switch (code) {
    case 0:
        // The symbols of the Code 39 table count as well.
        if (!std::all_of(content.begin(), content.end(), [&](QChar c) {
                return isAsciiDigit(c) || isAsciiLetter(c) || QStringView(u"-. $/+%").contains(c);
            }))
            return false;
        break;
    case 1:
        if (!std::all_of(content.begin(), content.end(), [&](QChar c) { return isAsciiDigit(c) || isAsciiLetter(c); }))
            return false;
        break;
    // Code 3 accepts any character except newlines and spaces.
    case 3:
        if (content.contains(u'\n') || content.contains(u' '))
            return false;
        break;
    default:
        // Only the digits the encoder takes: other scripts' digits print nothing.
        if (!std::all_of(content.begin(), content.end(), isAsciiDigit))
            return false;
    }
    // And it must print as it is: the renderer's own completion and the encoder.
    const std::optional<QString> shown =
        BarcodeDrawing::shownText(String::barcodeTextWithString(content, code), code);
    // Both steps must succeed. shownText can yield nothing and the encoder can return no array,
    // and either failure makes the content invalid.
    return shown && DzBarcode::barcodeArrayWithString(BarcodeDrawing::encodedText(*shown, code), code).has_value();
}

// Returns the last selected element whose content type is Data, since each later match overwrites
// an earlier one. Returns null when the label is null or nothing matches.
std::shared_ptr<WdContentObject> MenuHelper::getBindExcelObjWithLabel(const WdLabel *label)
{
    std::shared_ptr<WdContentObject> found;
    if (!label)
        return found;
    for (const auto &e : label->selectedChildren()) {
        if (auto content = std::dynamic_pointer_cast<WdContentObject>(e);
            content && content->contentType() == WdContentObject::Data)
            found = content;
    }
    return found;
}
