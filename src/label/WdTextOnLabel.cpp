// WdText's operations that read its label; defined with the label so that elements stay below it.
#include "elements/WdText.h"

#include "label/WdLabel.h"
#include "elements/DzFont.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "printer/J917btUsbTool.h"

namespace {

// The print colour of the edited label's roll, when it knows one.
std::optional<QString> rollColor()
{
    // Yields nothing when no label is being edited or the edited label has no roll. Otherwise the
    // roll's content colour code becomes colour text.
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return std::nullopt;
    const std::shared_ptr<ConsumableInfo> roll = label->consumableInfo();
    if (!roll)
        return std::nullopt;
    return J917btUsbTool::getConsumableContentColorStrBy(qint64(roll->consumableContentColor()));
}

// Gives the element's own label when it has one, else the edited label. The result is null when
// neither exists.
const WdPropertyLabel *ownOrEditedLabel(const WdPrintedObject &element)
{
    if (const WdLabel *own = element.label())
        return own;
    return MenuHelper::shared().editLabel();
}

} // namespace

// ---- properties ----

std::optional<QString> WdText::textColor() const
{
    // A known roll colour overrides the stored colour, so m_textColor shows only when no roll
    // colour is found. borderColor below follows the same rule.
    if (auto roll = rollColor())
        return roll;
    return m_textColor;
}

std::optional<QString> WdText::borderColor() const
{
    if (auto roll = rollColor())
        return roll;
    return m_borderColor;
}

// ---- display ----

void WdText::resetRect()
{
    WdFontObject::resetRect();
    const WdLabel *edited = MenuHelper::shared().editLabel();
    if (!edited)
        return;
    // Picks the wanted font height from the label size. A label 30 or more high gets 30. A square
    // or tall label, e.g. 20 high and 15 wide, gets 20 / 2.5 = 8. A wide one, e.g. 20 high and 40
    // wide, gets 20 - 3 = 17.
    const double H = edited->labelHeight();
    double wanted;
    if (H >= 30)
        wanted = 30;
    else if (H >= edited->labelWidth())
        wanted = H / 2.5;
    else
        wanted = H - 3;
    // With no matching font, the rect stays as the base class set it and the font height is
    // unchanged.
    const DzFont::Ptr size = DzFont::fontWithRealHeight(wanted);
    if (!size)
        return;
    setFontHeight(size->mmValue());

    // The box starts two font heights wide and half a unit taller than the font. If either side
    // exceeds the label's true size, both sides shrink to the true size less 2.
    double width = 2 * fontHeight();
    double height = fontHeight() + 0.5;
    if (width > edited->trueLabelWidth() || height > edited->trueLabelHeight()) {
        width = edited->trueLabelWidth() - 2;
        height = edited->trueLabelHeight() - 2;
    }
    // The box is placed at the label's print origin. own cannot be null here, because an edited
    // label exists.
    const WdPropertyLabel *own = ownOrEditedLabel(*this);
    const WdRectPtr box = WdRect::rectWithX(own->printX(), own->printY(), width, height);
    setRect(box);
    setTranRect(box);
}

// ---- observation ----

void WdText::observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                    void *context)
{
    if (keyPath == u"isEdit") {
        // Live date/time texts pause while a text is edited in place and are
        // re-checked once editing ends.
        if (WdLabel *label = MenuHelper::shared().editLabel()) {
            if (isEdit())
                label->stopRefreshTime();
            else
                label->checkRefreshTime();
        }
    }
    // The base class still handles every key path, "isEdit" included, after the refresh step.
    WdFontObject::observeValueForKeyPath(keyPath, object, change, context);
}
