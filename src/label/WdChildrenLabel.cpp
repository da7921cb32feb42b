/*
 * Keeps the label's element list and selection and turns panel edits into undo steps on the
 * selected elements. Panel type codes pick elements by class name, and both batch edits filter the
 * selection through that test first. The element list also decides whether printing needs
 * grey-scale image mode, judged from element kinds and colours.
 */
#include "label/WdChildrenLabel.h"

#include "document/DzUndo.h"
#include "document/WdContentObject.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdRectangle.h"
#include "context/MenuHelper.h"
#include "util/ColorExt.h"

WdChildrenLabel::WdChildrenLabel(QObject *parent)
    : WdPropertyLabel(parent)
{
}

WdChildrenLabel::~WdChildrenLabel()
{
    m_selectedChildren.clear();
    m_children.clear();
}

void WdChildrenLabel::setChildren(const ElementList &children)
{
    setAndNotify(m_children, children, QStringLiteral("children"));
}

void WdChildrenLabel::setSelectedChildren(const ElementList &selected)
{
    setAndNotify(m_selectedChildren, selected, QStringLiteral("selectedChildren"));
}

QList<std::shared_ptr<WdContentObject>> WdChildrenLabel::contentChildren() const
{
    QList<std::shared_ptr<WdContentObject>> list;
    // Keeps only elements that are content objects and have been created; the cast result shares
    // ownership with the list entry.
    for (const auto &e : m_children) {
        if (auto *content = qobject_cast<WdContentObject *>(e.get()); content && content->isCreated())
            list.append(std::static_pointer_cast<WdContentObject>(e));
    }
    return list;
}

bool WdChildrenLabel::isOfPanelType(const WdRectObject &e, qint64 selectedType)
{
    // By class name, so a kind that is not linked in simply never matches.
    switch (selectedType) {
    case 0: return e.inherits("WdText");
    case 1: return e.inherits("WdImage") || e.inherits("WdPDF");
    case 2: return e.inherits("WdRectangle");
    case 3: return e.inherits("WdLine");
    case 4: return e.inherits("WdBarcode");
    case 5: return e.inherits("WdQRCode");
    case 6: return e.inherits("WdTime");
    case 7: return e.inherits("WdCounter");
    case 8: return e.inherits("WdTable");
    case 9: return e.inherits("WdAddress");
    case 10: return e.inherits("WdBorderObject");
    default: return false;
    }
}

namespace {

WdChildrenLabel::ElementList childrenLabelCollect(const WdChildrenLabel::ElementList &selected, qint64 selectedType)
{
    WdChildrenLabel::ElementList list;
    for (const auto &e : selected) {
        // Null entries in the selection are skipped rather than tested.
        if (e && WdChildrenLabel::isOfPanelType(*e, selectedType))
            list.append(e);
    }
    return list;
}

} // namespace

void WdChildrenLabel::editSelectedChildrenWithValue(const QVariant &value, const QString &key, qint64 selectedType)
{
    const ElementList list = childrenLabelCollect(m_selectedChildren, selectedType);
    // The collected elements go into a single undo call inside one begin/end pair.
    DzUndo::begin();
    DzUndo::addUndoObject(list, value, key);
    DzUndo::end();
}

void WdChildrenLabel::editObjectOrientation(int angle, qint64 selectedType)
{
    // These codes return before any undo step is opened.
    if (selectedType == 3 || selectedType == 5 || selectedType == 8)
        return;
    const ElementList list = childrenLabelCollect(m_selectedChildren, selectedType);
    WdLabel *edited = MenuHelper::shared().editLabel();
    DzUndo::begin();
    for (const auto &e : list) {
        // A PDF page is code 1 but turns by orientation, not by free rotation.
        const bool freeRotation = (selectedType == 1 || selectedType == 4) && !e->inherits("WdPDF");
        if (freeRotation) {
            DzUndo::addUndoObject(WdObjectRef(e), double(angle), QStringLiteral("endRotate"));
            if (const WdRectPtr &t = e->tranRect()) {
                // At a quarter turn the dashed outline takes the transformed rectangle with its
                // sides exchanged, e.g. a 40×20 one at 90 becomes (0, 0, 20, 40); at 0 or 180 it
                // keeps 40×20.
                const bool quarter = angle == 90 || angle == 270;
                e->setRoteDashTranRect(WdRect::rectWithX(0, 0, quarter ? t->height() : t->width(),
                                                         quarter ? t->width() : t->height()));
            }
            // Only done when there is an edited label.
            if (edited)
                edited->dealTranRotateByObj(*e);
        } else {
            // The previous orientation is stored directly, outside the undo step, before the new
            // one is recorded.
            e->setOldOrientation(e->orientation());
            DzUndo::addUndoObject(WdObjectRef(e), double(angle), QStringLiteral("orientation"));
        }
    }
    DzUndo::end();
}

namespace {

// 0 for white, 1 for black.
float greyValue(const std::optional<QString> &colorText)
{
    // Places the colour on the white-to-black gradient.
    const QColor c = Color::colorWithHex(colorText.value_or(QString()));
    return Color::getGradientValueWithGradientColor(c, QColor(Qt::white), QColor(Qt::black));
}

// Strictly between the ends, so pure white and pure black are not grey.
bool isGrey(float v) { return v > 0 && v < 1; }

} // namespace

bool WdChildrenLabel::shouldPrintImageMode() const
{
    // The first element that decides wins: a PDF page met before any grey element gives false,
    // even if later elements are grey.
    for (const auto &e : m_children) {
        if (!e || !e->isCreated())
            continue;
        if (e->inherits("WdPDF"))
            return false;
        if (isGrey(e->bgGradientValue()) || isGrey(e->fgGradientValue()))
            return true;
        if (auto *image = qobject_cast<WdImage *>(e.get()); image && !image->isLogoType())
            return true;
        if (auto *shape = qobject_cast<WdRectangle *>(e.get())) {
            // A shape's border must be exactly black and its fill exactly white or black to avoid
            // image mode.
            if (greyValue(shape->borderColor()) != 1)
                return true;
            const float fill = greyValue(shape->fillColor());
            if (fill != 0 && fill != 1)
                return true;
        }
        if (auto *line = qobject_cast<WdLine *>(e.get()); line && greyValue(line->borderColor()) != 1)
            return true;
    }
    return false;
}
