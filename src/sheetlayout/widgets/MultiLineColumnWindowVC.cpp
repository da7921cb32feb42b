/*
 * Builds the edit-mode sheet-layout dialog around one MultiLineColumnVC page at the page's fixed
 * size, with Close and Save buttons laid out from the bottom right. The page's reload-status
 * callback and the first show keep Save enabled only while the page's canNext() holds. Save, by
 * button or Enter, runs the page's next step; its block applies the new layout and label size to
 * the label being edited, and then the dialog accepts. Escape or Close rejects. applyLayout wraps
 * the layout swap and the width and height edits in one undo group and posts the two change
 * notifications after that.
 */
#include "sheetlayout/widgets/MultiLineColumnWindowVC.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/WDMultiLineColumnInfo.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "sheetlayout/widgets/MultiLineColumnVC.h"
#include "ui/COLWindowHelper.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// Puts `info` on the label and records the step back to `other` (which in
// turn records the step forward again), so undo and redo swap layouts.
void putLayout(const WdObjectRef &target, const std::shared_ptr<WDMultiLineColumnInfo> &info,
               const std::shared_ptr<WDMultiLineColumnInfo> &other)
{
    // Only WdLabel targets are changed; any other object is left alone and no undo step is
    // recorded.
    auto *label = qobject_cast<WdLabel *>(target.get());
    if (!label)
        return;
    // The undo action calls putLayout with info and other swapped, so each undo records the
    // matching redo. The lambda holds copies of both shared_ptrs, so both layouts stay alive for
    // as long as the undo entry does.
    DzUndo::prepareMainWithTarget(target, [target, info, other](WdObject &) { putLayout(target, other, info); });
    RecordBinding::setMultiLineInfo(*label, info);
}

} // namespace

MultiLineColumnWindowVC::MultiLineColumnWindowVC(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MultiLineColumnWindow"));
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QDialog#MultiLineColumnWindow { background: %1; }").arg(Theme::ToolBar.name()));
    // The page's fractional size is rounded up so the whole page fits; for example, 526.5 becomes
    // 527.
    const int W = int(std::ceil(MultiLineColumnVC::kWidth));
    const int H = int(std::ceil(MultiLineColumnVC::kHeight));
    setFixedSize(W, H);

    m_multiLineColumnVC = new MultiLineColumnVC(this);
    m_multiLineColumnVC->setIsChangeLabelWH(true);
    m_multiLineColumnVC->setGeometry(0, 0, W, H);

    const QString closeTitle = DzLanguage::stringForKey(QStringLiteral("关闭"));
    const QString saveTitle = DzLanguage::stringForKey(QStringLiteral("保存"));
    const double widest = SLBaseView::getSubViewWidthWithStrArray({saveTitle, closeTitle}, 12) + 16;
    // Both buttons share one width: the wider title at size 12 plus 16 of padding. The minimum is
    // 72 when MenuHelper::isDEOrSPLanguage() is true and 52.5 otherwise.
    const int buttonW = int(std::ceil(std::max(MenuHelper::isDEOrSPLanguage() ? 72.0 : 52.5, widest)));
    m_closeBtn = new PreNextBtn(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_nextBtn = new PreNextBtn(this);
    m_nextBtn->setObjectName(QStringLiteral("saveBtn"));
    const struct { PreNextBtn *button; QString title; bool blue; } buttons[] = {
        {m_closeBtn, closeTitle, false}, {m_nextBtn, saveTitle, true}};
    for (const auto &b : buttons) {
        b.button->layer().cornerRadius = 12;
        b.button->setTitle(b.title);
        b.button->setHasEnableColor(b.blue);
        b.button->setEnable(true);
        b.button->setFocusPolicy(Qt::StrongFocus);
    }
    // Buttons sit 30 above the bottom edge, with Save 48 from the right and Close 12 to its left.
    // With W 780 and buttonW 60, Save spans x 672–732 and Close spans x 600–660.
    const int bottom = H - 30;
    m_nextBtn->setGeometry(W - 48 - buttonW, bottom - 24, buttonW, 24);
    m_closeBtn->setGeometry(W - 48 - buttonW - 12 - buttonW, bottom - 24, buttonW, 24);
    connect(m_closeBtn, &SLImageView::clicked, this, &MultiLineColumnWindowVC::clickCloseBtn);
    connect(m_nextBtn, &SLImageView::clicked, this, &MultiLineColumnWindowVC::nextAction);

    // The callback checks the QPointer, so a call that comes after the dialog is destroyed does
    // nothing.
    QPointer<MultiLineColumnWindowVC> self(this);
    m_multiLineColumnVC->setReloadStatusCallBack([self] {
        if (self)
            self->reloadBottomBtn();
    });
    reloadBottomBtn();
}

void MultiLineColumnWindowVC::install()
{
    MultiLineColumnVC::install();
    COLWindowHelper::registerWindow(QString::fromLatin1(kStoryboardName), QString::fromLatin1(kStoryboardID),
                                    [](QWidget *parent) { return static_cast<QDialog *>(new MultiLineColumnWindowVC(parent)); });
}

void MultiLineColumnWindowVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show; this guard limits the title, viewDidAppear and the button
    // refresh to the first one.
    if (m_appeared)
        return;
    m_appeared = true;
    setWindowTitle(DzLanguage::stringForKey(QStringLiteral("新建多列/多行标签")));
    m_multiLineColumnVC->viewDidAppear();
    reloadBottomBtn();
}

