/*
 * Answers questions about link and form widget annotations, held as property maps, without editing
 * them. Each answer first checks the annotation's type text, and widgetType narrows widgets to
 * field types 0 to 2. Every other widget function branches on that number, so a map without a
 * valid field type falls through to the plain annotation's contents.
 */
#include "pdflib/notes/LinksWidgets.h"

#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"

namespace {

const QLatin1String kLinkType("Link");
const QLatin1String kWidgetType("Widget");

QString typeOf(const QVariantMap &annotation)
{
    return annotation.value(NoteKey::kType).toString();
}

} // namespace

namespace Link {

bool isLink(const QVariantMap &annotation)
{
    return typeOf(annotation) == kLinkType;
}

std::optional<LinkDestination> linkDestination(const QVariantMap &annotation)
{
    // The page's presence is tested before its value is read, so a destination on page 0 still
    // counts.
    const QVariant page = annotation.value(LinkKey::kDestinationPage);
    if (!isLink(annotation) || !page.isValid())
        return {};
    // The point starts at (0, 0), and the result of readPoint is not checked.
    QPointF point;
    NoteValue::readPoint(annotation, LinkKey::kDestinationPoint, point);
    return LinkDestination{page.toInt(), point};
}

std::optional<QUrl> linkURL(const QVariantMap &annotation)
{
    const QUrl url(annotation.value(LinkKey::kURL).toString());
    // A missing key gives an empty QUrl, which is rejected here.
    if (!isLink(annotation) || !url.isValid() || url.isEmpty())
        return {};
    return url;
}

QString toolTip(const QVariantMap &annotation)
{
    // When a link has a destination, that wins, and the tooltip stays empty even if the link also
    // has an address.
    if (linkDestination(annotation))
        return {};
    const auto url = linkURL(annotation);
    return url ? url->toString() : QString();
}

} // namespace Link

namespace Widget {

int widgetType(const QVariantMap &annotation)
{
    if (typeOf(annotation) != kWidgetType)
        return -1;
    bool ok = false;
    // A missing key, or text that is not a number, leaves ok false.
    const int type = annotation.value(WidgetKey::kFieldType).toInt(&ok);
    return ok && type >= 0 && type <= 2 ? type : -1;
}

bool isWidget(const QVariantMap &annotation)
{
    switch (widgetType(annotation)) {
    case 0:
    case 2:
        return true;
    case 1: {
        // A missing control type reads as 0, a push button, and so gives false.
        const int control = annotation.value(WidgetKey::kControlType).toInt();
        return control == 1 || control == 2;
    }
    default:
        return false;
    }
}

QVariant objectValue(const QVariantMap &annotation)
{
    switch (widgetType(annotation)) {
    case 0:
    case 2:
        return annotation.value(WidgetKey::kStringValue).toString();
    case 1:
        return annotation.value(WidgetKey::kState).toInt();
    default:
        // For an annotation that is no widget, the stored variant is returned as it is, which is
        // invalid when there are no contents.
        return annotation.value(NoteKey::kContents);
    }
}

void setObjectValue(QVariantMap &annotation, const QVariant &value)
{
    switch (widgetType(annotation)) {
    case 0:
    case 2:
        annotation.insert(WidgetKey::kStringValue, value.toString());
        break;
    case 1:
        annotation.insert(WidgetKey::kState, value.toInt());
        break;
    default:
        // For an annotation that is no widget, any value that is not text is ignored.
        if (value.typeId() == QMetaType::QString)
            annotation.insert(NoteKey::kContents, value.toString());
        break;
    }
}

std::optional<QSet<QString>> keysForValuesToObserveForUndo(const QVariantMap &annotation)
{
    switch (widgetType(annotation)) {
    case 0:
    case 2:
        return QSet<QString>{WidgetKey::kStringValue};
    case 1:
        if (isWidget(annotation))
            return QSet<QString>{WidgetKey::kState};
        // A push button is still a widget type, so it answers with an empty set rather than
        // nothing.
        return QSet<QString>{};
    default:
        return {};
    }
}

} // namespace Widget
