/*
 * Builds and lays out the navigation bar by hand, without a QLayout. setUpNavigationViewWithItems
 * stores the items and recreates every child widget. Controls before the first flexible item go to
 * the left list and those after it to the right list. layoutNavigationView places them again at
 * each resize. Buttons report their tag through m_action, and tags live in a dynamic property, so
 * both click handlers and controlWithTag read them back from the widget.
 */
#include "datasource/widgets/DataNavigationView.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {
// kGap is the spacing between controls and from the edges. kControl is the side of a square
// control. kDataNavigationTextWidth is the width given to text labels on the right.
constexpr int kGap = 4;
constexpr int kControl = 24;
constexpr int kDataNavigationTextWidth = 60;

void styleLabel(QLabel *label, Qt::Alignment alignment)
{
    QFont f = label->font();
    f.setPointSizeF(12);
    label->setFont(f);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // textLabelWithItem may replace this style sheet when an item has its own colour.
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
}
} // namespace

DataNavigationView::DataNavigationView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dataNavigationView"));
    setMinimumHeight(kHeight);
}

qint64 DataNavigationView::tagOf(const QObject *control)
{
    // A null control, or one with no tag, gives 0.
    return control ? control->property(kTagProperty).toLongLong() : 0;
}

QWidget *DataNavigationView::controlWithTag(qint64 tag) const
{
    // Left controls are searched before right ones, and the first match wins. Asking for tag 0
    // returns the first untagged control.
    for (const QList<QWidget *> *side : {&m_leftViews, &m_rightViews}) {
        for (QWidget *w : *side) {
            if (tagOf(w) == tag)
                return w;
        }
    }
    return nullptr;
}

QFrame *DataNavigationView::line()
{
    // Created lazily. addNavigationItemsToView deletes every widget child, the line included; the
    // QPointer then reads null, and the next call builds a new line.
    if (!m_line) {
        m_line = new QFrame(this);
        m_line->setObjectName(QStringLiteral("line"));
        m_line->setFrameShape(QFrame::HLine);
        m_line->setFixedHeight(1);
        m_line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(Theme::Divider.name()));
    }
    return m_line;
}

void DataNavigationView::setUpNavigationViewWithItems(const DataNavigationItems &items)
{
    m_items = items;
    addNavigationItemsToView();
}

void DataNavigationView::updateLabelWithIdentifier(const QString &identifier, const QString &title)
{
    // Only direct children are searched, the "info" label among them, and only the first label
    // with that object name changes.
    for (QObject *child : children()) {
        auto *label = qobject_cast<QLabel *>(child);
        if (label && label->objectName() == identifier) {
            label->setText(title);
            return;
        }
    }
}

void DataNavigationView::addNavigationItemsToView()
{
    // Everything goes, also what was placed before.
    const QObjectList placed = children();
    // The child list is copied first because each delete changes children(). The old line and the
    // old flexible label go too, which nulls their QPointers.
    for (QObject *child : placed) {
        if (child->isWidgetType())
            delete child;
    }
    m_leftViews.clear();
    m_rightViews.clear();
    m_leftViews.reserve(4);
    m_rightViews.reserve(4);
    line()->show();
    // Once a flexible item has been seen, every later control goes to the right list.
    bool flexiblePassed = false;
    for (const auto &item : std::as_const(m_items)) {
        QWidget *control = nullptr;
        if (auto *button = dynamic_cast<const DataNavigationButtonItem *>(item.get())) {
            control = buttonWithItem(*button);
        } else if (auto *text = dynamic_cast<const DataNavigationTextItem *>(item.get())) {
            control = textLabelWithItem(*text);
        } else if (dynamic_cast<const DataNavigationFlexibleItem *>(item.get())) {
            m_flexibleView = infoLabel();
            m_flexibleView->show();
            flexiblePassed = true;
            continue;
        } else {
            // Items of any other kind add nothing.
            continue;
        }
        control->show();
        (flexiblePassed ? m_rightViews : m_leftViews).append(control);
    }
    layoutNavigationView();
}

