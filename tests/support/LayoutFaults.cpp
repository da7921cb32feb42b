#include "support/UiTest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextDocument>

// The layout check judges only what a user sees: a widget counts where it
// is visible, inside its parents and not under a widget drawn after it
// that paints over it.
namespace UiTest {

namespace {

// Width the control gives its text, and the text it shows.
struct Room {
    QString text;
    int advance = 0;
    int room = 0;
};

std::optional<Room> roomOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        const QString line = label->text().section(u'\n', 0, 0);
        const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        return Room{line, label->fontMetrics().horizontalAdvance(line), room};
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return std::nullopt;
        const QMargins m = edit->textMargins();
        // QLineEdit keeps two pixels each side of its text.
        const int room = edit->contentsRect().width() - m.left() - m.right() - 4;
        return Room{edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()), room};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = QString(button->text()).remove(u'&');
        if (text.isEmpty())
            return std::nullopt;
        int room = button->contentsRect().width();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (qobject_cast<QPushButton *>(w)) {
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            if (!button->icon().isNull())
                room -= button->iconSize().width() + 4;
        } else if (qobject_cast<QCheckBox *>(w)) {
            room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
        } else if (qobject_cast<QRadioButton *>(w)) {
            room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
        }
        return Room{text, button->fontMetrics().horizontalAdvance(text), room};
    }
    return std::nullopt;
}

QString pathOf(const QWidget *w, const QWidget *top)
{
    QStringList names;
    for (; w && w != top; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(u'/');
}

QRect boxIn(const QWidget *w, const QWidget *top) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); }

// The controls a text must stay clear of: switches, buttons that show a
// title or picture (not the invisible hit areas over rows), fields and lists.
bool isControl(const QWidget *w)
{
    if (w->inherits("WdSwitch") || w->inherits("SLDownMenuView") || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty() || !button->icon().isNull();
    return false;
}

// A label drawn over an empty field it sits in or beside is that field's
// placeholder, not a text in its way.
bool isPlaceholderOf(const QLabel *label, const QWidget *control)
{
    auto *edit = qobject_cast<const QLineEdit *>(control);
    return edit && edit->text().isEmpty() && label->parentWidget() == edit->parentWidget();
}

class Scene {
public:
    explicit Scene(QWidget *top) : m_top(top) {}

    // Where the widget can be seen at all: its box inside every parent up to
    // the window (the parents' frames clip it).
    QRegion clipped(const QWidget *w) const
    {
        QRegion r = boxIn(w, m_top);
        for (const QWidget *a = w->parentWidget(); a && a != m_top->parentWidget(); a = a->parentWidget())
            r &= boxIn(a, m_top);
        return r;
    }

    // The ancestor whose frame cuts `rect` short, unless it scrolls (parts
    // scrolled out of sight are meant to be hidden): a scroll area that
    // does not scroll across (its horizontal bar hidden) cuts what runs out
    // at its sides, as a vertical bar narrowing it does. Down, a pixel of
    // the ink's antialiased fringe may fall outside.
    const QWidget *cutter(const QWidget *w, const QRect &rect) const
    {
        for (const QWidget *a = w->parentWidget(); a && a != m_top->parentWidget(); a = a->parentWidget()) {
            if (auto *area = qobject_cast<const QAbstractScrollArea *>(a->parentWidget())) {
                const QScrollBar *across = area->horizontalScrollBar();
                const bool scrollsAcross = across && across->isVisible() && across->maximum() > 0;
                const QRect box = boxIn(a, m_top);
                if (!scrollsAcross && (rect.left() < box.left() || rect.right() > box.right()))
                    return a;
                return nullptr;
            }
            if (!boxIn(a, m_top).adjusted(0, -1, 0, 1).contains(rect))
                return a;
        }
        return nullptr;
    }

    // What widgets drawn after `w` paint over it (later siblings of it and
    // of its parents), with the widget that paints each part.
    QList<QPair<const QWidget *, QRegion>> covers(const QWidget *w, const QRegion &area)
    {
        QList<QPair<const QWidget *, QRegion>> out;
        for (const QWidget *a = w; a && a != m_top; a = a->parentWidget()) {
            const QObjectList &siblings = a->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(a) + 1; i < siblings.size(); ++i) {
                auto *s = qobject_cast<QWidget *>(siblings.at(i));
                if (!s || s->isWindow() || !s->isVisibleTo(m_top) || !area.intersects(boxIn(s, m_top)))
                    continue;
                const QRegion painted = opaque(s) & area;
                if (!painted.isEmpty())
                    out.append({s, painted});
            }
        }
        return out;
    }

private:
    // The part of a widget that it and its children paint solidly, in the
    // window's coordinates.
    QRegion opaque(QWidget *w)
    {
        if (auto it = m_opaque.constFind(w); it != m_opaque.cend())
            return *it;
        QRegion region;
        if (!w->size().isEmpty()) {
            QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            // Runs of solid pixels, rows with the same runs in one band.
            QList<QRect> rects;
            QList<QPair<int, int>> band;
            int bandTop = 0;
            const QPoint at = w->mapTo(m_top, QPoint(0, 0));
            const auto close = [&](int bottom) {
                for (const auto &[left, right] : band)
                    rects.append(QRect(QPoint(at.x() + left, at.y() + bandTop), QPoint(at.x() + right, at.y() + bottom)));
            };
            for (int y = 0; y <= image.height(); ++y) {
                QList<QPair<int, int>> row;
                if (y < image.height()) {
                    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                    for (int x = 0; x < image.width(); ++x) {
                        if (qAlpha(line[x]) != 255)
                            continue;
                        const int start = x;
                        while (x + 1 < image.width() && qAlpha(line[x + 1]) == 255)
                            ++x;
                        row.append({start, x});
                    }
                }
                if (row != band || y == image.height()) {
                    close(y - 1);
                    band = row;
                    bandTop = y;
                }
            }
            region.setRects(rects.constData(), int(rects.size()));
            region &= clipped(w);
        }
        m_opaque.insert(w, region);
        return region;
    }

    QWidget *m_top;
    QHash<const QWidget *, QRegion> m_opaque;
};

