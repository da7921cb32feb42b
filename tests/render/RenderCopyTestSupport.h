#pragma once

#include "render/RenderTestSupport.h"

#include "render/AtBitmapHelper.h"
#include "label/WdDrawLabel.h"

namespace RenderTest {

// A label copied in code (size, paper, blanks and the rectangle elements),
// standing in for the copy through the label's file text.
inline std::unique_ptr<WdLabel> copyInCode(const WdLabel &from)
{
    auto copy = WdLabel::initWithName(from.labelName().value_or(QString()), from.sizeName().value_or(QString()),
                                      from.labelWidth(), from.labelHeight(), from.masksToBoundsType(),
                                      from.gapType(), from.isPrintHorizontal());
    copy->setPaperBackground(from.paperBackground());
    copy->setPaperForeground(from.paperForeground());
    copy->setBorderDisplay(from.borderDisplay());
    copy->setBorderWidth(from.borderWidth());
    copy->setBorderColor(from.borderColor());
    copy->setLineType(from.lineType());
    copy->paperInfo()->setLeftBlank(from.paperInfo()->leftBlank());
    copy->paperInfo()->setRightBlank(from.paperInfo()->rightBlank());
    for (const auto &e : from.children_()) {
        const WdRectPtr r = e->tranRect();
        auto c = addBox(*copy, r->x(), r->y(), r->width(), r->height(), e->classType(), e->orientation());
        c->setIsCreated(e->isCreated());
    }
    return copy;
}

// Installs the in-code copier for one test.
struct ScopedCopier {
    ScopedCopier() { WdDrawLabel::setRenderCopier(copyInCode); }
    ~ScopedCopier() { WdDrawLabel::setRenderCopier({}); }
};

// A drawing that goes through the surface's primitives.
inline ElementDrawFunction primitives()
{
    return [](ElementDrawContext &ctx) {
        AtBitmapHelper &s = ctx.surface;
        s.drawRectangleWithX(ctx.x, ctx.y, ctx.w, ctx.h, 2 * ctx.dpiScale / 11.8, 1, false, ctx.fg);
        s.drawCircleWithX(ctx.x, ctx.y, ctx.w, ctx.h, 3, 0, true, QStringLiteral("#404040"));
        s.drawLineWithX(ctx.x, ctx.y, ctx.w, ctx.h, 2, 9, 3, ctx.fg);
        s.drawDiamondWithX(ctx.x, ctx.y, ctx.w / 2, ctx.h / 2, 1, 2, false, ctx.fg);
    };
}

} // namespace RenderTest