QAbstractButton *DataNavigationView::buttonWithItem(const DataNavigationButtonItem &item)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // A button that cannot act shows its picture faint: the style's own
    // disabled form of light artwork is barely darker on the dark bar.
    const QIcon picture = UiImage::icon(item.image);
    QIcon icon;
    // Pixmaps are made at scale 1 and 2 for normal and high-density screens. Each gets a 30%
    // opacity copy as its Disabled form.
    for (const qreal scale : {1.0, 2.0}) {
        const QPixmap normal = picture.pixmap(QSize(14, 14), scale);
        icon.addPixmap(normal, QIcon::Normal);
        QPixmap faint(normal.size());
        faint.setDevicePixelRatio(normal.devicePixelRatio());
        faint.fill(Qt::transparent);
        QPainter p(&faint);
        p.setOpacity(0.3);
        p.drawPixmap(0, 0, normal);
        p.end();
        icon.addPixmap(faint, QIcon::Disabled);
    }
    button->setIcon(icon);
    button->setIconSize(QSize(14, 14));
    // Without an identifier, the image name becomes the object name.
    button->setObjectName(item.identifier.isEmpty() ? item.image : item.identifier);
    button->setToolTip(item.tooltips);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 4px; background: transparent; }"
                                         "QToolButton:hover { background: %1; }"
                                         "QToolButton:disabled { background: transparent; }")
                              .arg(Theme::Control.name()));
    // The tag is set only above 0, so tagOf reads 0 for other buttons.
    if (item.tag > 0)
        button->setProperty(kTagProperty, item.tag);
    // m_action is looked up at click time, so a target set after the bar was built still applies
    // to its buttons.
    connect(button, &QToolButton::clicked, this, [this, button] {
        if (m_action)
            m_action(tagOf(button));
    });
    return button;
}

QLabel *DataNavigationView::textLabelWithItem(const DataNavigationTextItem &item)
{
    auto *label = new QLabel(item.title, this);
    styleLabel(label, item.alignment);
    label->setObjectName(item.identifier);
    // The whole style sheet set by styleLabel is replaced, keeping the transparent background with
    // the item's colour.
    if (item.textColor)
        label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(item.textColor->name()));
    if (item.tag > 0)
        label->setProperty(kTagProperty, item.tag);
    return label;
}

QLabel *DataNavigationView::infoLabel()
{
    auto *label = new QLabel(this);
    styleLabel(label, Qt::AlignHCenter);
    label->setObjectName(QStringLiteral("info"));
    return label;
}

void DataNavigationView::layoutNavigationView()
{
    line()->setGeometry(0, 0, width(), 1);
    const auto centredY = [this](int h) { return (height() - h) / 2; };
    // Left controls run from the left edge as 24-pixel squares. On any width, two of them sit at x
    // 4 and 32, and x ends at 60.
    int x = kGap;
    for (QWidget *w : std::as_const(m_leftViews)) {
        w->setGeometry(x, centredY(kControl), kControl, kControl);
        x += kControl + kGap;
    }
    int right = width() - kGap;
    for (auto it = m_rightViews.crbegin(); it != m_rightViews.crend(); ++it) {
        QWidget *w = *it;
        const bool isButton = qobject_cast<QAbstractButton *>(w) != nullptr;
        // The right list is placed from its last entry backwards. That entry, and every button, is
        // a 24-pixel square; other labels are 60 wide with their own hint height. At width 300, a
        // last button spans 272–296, and a label before it spans 208–268, leaving right at 204.
        const int wWidth = isButton || it == m_rightViews.crbegin() ? kControl : kDataNavigationTextWidth;
        const int wHeight = isButton || it == m_rightViews.crbegin() ? kControl : w->sizeHint().height();
        right -= wWidth;
        w->setGeometry(right, centredY(wHeight), wWidth, wHeight);
        right -= kGap;
    }
    if (m_flexibleView) {
        // Without right-side controls the information label is hidden. Nothing here shows it
        // again; only a rebuild does.
        if (m_rightViews.isEmpty()) {
            m_flexibleView->hide();
        } else {
            const int h = m_flexibleView->sizeHint().height();
            // The label fills the space between the left and right controls, its width clamped at
            // 0 when they overlap.
            m_flexibleView->setGeometry(x, centredY(h), std::max(0, right - x), h);
        }
    }
}

void DataNavigationView::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first, then the controls are placed again for the new size.
    QWidget::resizeEvent(event);
    layoutNavigationView();
}
