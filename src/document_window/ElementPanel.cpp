/*
 * Builds a fixed-width placeholder panel with a title and then, depending on the arguments, either
 * two picture-source buttons, an Add button, or nothing more. Clicks run the stored browse,
 * capture or add callbacks, and each is checked before the call, so a click with none set does
 * nothing. The panel owns its settings object and gives the add callback a raw pointer to it.
 * showArrayProperty only records the label and counts its calls, and shownLabel reads that label
 * back.
 */
#include "document_window/ElementPanel.h"

#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "ui/Theme.h"
#include "ui/WdButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {
// The panel's width, the same 234 that HomePageVC.cpp uses for the right bar.
constexpr int kWidth = 234;
constexpr int kMargin = 8;
} // namespace

PlaceholderPanel::PlaceholderPanel(const QString &titleKey, std::unique_ptr<QObject> settings, bool picturePanel,
                                   QWidget *parent)
    : QWidget(parent)
    , m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("PlaceholderPanel"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::Panel.color());
    pal.setColor(QPalette::WindowText, Theme::Text.color());
    setPalette(pal);

    m_title = new QLabel(DzLanguage::stringForKey(titleKey), this);
    m_title->setObjectName(QStringLiteral("panelTitle"));
    QFont f = m_title->font();
    f.setPointSizeF(15);
    m_title->setFont(f);
    // Add is as wide as its word needs, 60 at least; the title takes the row
    // up to it, as long as its text is.
    const QString addText = DzLanguage::stringForKey(QStringLiteral("添加"));
    // The Add button is the text's advance plus 12, but never less than 60: an advance of 30 gives
    // 60, and 70 gives 82.
    const int addWidth = std::max(60, QFontMetrics(font()).horizontalAdvance(addText) + 12);
    // The title gets what is left after three margins and the button: 234 − 24 − 60 = 150 when Add
    // is 60 wide.
    const int titleRoom = kWidth - 3 * kMargin - addWidth;
    m_title->setGeometry(kMargin, 12, titleRoom, std::max(24, m_title->sizeHint().height()));
    // The tooltip is set before the text is elided, so it keeps the full title.
    if (m_title->sizeHint().width() > titleRoom) {
        m_title->setToolTip(m_title->text());
        m_title->setText(m_title->fontMetrics().elidedText(m_title->text(), Qt::ElideRight, titleRoom));
    }

    const auto makeButton = [this](const QString &key, const QString &name, int x, int w, int y) {
        auto *button = new WdButton(DzLanguage::stringForKey(key), this);
        button->setObjectName(name);
        button->setGeometry(x, y, w, 24);
        return button;
    };
    // A picture panel gets no Add button, even when settings were passed in.
    if (picturePanel) {
        // Pictures come from a file or from the screen, not from settings.
        m_browseButton = makeButton(QStringLiteral("打开图片"), QStringLiteral("panelBrowse"), kMargin, kWidth - 2 * kMargin, 48);
        m_captureButton = makeButton(QStringLiteral("截图"), QStringLiteral("panelCapture"), kMargin, kWidth - 2 * kMargin, 80);
        connect(m_browseButton, &QPushButton::clicked, this, [this] {
            if (m_browse)
                m_browse();
        });
        connect(m_captureButton, &QPushButton::clicked, this, [this] {
            // Capture always passes true.
            if (m_capture)
                m_capture(true);
        });
    } else if (m_settings) {
        // The x is 234 − 8 − addWidth, so the right edge sits 8 from the panel's edge, mirroring
        // the title's left margin.
        m_addButton = makeButton(QStringLiteral("添加"), QStringLiteral("panelAdd"), kWidth - kMargin - addWidth, addWidth, 12);
        connect(m_addButton, &QPushButton::clicked, this, [this] {
            if (m_add)
                m_add(m_settings.get());
        });
    }
}

PlaceholderPanel::~PlaceholderPanel() = default;

void PlaceholderPanel::showArrayProperty(WdLabel *label)
{
    m_shown = label;
    // Counts every call, including repeated calls with the same label.
    ++m_showCount;
}

WdLabel *PlaceholderPanel::shownLabel() const
{
    // Returns null when nothing is recorded or the recorded object is not a WdLabel.
    return qobject_cast<WdLabel *>(m_shown.data());
}
