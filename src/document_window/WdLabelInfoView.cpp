#include "document_window/WdLabelInfoView.h"

#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "ui/Theme.h"

#include <QLabel>

namespace {

QString paperText(qint64 gapType)
{
    switch (gapType) {
    case 1: return DzLanguage::stringForKey("连续纸");
    case 2: return DzLanguage::stringForKey("多排多列");
    case 3: return DzLanguage::stringForKey("黑标纸");
    default: return DzLanguage::stringForKey("间隙纸");
    }
}
} // namespace

WdLabelInfoView::WdLabelInfoView(QWidget *parent)
    : WdHorverView(parent)
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("centerView"));
    setType(1);
    setDisableHorver(true);
    layer().background = Theme::RowHover.color();
    m_text->setObjectName(QStringLiteral("labelInfoText"));
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_text->setAlignment(Qt::AlignCenter);
    QFont f = m_text->font();
    f.setPixelSize(12);
    m_text->setFont(f);
    m_text->setStyleSheet(QStringLiteral("color:%1;").arg(Theme::Text.name()));
}

QString WdLabelInfoView::shownText() const
{
    return m_text->text();
}

void WdLabelInfoView::reloadLabelInfo()
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    if (!label) {
        m_text->clear();
        return;
    }
    const QString size = QStringLiteral("%1 × %2 mm")
                             .arg(QLocale().toString(label->labelWidth(), 'g', 6),
                                  QLocale().toString(label->labelHeight(), 'g', 6));
    QString name = label->labelName().value_or(QString());
    if (name.isEmpty())
        name = label->fileName();
    QStringList parts;
    if (!name.isEmpty())
        parts << name;
    parts << size << paperText(label->gapType());
    m_text->setText(parts.join(QStringLiteral("  ")));
}

void WdLabelInfoView::layoutSubView()
{
    m_text->setGeometry(rect().adjusted(8, 0, -8, 0));
}

void WdLabelInfoView::resizeEvent(QResizeEvent *event)
{
    WdHorverView::resizeEvent(event);
    layoutSubView();
}