// Where a label's text is drawn, in the coordinates of `top`: across, the
// advance of its lines; down, the ink of a single line (the line's leading
// may hang outside a short box without cutting anything).
QRect textRectOf(const QLabel *label, const QWidget *top)
{
    const QRect box = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QFontMetrics fm = label->fontMetrics();
    QRect text = fm.boundingRect(box, flags, label->text());
    if (!label->wordWrap() && !label->text().contains(u'\n')) {
        const QRect ink = fm.tightBoundingRect(label->text());
        const int baseline = text.top() + fm.ascent();
        text.setTop(baseline + ink.top());
        text.setBottom(baseline + ink.bottom());
    }
    return QRect(label->mapTo(top, text.topLeft()), text.size());
}

QString geometry(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isPlainText(const QLabel *label)
{
    return label && !label->text().isEmpty() && label->pixmap().isNull() && !Qt::mightBeRichText(label->text());
}

// A wrapped label's text that its box cannot hold: a word wider than the
// box (drawn past its side), or more lines than the box is high.
std::optional<QString> wrappedOverflow(const QLabel *label)
{
    if (!label->wordWrap())
        return std::nullopt;
    const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QRect need = label->fontMetrics().boundingRect(QRect(box.topLeft(), QSize(box.width(), box.height() * 50 + 1000)),
                                                         int(label->alignment()) | Qt::TextWordWrap, label->text());
    if (need.width() > box.width() + 1)
        return QStringLiteral("a word needs %1, has %2").arg(need.width()).arg(box.width());
    // The last line's leading may hang below the box.
    if (need.height() - label->fontMetrics().leading() > box.height() + 1)
        return QStringLiteral("its lines need %1 high, has %2").arg(need.height()).arg(box.height());
    return std::nullopt;
}

// A text cut with an ellipsis is read whole only in a tip (on the text or
// the control around it).
bool elidedWithoutTip(const QLabel *label, const QWidget *top)
{
    if (!label->text().endsWith(QChar(0x2026)))
        return false;
    for (const QWidget *w = label; w && w != top->parentWidget(); w = w->parentWidget())
        if (!w->toolTip().isEmpty())
            return false;
    return true;
}

} // namespace

