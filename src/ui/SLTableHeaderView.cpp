/*
 * A header view whose background, for both the header and its sections, comes from a style sheet
 * built from the colour.
 */
#include "ui/SLTableHeaderView.h"

#include "ui/Theme.h"

SLTableHeaderView::SLTableHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setBgColor(Theme::Clear);
}

void SLTableHeaderView::setBgColor(const QColor &color)
{
    m_bgColor = color;
    // HexArgb keeps the alpha, so a clear colour stays transparent.
    setStyleSheet(QStringLiteral("QHeaderView, QHeaderView::section { background: %1; }")
                      .arg(color.name(QColor::HexArgb)));
}
