#pragma once

#include <QList>
#include <QString>
#include <memory>

class DevicePicture;
class Product;
class QLabel;
class QWidget;

// What the two printer pickers (the bottom bar's and the label setup's)
// share: the rows they list and how the chosen printer is shown.
namespace PrinterRows {

// The printer's model name; empty for none.
QString nameOf(const std::shared_ptr<Product> &printer);

// When a printer was connected before: adds to `rows` the catalogue models
// the recent list names that are not listed yet, and says true; false (and
// `rows` unchanged) when none was.
bool addRecent(QList<std::shared_ptr<Product>> &rows);

// The chosen printer's state line, Bluetooth mark, name and picture.
void show(const Product &printer, QLabel *state, QWidget *bleMark, QLabel *name, DevicePicture *picture);

// A label of white text that lets the pointer through, its font the one it
// inherits at `size` pixels or points.
enum class Size { Pixels, Points };
QLabel *whiteLabel(QWidget *parent, double size, Size unit);

} // namespace PrinterRows
