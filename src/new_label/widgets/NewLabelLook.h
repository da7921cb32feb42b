#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// Shared pieces of the new-label windows: texts by key, label-style texts
// in a point size, and the window sizes by interface language.
namespace NewLabelLook {

// A white label-style text in the system font at `points`.
QLabel *text(QWidget *parent, const QString &value, double points, const QString &objectName = {});
QFont font(double points);
void setTextColor(QWidget *widget, const QColor &color);
// Widest of the texts at `points` in the interface font.
double textWidth(const QString &value, double points);
// Width of a text() label showing `value`: where the next control may start.
int labelWidth(const QString &value, double points);
// Widest of labelWidth() over the texts.
int widestLabel(const QStringList &values, double points);

// The picker window and the wizard's preset page: 780 × 480 in Chinese, else 825 × 480.
int presetWidth();

} // namespace NewLabelLook
