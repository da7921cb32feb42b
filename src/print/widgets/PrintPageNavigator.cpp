/*
 * Shows a page navigator: previous and next arrows around a page field and a "/ max" label. The
 * arrows only call the m_pre and m_next callbacks. The shown page changes only through
 * reloadViewWithCurrentIndex, which clamps the numbers and refreshes every part. A typed page is
 * clamped and reported through m_changed, but m_current keeps its value until the next reload.
 */
#include "print/widgets/PrintPageNavigator.h"

#include "ui/Theme.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

PrintPageNavigator::PrintPageNavigator(QWidget *parent) : SLBaseView(parent)
{
    setObjectName(QStringLiteral("pageSelectedView"));
    setLayerBackground(Theme::Panel.color());
    layer().cornerRadius = 4;
    m_preBtn = new QToolButton(this);
    m_preBtn->setObjectName(QStringLiteral("preBtn"));
    m_preBtn->setArrowType(Qt::LeftArrow);
    m_preBtn->setAutoRaise(true);
    m_nextBtn = new QToolButton(this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    m_nextBtn->setArrowType(Qt::RightArrow);
    m_nextBtn->setAutoRaise(true);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("pageField"));
    m_field->setAlignment(Qt::AlignCenter);
    // 0 passes the validator; doneAction raises it to 1.
    m_field->setValidator(new QIntValidator(0, 999999999, m_field));
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::Text.name()));
    connect(m_preBtn, &QToolButton::clicked, this, [this] {
        if (m_pre)
            m_pre();
    });
    connect(m_nextBtn, &QToolButton::clicked, this, [this] {
        if (m_next)
            m_next();
    });
    connect(m_field, &QLineEdit::editingFinished, this, &PrintPageNavigator::doneAction);
    reloadViewWithCurrentIndex(1, 1);
}

void PrintPageNavigator::reloadViewWithCurrentIndex(quint64 currentIndex, quint64 maxPageIndex)
{
    // A maximum of 0 becomes 1, so reload(7, 0) shows page 1 of 1.
    m_max = std::max<quint64>(1, maxPageIndex);
    m_current = std::clamp<quint64>(currentIndex, 1, m_max);
    m_field->setText(QString::number(m_current));
    m_countLabel->setText(QStringLiteral("/ %1").arg(m_max));
    m_preBtn->setEnabled(m_current > 1);
    m_nextBtn->setEnabled(m_current < m_max);
    // A null event lays the parts out again without calling the base class.
    resizeEvent(nullptr);
}

void PrintPageNavigator::doneAction()
{
    const QString text = m_field->text().trimmed();
    if (text.isEmpty()) {
        m_field->setText(QString::number(m_current));
        return;
    }
    // With a maximum of 12, a typed 40 becomes 12 and a typed 0 becomes 1.
    const quint64 typed = std::clamp<quint64>(text.toULongLong(), 1, m_max);
    m_field->setText(QString::number(typed));
    // Entering the page already shown only rewrites the field.
    if (typed != m_current && m_changed)
        m_changed(typed);
}

void PrintPageNavigator::resizeEvent(QResizeEvent *event)
{
    if (event)
        SLBaseView::resizeEvent(event);
    const int h = height();
    m_preBtn->setGeometry(2, (h - 24) / 2, 24, 24);
    m_nextBtn->setGeometry(width() - 26, (h - 24) / 2, 24, 24);
    // The space between the arrows is split between field and label: at width 200, middle is 144,
    // the field is 72 wide at x 28 and the label 68 wide at x 104.
    const int middle = width() - 56;
    m_field->setGeometry(28, (h - 22) / 2, middle / 2, 22);
    m_countLabel->setGeometry(28 + middle / 2 + 4, 0, middle / 2 - 4, h);
}
