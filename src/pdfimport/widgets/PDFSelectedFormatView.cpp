/*
 * Shows the label-sheet formats read from a file in a drop-down and hands the chosen one back
 * through callbacks. The list is read once while constructing; the menu lists the formats named by
 * the list's entry indices, with the first preselected. Choosing a title updates the list's
 * selection and clears the message line. The next button passes the current selection, possibly
 * null, to the done callback; the previous button calls the close callback.
 */
#include "pdfimport/widgets/PDFSelectedFormatView.h"

#include "context/MenuHelper.h"
#include "panels/widgets/SLDownMenuView.h"
#include "ui/PreNextBtn.h"
#include "util/DzLanguage.h"
#include "util/SizeModel.h"

#include <QFontMetrics>
#include <QLabel>

PDFSelectedFormatView::PDFSelectedFormatView(QWidget *parent, const QString &path)
    : SLBaseView(parent)
    , m_formats(PDFFormatReader::read(path))
{
    setObjectName(QStringLiteral("PDFSelectedFormatView"));
    setFixedSize(405, 528);
    setLayerBackground(QColor("#3F3F47"));

    auto *title = new QLabel(DzLanguage::stringForKey(QStringLiteral("请选择PDF格式")), this);
    QFont tf = title->font();
    tf.setPointSizeF(15);
    title->setFont(tf);
    title->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    title->adjustSize();
    title->move(18, 18);

    QList<SLDownMenuView::Entry> entries;
    // Each entry is an index into the format table; only the first entry starts selected, since
    // entries is empty only then.
    for (int index : std::as_const(m_formats.entries)) {
        auto entry = std::make_shared<SizeModel>();
        entry->setTitleStr(m_formats.formats.at(index).mmName);
        entry->setIsSelected(entries.isEmpty());
        entries << entry;
    }
    // With no formats the menu starts with an empty title.
    m_menu = new SLDownMenuView(entries, entries.isEmpty() ? QString() : entries.first()->titleStr(), false, this);
    // As wide as its longest format needs (the sizes at the end must be
    // read), within the panel.
    QStringList titles{DzLanguage::stringForKey(QStringLiteral("每页A4纸最多21个标签(63.5*38.1毫米)"))};
    for (const auto &entry : std::as_const(entries))
        titles << entry->titleStr();
    // Sized for every title plus a fixed long sample, capped at width() − 36 = 369 so 18 remains
    // on each side.
    m_menu->setGeometry(18, title->geometry().bottom() + 24, qMin(width() - 36, SLDownMenuView::widthFor(titles)), 24);
    m_menu->setSelectedCallBack([this](const SLDownMenuView::Entry &e) {
        if (e)
            setUpSelectedPdfFormatModelWithTitle(e->titleStr());
    });

    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #FF6B6B; background: transparent;"));
    m_message->setGeometry(18, m_menu->geometry().bottom() + 12, 369, 48);
    // A damaged file shows the message at once; choosing a format clears it.
    if (m_formats.damaged)
        showMessage(DzLanguage::stringForKey(QStringLiteral("标签纸格式列表无法读取")));

    const QString next = DzLanguage::stringForKey(QStringLiteral("下一步"));
    const QString pre = DzLanguage::stringForKey(QStringLiteral("上一步"));
    QFont bf = font();
    bf.setPointSizeF(12);
    const QFontMetrics fm(bf);
    // Shared button width: the wider title plus 16, but at least 72 for German or Spanish and 53
    // otherwise.
    const int w = qMax(MenuHelper::isDEOrSPLanguage() ? 72 : 53,
                       qMax(fm.horizontalAdvance(next), fm.horizontalAdvance(pre)) + 16);
    const auto makeButton = [&](const QString &text, bool blue) {
        auto *b = new PreNextBtn(this);
        b->layer().cornerRadius = 12;
        b->setFont(bf);
        b->setHasEnableColor(blue);
        b->setEnable(true);
        b->setTitle(text);
        b->resize(w, 24);
        return b;
    };
    m_nextBtn = makeButton(next, true);
    m_nextBtn->move(width() - 18 - w, height() - 18 - 24);
    // Previous sits 12 left of next on the same row; only next uses the highlighted colour.
    m_preBtn = makeButton(pre, false);
    m_preBtn->move(m_nextBtn->x() - 12 - w, m_nextBtn->y());
    connect(m_nextBtn, &PreNextBtn::clicked, this, [this] { clickDoneBtn(); });
    connect(m_preBtn, &PreNextBtn::clicked, this, [this] { clickCloseBtn(); });
}

void PDFSelectedFormatView::setUpSelectedPdfFormatModelWithTitle(const QString &title)
{
    m_formats.selectByTitle(title);
    showMessage(QString());
}

void PDFSelectedFormatView::clickDoneBtn()
{
    // The selection may be null when no format could be chosen; the callback receives it
    // unchecked.
    if (m_done)
        m_done(selectedPdfFormatModel());
}

void PDFSelectedFormatView::clickCloseBtn()
{
    if (m_close)
        m_close();
}

void PDFSelectedFormatView::showMessage(const QString &text)
{
    m_message->setText(text);
    // An empty text hides the label, which is how choosing a format clears it.
    m_message->setVisible(!text.isEmpty());
}
