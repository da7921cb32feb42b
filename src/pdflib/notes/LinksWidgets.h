#pragma once

#include <QPointF>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <optional>

// Links and form widgets read from a PDF file: annotations the notes do not
// edit, but answer for. Their targets and values are read with the file
// (PdfNotes.h) and kept in the annotation's property map under these keys.
namespace LinkKey {
inline constexpr QLatin1String kDestinationPage("destinationPage");   // int
inline constexpr QLatin1String kDestinationPoint("destinationPoint"); // [x, y], page space
inline constexpr QLatin1String kURL("url");                           // text, a full address
} // namespace LinkKey

namespace WidgetKey {
inline constexpr QLatin1String kFieldType("fieldType");     // int: 0 text field, 1 button, 2 choice
inline constexpr QLatin1String kControlType("controlType"); // int, buttons: 0 push, 1 radio, 2 check box
inline constexpr QLatin1String kStringValue("stringValue"); // QString, text fields and choices
inline constexpr QLatin1String kState("state");             // int, buttons: 1 on, 0 off
inline constexpr QLatin1String kFieldName("fieldName");     // QString
} // namespace WidgetKey

// A point on a page by index.
struct LinkDestination {
    int pageIndex = 0;
    QPointF point;
    bool operator==(const LinkDestination &o) const { return pageIndex == o.pageIndex && point == o.point; }
};

namespace Link {

bool isLink(const QVariantMap &annotation);
// Where a link goes in its own document; nothing for anything else.
std::optional<LinkDestination> linkDestination(const QVariantMap &annotation);
// The address a link names (another file or a web address); nothing for
// anything else. Only reported: nothing opens it from here.
std::optional<QUrl> linkURL(const QVariantMap &annotation);
// Empty for a link with a destination, else its address as text.
QString toolTip(const QVariantMap &annotation);

} // namespace Link

namespace Widget {

// 0 text field, 1 button, 2 choice; -1 for anything that is no widget.
int widgetType(const QVariantMap &annotation);
// Text fields, choices, radio buttons and check boxes (not push buttons).
bool isWidget(const QVariantMap &annotation);
// The one value editing sets: a field's text, a button's state, a plain
// annotation's contents.
QVariant objectValue(const QVariantMap &annotation);
// A plain annotation takes only text; a button takes the value's integer.
void setObjectValue(QVariantMap &annotation, const QVariant &value);
// The keys undo watches on a widget (none on push buttons); nothing for an
// annotation that is no widget, which answers the note's own keys.
std::optional<QSet<QString>> keysForValuesToObserveForUndo(const QVariantMap &annotation);

} // namespace Widget
