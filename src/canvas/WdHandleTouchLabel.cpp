/*
 * Touch-layer hooks: autoChangeLabel does nothing here, and autoChangeLabelDocumentView runs the
 * document-size block when one is set.
 */
#include "canvas/WdHandleTouchLabel.h"

WdHandleTouchLabel::WdHandleTouchLabel(QObject *parent)
    : WdHandleChildLabel(parent)
{
}

WdHandleTouchLabel::~WdHandleTouchLabel() = default;

void WdHandleTouchLabel::autoChangeLabel(bool) {}

void WdHandleTouchLabel::autoChangeLabelDocumentView()
{
    if (const Block block = didChangeLabelDocumentWHBlock())
        block();
}