void MultiLineColumnWindowVC::keyPressEvent(QKeyEvent *event)
{
    // Escape and Enter take the same paths as the buttons instead of QDialog's own reject and
    // accept, so Enter does nothing while Save is disabled.
    if (event->key() == Qt::Key_Escape) {
        clickCloseBtn();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        nextAction();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MultiLineColumnWindowVC::reloadBottomBtn()
{
    m_nextBtn->setEnable(m_multiLineColumnVC->canNext());
}

void MultiLineColumnWindowVC::clickCloseBtn()
{
    reject();
}

void MultiLineColumnWindowVC::applyLayout(WdLabel &label, const std::shared_ptr<WDMultiLineColumnInfo> &info, double w,
                                          double h)
{
    DzUndo::LabelScope scope(&label);
    // Layout and size go back together in one step.
    const bool opened = !label.openGroup();
    DzUndo::openGroup();
    // The current layout is read from the label before putLayout replaces it, so undo restores
    // that layout.
    putLayout(WdObjectRef(&label), info, label.multiLineInfo());
    label.editLabelWithValue(w, QStringLiteral("labelWidth"));
    label.editLabelWithValue(h, QStringLiteral("labelHeight"));
    if (opened)
        DzUndo::closeGroup();
    // The notifications go out after the undo group is handled, so listeners see both the new
    // layout and the new size.
    auto &center = NotificationCenter::shared();
    center.post(QStringLiteral("kDidChangeLabelHeightNotic"));
    center.post(QStringLiteral("kChangeTagWidthHeightNotic"));
}

void MultiLineColumnWindowVC::nextAction()
{
    if (!m_nextBtn->enable())
        return;
    // The dialog may be destroyed while the next step runs, so it accepts only if the QPointer
    // still holds it.
    QPointer<MultiLineColumnWindowVC> self(this);
    m_multiLineColumnVC->nextStepWithBlock([](const QString &, const QString &, double w, double h, qint64, qint64,
                                              bool, const QString &, const std::shared_ptr<WDMultiLineColumnInfo> &info,
                                              const std::shared_ptr<KVPaperInfo> &) {
        // The block ignores every argument except the label size and the layout. Nothing changes
        // if no label is being edited or the layout is null.
        if (WdLabel *label = MenuHelper::shared().editLabel(); label && info)
            applyLayout(*label, info, w, h);
    });
    if (self)
        accept();
}