QStringList layoutFaults(QWidget *top)
{
    QStringList faults;
    Scene scene(top);
    struct Shown {
        QWidget *widget;
        QRect rect;     // where it draws
        QRegion seen;   // the part of that a user sees
    };
    QList<Shown> texts;
    QList<Shown> controls;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (w->window() != top->window() || !w->isVisibleTo(top) || w->size().isEmpty())
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        const bool text = isPlainText(label);
        if (!text && !isControl(w) && !roomOf(w))
            continue;
        const QRect rect = text ? textRectOf(label, top) : boxIn(w, top);
        const QRegion inside = scene.clipped(w) & rect;
        if (inside.isEmpty())
            continue;
        QRegion seen = inside;
        const auto covers = scene.covers(w, inside);
        for (const auto &[cover, painted] : covers)
            seen -= painted;
        if (seen.isEmpty())
            continue;
        const QString name = pathOf(w, top);
        if (const std::optional<Room> r = roomOf(w); r && r->advance > r->room)
            faults << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(name, r->text).arg(r->advance).arg(r->room);
        if (!text) {
            controls.append({w, rect, seen});
            // A control a frame cuts short (a field, a switch, a button).
            if (const QWidget *frame = scene.cutter(w, rect))
                faults << QStringLiteral("%1 (%2) is cut by %3 (%4)")
                              .arg(name, geometry(rect), pathOf(frame, top), geometry(boxIn(frame, top)));
            continue;
        }
        texts.append({w, rect, seen});
        // A text shortened to "…" is read whole from its tip, so the tip
        // must be where the pointer meets the text: a widget over it (a
        // click area) shows its own tip instead, unless that tells the text.
        if (label->text().endsWith(QChar(0x2026)) && !label->toolTip().isEmpty()) {
            const QPoint middle = seen.boundingRect().center();
            const QWidget *met = top->childAt(middle);
            if (met && met != label && !label->isAncestorOf(met) && !met->toolTip().contains(label->toolTip()))
                faults << QStringLiteral("%1 \"%2\" is shortened and its tip is under %3 (tip \"%4\")")
                              .arg(name, label->text(), pathOf(met, top), met->toolTip());
        }
        if (const std::optional<QString> over = wrappedOverflow(label))
            faults << QStringLiteral("%1 \"%2\": %3").arg(name, label->text(), *over);
        if (elidedWithoutTip(label, top))
            faults << QStringLiteral("%1 \"%2\" is cut with an ellipsis and has no tip").arg(name, label->text());
        // Cut short by a frame around it, or partly hidden under a view.
        const QRect unclipped = rect & boxIn(w, top);
        if (const QWidget *frame = scene.cutter(w, unclipped))
            faults << QStringLiteral("%1 \"%2\" (%3) is cut by %4 (%5)")
                          .arg(name, label->text(), geometry(unclipped), pathOf(frame, top), geometry(boxIn(frame, top)));
        for (const auto &[cover, painted] : covers)
            faults << QStringLiteral("%1 \"%2\" is partly under %3").arg(name, label->text(), pathOf(cover, top));
    }
    // The rows item views paint with a text: a label drawn over one runs
    // into it as into another text.
    QList<QPair<Shown, QString>> rows;
    for (QAbstractItemView *view : top->findChildren<QAbstractItemView *>()) {
        if (view->window() != top->window() || !view->isVisibleTo(top) || !view->model())
            continue;
        const QRegion shown = scene.clipped(view->viewport());
        const QAbstractItemModel *model = view->model();
        for (int r = 0, n = std::min(model->rowCount(view->rootIndex()), 500); r < n; ++r) {
            const QModelIndex index = model->index(r, 0, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect visual = view->visualRect(index);
            if (text.isEmpty() || visual.isEmpty())
                continue;
            const QRegion seen = shown & QRect(view->viewport()->mapTo(top, visual.topLeft()), visual.size());
            if (!seen.isEmpty())
                rows.append({Shown{view, seen.boundingRect(), seen}, text});
        }
    }
    const auto related = [](const QWidget *a, const QWidget *b) { return a->isAncestorOf(b) || b->isAncestorOf(a); };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto *label = static_cast<QLabel *>(texts.at(i).widget);
        const QRegion &seen = texts.at(i).seen;
        for (const Shown &control : controls)
            if (!related(label, control.widget) && !isPlaceholderOf(label, control.widget)
                && seen.intersects(control.seen))
                faults << QStringLiteral("%1 \"%2\" runs under %3")
                              .arg(pathOf(label, top), label->text(), pathOf(control.widget, top));
        for (const auto &[row, rowText] : rows)
            if (!related(label, row.widget) && seen.intersects(row.seen))
                faults << QStringLiteral("%1 \"%2\" runs into the row \"%3\" of %4")
                              .arg(pathOf(label, top), label->text(), rowText, pathOf(row.widget, top));
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            auto *other = static_cast<QLabel *>(texts.at(j).widget);
            if (!related(label, other) && seen.intersects(texts.at(j).seen))
                faults << QStringLiteral("%1 \"%2\" runs into %3 \"%4\"")
                              .arg(pathOf(label, top), label->text(), pathOf(other, top), other->text());
        }
    }
    return faults;
}

} // namespace UiTest
