/*
 * Small shared helpers for the new-label windows. font() takes a default QFont and sets only its
 * point size; text() makes a label in that font, sized to its content. textWidth() measures the
 * bare glyph advance, while labelWidth() asks a throwaway QLabel for its size hint, which includes
 * the label's own margins, so the two can differ for the same string. setTextColor() sets both the
 * palette and a style sheet so the colour shows however the widget is styled.
 */
#include "new_label/widgets/NewLabelLook.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "ui/Theme.h"
#include "ui/ViewExt.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

namespace NewLabelLook {

QFont font(double points)
{
    QFont f;
    f.setPointSizeF(points);
    return f;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    widget->setPalette(pal);
    widget->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1;").arg(color.name()));
}

QLabel *text(QWidget *parent, const QString &value, double points, const QString &objectName)
{
    QLabel *label = TextField::createTextFiled(parent);
    label->setFont(font(points));
    label->setText(value);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->adjustSize();
    return label;
}

double textWidth(const QString &value, double points)
{
    return QFontMetricsF(font(points)).horizontalAdvance(value);
}

int labelWidth(const QString &value, double points)
{
    // A temporary, unparented label: only its size hint is read, and it is destroyed on return.
    QLabel probe;
    probe.setFont(font(points));
    probe.setText(value);
    return probe.sizeHint().width();
}

int widestLabel(const QStringList &values, double points)
{
    int widest = 0;
    // An empty list gives 0.
    for (const QString &v : values)
        widest = std::max(widest, labelWidth(v, points));
    return widest;
}

int presetWidth()
{
    return MenuHelper::isCNLanguage() ? 780 : 825;
}

} // namespace NewLabelLook
