/*
 * Covers a host widget with an overlay holding a panel with a TBMainView animation and a text.
 * showinView and showinVideoView both attach the overlay to the host and build the panel once. An
 * event filter on the host keeps the overlay's size and the panel's position in step with the
 * host. setCancelAction can add a Cancel button and an Escape shortcut. dismiss detaches the
 * overlay from the host and deletes it when it came from showinView.
 */
#include "ui/WdLoadingView.h"

#include "util/DzLanguage.h"
#include "ui/TBMainView.h"
#include "ui/ThemeProgress.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <utility>

namespace {
constexpr int kLoadingPanelW = 180;
constexpr int kLoadingPanelH = 108;
// Room for the Cancel button under the text.
constexpr int kCancelRowH = 36;
} // namespace

WdLoadingView::WdLoadingView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("loadingView"));
}

QLabel *WdLoadingView::makeText(const QString &key, int y, const QColor &color)
{
    auto *label = new QLabel(m_panel);
    label->setObjectName(QStringLiteral("loadingText"));
    // Full panel width, so centred text sits in the middle of the panel.
    label->setGeometry(0, y, kLoadingPanelW, 30);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color.name()));
    label->setText(DzLanguage::stringForKey(key, QStringLiteral("Localizable")));
    return label;
}

void WdLoadingView::attach(QWidget *host)
{
    // Only one host is watched at a time.
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = host;
    setParent(host);
    // Fills the host, and raise() below puts it over the host's other children.
    setGeometry(host->rect());
    host->installEventFilter(this);
    raise();
    show();
}

void WdLoadingView::centrePanel()
{
    if (m_dim)
        m_dim->setGeometry(rect());
    // Example: a 400×300 overlay with a Cancel button gives a 180×144 panel at (110, 78).
    const int h = kLoadingPanelH + (m_cancel ? kCancelRowH : 0);
    if (m_panel)
        m_panel->setGeometry((width() - kLoadingPanelW) / 2, (height() - h) / 2, kLoadingPanelW, h);
}

void WdLoadingView::setCancelAction(std::function<void()> cancel)
{
    m_cancelAction = std::move(cancel);
    // The action is stored even without a panel; the button and shortcut are built only once, and
    // only on a panel that exists.
    if (!m_panel || m_cancel)
        return;
    m_cancel = new QPushButton(DzLanguage::stringForKey(QStringLiteral("取消")), m_panel);
    m_cancel->setObjectName(QStringLiteral("loadingCancel"));
    // In the extra row: x = (180 − 100) / 2 = 40, and y starts at the bottom of the base panel
    // height.
    m_cancel->setGeometry((kLoadingPanelW - 100) / 2, kLoadingPanelH, 100, 26);
    m_cancel->show();
    connect(m_cancel, &QPushButton::clicked, this, &WdLoadingView::cancel);
    // Wherever the focus is in the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &WdLoadingView::cancel);
    m_cancel->setFocus(Qt::OtherFocusReason);
    centrePanel();
}

void WdLoadingView::cancel()
{
    // std::exchange empties the action before it runs, so the button and Escape together trigger
    // it at most once; the local copy lets the action replace m_cancelAction.
    if (const std::function<void()> action = std::exchange(m_cancelAction, {})) {
        m_cancel->setEnabled(false);
        action();
    }
}

void WdLoadingView::showinView(QWidget *host)
{
    if (!host)
        return;
    m_deleteOnDismiss = true;
    attach(host);
    if (!m_panel) {
        // The dim view fills the overlay (see centrePanel) behind the panel.
        m_dim = new SLBaseView(this);
        m_dim->setObjectName(QStringLiteral("dimView"));
        m_dim->layer().background = Theme::Dim.color();
        m_panel = new SLBaseView(this);
        m_panel->setObjectName(QStringLiteral("loadingPanel"));
        m_panel->layer().background = Theme::Well.color();
        m_panel->layer().cornerRadius = 3;
        m_animation = new TBMainView(m_panel, 0);
        // (180 − 66) / 2 = 57 centres the 66-point animation.
        m_animation->setGeometry(57, 6, 66, 66);
        m_animation->toggleLoop();
        m_text = makeText(QStringLiteral("正在裁剪..."), 78, Theme::ToolBar.color());
        m_dim->show();
        m_panel->show();
        m_animation->show();
        m_text->show();
    }
    centrePanel();
}

void WdLoadingView::showinVideoView(QWidget *host)
{
    if (!host || m_isFullScreen)
        return;
    // Another loading overlay already on this host takes precedence.
    for (QObject *child : host->children())
        if (qobject_cast<WdLoadingView *>(child) && child != this)
            return;
    if (m_host == host && isVisible())
        return;
    setMtag(99999);
    attach(host);
    if (!m_panel) {
        m_panel = new SLBaseView(this);
        m_panel->setObjectName(QStringLiteral("loadingPanel"));
        m_panel->layer().cornerRadius = 3;
        m_animation = new TBMainView(m_panel, 1);
        m_animation->setGeometry(57, 6, 66, 66);
        m_animation->toggleLoop();
        m_text = makeText(QStringLiteral("正在加载中..."), 63, Theme::Text.color());
        m_panel->show();
        m_animation->show();
        m_text->show();
    }
    centrePanel();
}

void WdLoadingView::dismiss()
{
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = nullptr;
    hide();
    if (m_deleteOnDismiss) {
        deleteLater();
        return;
    }
    // Detached from the host, so the host's destruction no longer deletes it and it can be
    // attached again.
    setParent(nullptr);
}

bool WdLoadingView::eventFilter(QObject *watched, QEvent *event)
{
    // The overlay follows its host's size.
    if (watched == m_host && event->type() == QEvent::Resize) {
        setGeometry(m_host->rect());
        centrePanel();
    }
    return SLBaseView::eventFilter(watched, event);
}
