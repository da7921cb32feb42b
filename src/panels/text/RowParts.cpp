/*
 * Builds the small widgets shared by the text panel's rows: self-fitting captions, white labels,
 * fold arrows, focus-visible invisible buttons and the row header. fitText is the sizing core, and
 * fittedText applies its result to a new label before the label is first polished. header combines
 * arrowPixmap, whiteText and invisibleButton into one folding header. Every function here creates
 * its widgets under the given parent and hands them back to the caller.
 */
#include "panels/text/RowParts.h"

#include "util/DzLanguage.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace RowParts {

FittedText fitText(const QString &text, QFont font, const QSize &room, double largest, double smallest,
                   bool shrinkOneLine)
{
    // Both tests change the by-value copy of font, so the caller's font is untouched.
    const auto oneLine = [&](double size) {
        font.setPointSizeF(size);
        return QFontMetrics(font).horizontalAdvance(text) <= room.width();
    };
    const auto wrapped = [&](double size) {
        font.setPointSizeF(size);
        // The rectangle is four times the room's height so the measured height is not capped, and
        // the result can be checked against the real height.
        const QRect r = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), room.height() * 4),
                                                        Qt::TextWordWrap, text);
        return r.width() <= room.width() && r.height() <= room.height();
    };
    // Steps down by half a point. For example, with largest 12 and smallest 7.2, the loop ends at
    // 7.0, and the max below raises that back to 7.2.
    double size = largest;
    while (shrinkOneLine && size > smallest && !oneLine(size))
        size -= 0.5;
    if (oneLine(std::max(size, smallest)))
        return {std::max(size, smallest), false, text};
    // The wrapped search starts again from largest, not from the size the one-line search reached.
    for (size = largest; size > smallest && !wrapped(size); size -= 0.5) {
    }
    size = std::max(size, smallest);
    if (wrapped(size))
        return {size, true, text};
    font.setPointSizeF(smallest);
    return {smallest, false, QFontMetrics(font).elidedText(text, Qt::ElideRight, room.width())};
}

QLabel *whiteText(const QString &text, double pointSize, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSizeF(pointSize);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Theme::Text.color());
    l->setPalette(pal);
    l->adjustSize();
    return l;
}

QLabel *fittedText(const QString &text, double pointSize, const QRect &room, QWidget *parent)
{
    // The font is chosen before the label is first polished: a style sheet
    // puts back the font a label had at its first polish whenever it is
    // polished again (as when its row moves into a panel).
    auto *label = new QLabel(parent);
    // Shrinking on one line is always allowed here, with 7 points as the floor.
    const FittedText fit = fitText(text, label->font(), room.size(), pointSize, 7, true);
    // The tip is set only when fitText had to elide the text.
    if (fit.shown != text)
        label->setToolTip(text);
    QFont f = label->font();
    f.setPointSizeF(fit.pointSize);
    label->setFont(f);
    label->setText(fit.shown);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Theme::Text.color());
    label->setPalette(pal);
    label->setWordWrap(fit.wrap);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Placing the label at the room keeps it inside the room.
    label->setGeometry(room);
    return label;
}

QPixmap arrowPixmap(bool open)
{
    return UiImage::icon(open ? QStringLiteral("属性区-下箭头") : QStringLiteral("属性区-右箭头")).pixmap(12, 12);
}

QPushButton *invisibleButton(QWidget *parent, const QString &accessibleName)
{
    auto *b = new QPushButton(parent);
    b->setFlat(true);
    b->setAccessibleName(accessibleName);
    b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                    "QPushButton:focus { border: 1px solid %1; }")
                         .arg(Theme::focusMark().name()));
    return b;
}

// The title sits at x = 26 (arrow 12 + width 12 + 2) and is centred on the arrow's 12 pixels. For
// example, a 16-pixel-high title lands at y = 12 + (12 - 16) / 2 = 10.
QPushButton *header(QWidget *row, const QString &title, int buttonHeight, QLabel **arrow, bool open)
{
    auto *a = new QLabel(row);
    a->setGeometry(12, 12, 12, 12);
    a->setPixmap(arrowPixmap(open));
    QLabel *t = whiteText(title, 12, row);
    t->move(12 + 12 + 2, 12 + (12 - t->height()) / 2);
    // The button is created last, so as the newest sibling it stacks above the arrow and title and
    // receives their clicks.
    QPushButton *b = invisibleButton(row, title);
    b->setGeometry(0, 0, 210, buttonHeight);
    // The arrow is handed out only if the caller asked for it.
    if (arrow)
        *arrow = a;
    return b;
}

} // namespace RowParts
