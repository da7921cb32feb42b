// Placing the PDF element reads the label's size and printable area, so it is defined with the label.
#include "document/WdPDF.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"

void WdPDF::resetRect()
{
    WdContentObject::resetRect();
    const WdLabel *edited = MenuHelper::shared().editLabel();
    const double W = edited ? edited->labelWidth() : 0.0;
    const double H = edited ? edited->labelHeight() : 0.0;
    double w = 40.0, h = 28.0;
    // The default is 40 by 28. When the edited label is not larger than that in both directions,
    // the element fills it less the margin on each side. For example, a 30 by 20 label with margin
    // m gives (30−2m) by (20−2m).
    if (!(W > 40 && H > 28)) {
        const double m = WdRectObject::createRectMargin();
        w = W - 2 * m;
        h = H - 2 * m;
    }
    const WdLabel *own = label();
    // The position comes from the element's own label's print origin, or the create margin when it
    // has no label.
    const double x = own ? own->printX() : WdRectObject::createRectMargin();
    const double y = own ? own->printY() : WdRectObject::createRectMargin();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    setRect(r);
    setTranRect(r);
}

std::shared_ptr<WdPDF> WdPDF::copy() const
{
    auto c = std::make_shared<WdPDF>();
    copyPlacementTo(*c);
    if (rect()) {
        const WdRect &r = *rect();
        double x = r.x(), y = r.y();
        if (const WdLabel *L = MenuHelper::shared().editLabel()) {
            // The copy is nudged by 1 on an axis only while the original starts at or after the
            // print origin (0.001 of slack) and x stays below printWidth less the element's width.
            // Otherwise it stays on top of the original.
            if (x < L->printWidth() - r.width() && x >= L->printX() - 0.001)
                x += 1;
            if (y < L->printHeight() - r.height() && y >= L->printY() - 0.001)
                y += 1;
        }
        const WdRectPtr moved = WdRect::rectWithX(x, y, r.width(), r.height());
        c->setRect(moved);
        c->setTranRect(moved);
    }
    c->setContent(content());
    c->setBorderDisplay(m_borderDisplay);
    c->setBorderHeight(m_borderHeight);
    c->setBorderColor(m_borderColor);
    c->setAntiColor(m_antiColor);
    // A copy of a copy keeps the first original's group ID, not the copied element's.
    c->setOldCopyGroupID(oldCopyGroupID() ? oldCopyGroupID() : groupID());
    return c;
}
