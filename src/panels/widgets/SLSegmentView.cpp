/*
 * Builds a row of equal-width image buttons and keeps their selection state. The constructor
 * creates one WdSegmentSubView per menu name and wires each one's click to click(i), so a
 * segment's tag is its index. click either toggles the segment (multiple mode) or selects it alone
 * (single mode), repaints through paintSegment, runs the matching callback and records a usage
 * event for the first three segments. Each segment stores its own selected flag; the control sets
 * the selected or rest colour, while the segment swaps in the hover colour only while it is
 * unselected.
 */
#include "panels/widgets/SLSegmentView.h"

#include "ui/LayerLook.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/UsageTag.h"

#include <QPainter>
#include <QPainterPath>

WdSegmentSubView::WdSegmentSubView(const QString &imageName, QWidget *parent)
    : QAbstractButton(parent)
    , m_imageName(imageName)
    , m_fill(Theme::Control.color())
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(imageName);
    setToolTip(imageName);
}

void WdSegmentSubView::setFill(const QColor &c)
{
    m_fill = c;
    update();
}

void WdSegmentSubView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_fill);
    // The 15×15 icon is centred; in a 69×24 segment it lands at (27, 4.5).
    const QRectF icon(width() / 2.0 - 7.5, height() / 2.0 - 7.5, 15, 15);
    UiImage::draw(p, icon, m_imageName);
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void WdSegmentSubView::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // Hover changes the fill only when the segment is unselected, so a selected segment keeps its
    // Primary colour; leaving restores Control, the same rest colour that paintSegment uses.
    if (!m_isSelected)
        setFill(Theme::ToolBar.color());
}

void WdSegmentSubView::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    if (!m_isSelected)
        setFill(Theme::Control.color());
}

SLSegmentView::SLSegmentView(const QStringList &menu, bool isMultiple, double menuWidth, QWidget *parent)
    : QWidget(parent)
    , m_arr(menu)
    , m_multiple(isMultiple)
    , m_menuWidth(menuWidth)
{
    // With an empty menu no segments are made, which also avoids dividing by zero below.
    if (m_arr.isEmpty())
        return;
    // Each segment's share of the width, 210 by default. With three segments w = 70: segment 0
    // goes at x 0 and segment 1 at x 70, each 69 wide. Rounding both edges makes the pieces add up
    // to the full width, and the 1-px cut lets the panel colour show between them.
    const double w = (m_menuWidth > 0 ? m_menuWidth : 210.0) / m_arr.size();
    for (int i = 0; i < m_arr.size(); ++i) {
        auto *segment = new WdSegmentSubView(m_arr[i], this);
        segment->setGeometry(qRound(i * w), 0, qRound((i + 1) * w) - qRound(i * w) - 1, 24);
        connect(segment, &QAbstractButton::clicked, this, [this, i] { click(i); });
        m_conetetArr.append(segment);
    }
}

QSize SLSegmentView::sizeHint() const
{
    // Uses the same default width as the constructor, so the hint matches the segment layout.
    return QSize(int(m_menuWidth > 0 ? m_menuWidth : 210.0), 24);
}

void SLSegmentView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The panel colour shows between the segments; the corners are rounded by 2.
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 2, 2);
    p.fillPath(clip, Theme::Panel.color());
}

void SLSegmentView::setNoFocus()
{
    setFocusPolicy(Qt::NoFocus);
    for (auto *s : m_conetetArr)
        s->setFocusPolicy(Qt::NoFocus);
}

int SLSegmentView::currentIndex() const
{
    // Returns the lowest selected segment; in multiple mode this can be one of several.
    for (int i = 0; i < m_conetetArr.size(); ++i)
        if (m_conetetArr[i]->isSelected())
            return i;
    return -1;
}

void SLSegmentView::setEnabledForAllSegments(bool enabled)
{
    for (auto *s : m_conetetArr)
        s->setEnabled(enabled);
}

void SLSegmentView::setHelpForSegment(const QString &help, int segment)
{
    if (segment < 0 || segment >= m_conetetArr.size())
        return;
    m_conetetArr[segment]->setToolTip(help);
    m_conetetArr[segment]->setAccessibleDescription(help);
}

QList<bool> SLSegmentView::selectedFlags() const
{
    QList<bool> flags;
    for (auto *s : m_conetetArr)
        flags.append(s->isSelected());
    return flags;
}

void SLSegmentView::paintSegment(WdSegmentSubView *segment) const
{
    // Only the selected state decides the colour, so an unselected segment under the pointer
    // returns to Control until the pointer enters it again.
    segment->setFill(segment->isSelected() ? Theme::Primary.color() : Theme::Control.color());
}

void SLSegmentView::selectedIndex(int index)
{
    // Rewrites and repaints every segment, so any earlier selection, including one made by clicks,
    // is dropped.
    for (int i = 0; i < m_conetetArr.size(); ++i) {
        m_conetetArr[i]->setIsSelected(i == index);
        paintSegment(m_conetetArr[i]);
    }
}

void SLSegmentView::selectedMultipleArr(const QList<bool> &flags)
{
    // Stops at the shorter of the two lists; segments with no flag keep their current state.
    for (int i = 0; i < m_conetetArr.size() && i < flags.size(); ++i) {
        m_conetetArr[i]->setIsSelected(flags[i]);
        paintSegment(m_conetetArr[i]);
    }
}

void SLSegmentView::click(int tag)
{
    if (tag < 0 || tag >= m_conetetArr.size())
        return;
    if (m_multiple) {
        WdSegmentSubView *s = m_conetetArr[tag];
        // The toggle happens before the flags are collected, so the callback receives the new
        // states together with the tag that changed.
        s->setIsSelected(!s->isSelected());
        paintSegment(s);
        const QList<bool> flags = selectedFlags();
        if (m_multipleSelectCallBack)
            m_multipleSelectCallBack(flags, tag);
        // Only tags 0–2 have an event; a click on a later segment records nothing.
        static const int events[] = {158, 159, 157};
        if (tag < 3)
            UsageTag::record(events[tag]);
        return;
    }
    // Clicking the already-selected segment still re-selects it and runs the callback again.
    selectedIndex(tag);
    if (m_selectCallBack)
        m_selectCallBack(tag);
    static const int events[] = {162, 161, 160};
    if (tag < 3)
        UsageTag::record(events[tag]);
}
