/*
 * Builds the start tab as a centred column: a New button, an Open button and a 180 by 120 framed
 * drop area. The buttons run whatever callbacks were set, and drops go to the drag view's own
 * callback.
 */
#include "app/widgets/StartPageView.h"

#include "app/DzLanguage.h"
#include "ui/SLDragView.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/WdButton.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
class DropHint : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        UiImage::draw(p, QRectF(rect()), QStringLiteral("upload"));
    }
};
} // namespace

StartPageView::StartPageView(QWidget *parent)
    : QWidget(parent)
    , m_drag(new SLDragView(this))
{
    setObjectName(QStringLiteral("StartPageView"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::ToolBar);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(16);
    auto *newButton = new WdButton(DzLanguage::stringForKey(QStringLiteral("新建标签")), this);
    newButton->setObjectName(QStringLiteral("newButton"));
    newButton->setFixedSize(180, 32);
    auto *openButton = new QPushButton(DzLanguage::stringForKey(QStringLiteral("打开")), this);
    openButton->setObjectName(QStringLiteral("openButton"));
    openButton->setFixedSize(180, 32);
    connect(newButton, &QPushButton::clicked, this, [this] {
        // Until a callback is set, a click does nothing.
        if (m_new)
            m_new();
    });
    connect(openButton, &QPushButton::clicked, this, [this] {
        if (m_open)
            m_open();
    });
    m_drag->setFixedSize(180, 120);
    m_drag->layer().borderColor = Theme::Frame;
    m_drag->layer().borderWidth = 1;
    m_drag->layer().cornerRadius = 6;
    auto *hint = new DropHint(m_drag);
    // The hint lets mouse events through so they reach the drag view; its 48 square is centred,
    // (180 - 48) / 2 = 66 across and (120 - 48) / 2 = 36 down.
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setGeometry(66, 36, 48, 48);
    layout->addWidget(newButton, 0, Qt::AlignHCenter);
    layout->addWidget(openButton, 0, Qt::AlignHCenter);
    layout->addWidget(m_drag, 0, Qt::AlignHCenter);
}

void StartPageView::setDropCallBack(std::function<void(const QString &)> b)
{
    // Handed straight to the drag view; this view keeps no copy.
    m_drag->setDragKvlCallBack(std::move(b));
}
