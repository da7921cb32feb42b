/*
 * Flat push button with a pointing-hand cursor over it.
 */
#include "ui/IndexPageButton.h"

IndexPageButton::IndexPageButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
}
