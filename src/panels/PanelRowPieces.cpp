/*
 * Builds the small widgets that rows of the element panels share: coloured captions, a 12-point
 * text box that can pass its wheel to an enclosing scroll area, a fold header and an invalid-data
 * mark. The header keeps its open state in one flag and draws its picture from that flag. A click
 * on its transparent button flips the flag and reports it through expandCllBack. The mark either
 * sizes itself to its text where it stands, or fits its text into a room given by setRoom, and it
 * fits again each time it is shown.
 */
#include "panels/PanelRowPieces.h"
#include "panels/text/RowParts.h"

#include "util/DzLanguage.h"
#include "panels/widgets/PropertyTextView.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Hands wheel events of a box to the panel's scroll area, so the wheel
// scrolls the panel and not the field.
class WheelToPanel : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Non-wheel events pass on; returning false lets the watched widget handle them.
        if (event->type() != QEvent::Wheel)
            return false;
        // The walk goes up the parent chain and stops at the nearest QScrollArea. The wheel goes
        // to that area's vertical bar. With no such ancestor, the box handles the wheel itself.
        for (QWidget *w = qobject_cast<QWidget *>(watched); w; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w)) {
                QCoreApplication::sendEvent(area->verticalScrollBar(), event);
                // Returning true consumes the event, so the box does not also scroll.
                return true;
            }
        return false;
    }
};

} // namespace

namespace PanelRowPieces {

QLabel *caption(const QString &text, double pointSize, const QColor &colour, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSizeF(pointSize);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    // The application's style sheet colours every widget's text, which
    // outranks the palette: the caption's own colour goes in its sheet too.
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return l;
}

PropertyTextView *contentBox(QWidget *parent, const QRect &frame, const QString &initialText, bool wheelToPanel)
{
    auto *box = new PropertyTextView(parent);
    box->setGeometry(frame);
    QFont f = box->font();
    f.setPointSizeF(12);
    box->setFont(f);
    box->setPlainText(initialText);
    // No horizontal bar ever shows. The vertical bar appears only when the text is taller than the
    // box.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (wheelToPanel) {
        // The filter is a child of the box, so it is deleted with it. It watches the viewport
        // because that is where a scroll area's wheel events arrive.
        auto *filter = new WheelToPanel(box);
        box->viewport()->installEventFilter(filter);
    }
    return box;
}

} // namespace PanelRowPieces

// ---- row header ----

PanelRowHeader::PanelRowHeader(const QString &title, int clickWidth, QWidget *row)
    : QWidget(row)
{
    setObjectName(QStringLiteral("PanelRowHeader"));
    setAttribute(Qt::WA_TranslucentBackground);
    // A fixed 234 by 30 strip at the row's top, as wide as the panel.
    setGeometry(0, 0, 234, 30);
    m_title = PanelRowPieces::caption(title, 12, Theme::Text, this);
    // The title starts at 25, right of the 12-point picture at x 12, and is 234 - 37 = 197 wide.
    m_title->setGeometry(25, 9, width() - 37, 18);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("rowExpand"));
    m_button->setFlat(true);
    // The click area starts at the left edge and is clamped to 66..234: 40 gives 66, and 300 gives
    // 234. It is made after the title, so it lies over the picture and the title's start.
    m_button->setGeometry(0, 0, std::clamp(clickWidth, 66, 234), 30);
    m_button->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_button->setToolTip(title);
    connect(m_button, &QPushButton::clicked, this, &PanelRowHeader::click);
}

void PanelRowHeader::setExpand(bool open)
{
    m_isExpand = open;
    // Only repaints; expandCllBack is not called, so a panel can set the state without being told
    // back.
    update();
}

void PanelRowHeader::click()
{
    setExpand(!m_isExpand);
    // Reports the state after the flip. With no callback set, only the picture changes.
    if (expandCllBack)
        expandCllBack(m_isExpand);
}

void PanelRowHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    UiImage::draw(p, QRectF(12, 12, 12, 12),
                  m_isExpand ? QStringLiteral("属性区-下箭头") : QStringLiteral("属性区-右箭头"));
    // The flat, transparent button draws nothing of its own. Focus is shown here as a frame over
    // the button's area, shrunk by one on the right and bottom so it stays inside.
    if (m_button->hasFocus()) {
        p.setPen(Theme::focusMark());
        p.drawRect(m_button->geometry().adjusted(0, 0, -1, -1));
    }
}

// ---- invalid-data mark ----

namespace {
constexpr int kRoomTextLeft = 16;
} // namespace

InvalidDataMark::InvalidDataMark(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("InvalidDataMark"));
    // The whole text is kept for each new fit and for the tooltip, since the label may show a
    // shortened form.
    m_whole = DzLanguage::stringForKey(QStringLiteral("无效数据"));
    m_text = PanelRowPieces::caption(m_whole, 10.5, Theme::Alert, this);
    m_text->move(24, 0);
    fitText();
}

void InvalidDataMark::setRoom(const QRect &room)
{
    m_room = room;
    fitText();
}

void InvalidDataMark::fitText()
{
    m_text->ensurePolished();
    // Without a room, the label takes its natural size. The mark is at least 99 wide and 15 high:
    // a text 60 wide gives max(99, 84) = 99.
    if (!m_room) {
        m_text->adjustSize();
        resize(std::max(99, 24 + m_text->width()), std::max(15, m_text->height()));
        // Kept inside the row: a longer text starts further left.
        if (QWidget *row = parentWidget(); row && row->width() > 0 && x() + width() > row->width() - 4)
            move(std::max(0, row->width() - 4 - width()), y());
        return;
    }
    const QRect room = *m_room;
    // The picture at the room's left edge, the text just after it.
    const int textLeft = kRoomTextLeft;
    // At least 1, so a room narrower than 16 still passes a positive width.
    const int textRoom = std::max(1, room.width() - textLeft);
    const RowParts::FittedText fit =
        RowParts::fitText(m_whole, m_text->font(), QSize(textRoom, room.height()), 10.5, 7.5, false);
    QFont f = m_text->font();
    f.setPointSizeF(fit.pointSize);
    m_text->setFont(f);
    m_text->setWordWrap(fit.wrap);
    m_text->setText(fit.shown);
    // A tooltip appears only when the shown text differs from the whole.
    setToolTip(fit.shown == m_whole ? QString() : m_whole);
    // The text is measured in a box four times the room's height so wrapped lines are counted. The
    // mark then takes that height, at least 15, even if this exceeds the room's height.
    const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, textRoom, room.height() * 4),
                                                    fit.wrap ? int(Qt::TextWordWrap) : 0, fit.shown);
    const int h = std::max(15, need.height());
    m_text->setGeometry(textLeft, 0, textRoom, h);
    setGeometry(room.x(), room.y(), room.width(), h);
}

void InvalidDataMark::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The fit is redone on each show, once style sheets have settled the label's font.
    fitText();
}

void InvalidDataMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // With a room, the picture sits at the left edge in the 16-point gap before the text. Without
    // one, it sits at x 6, within the 24 points before the text. It is centred vertically: a
    // 15-high mark puts it at y 1.5.
    UiImage::draw(p, QRectF(m_room ? 0 : 6, (height() - 12) / 2.0, 12, 12), QStringLiteral("感叹号"));
}
