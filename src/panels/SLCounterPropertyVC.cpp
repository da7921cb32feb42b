/*
 * Builds the counter panel: an option row first (row 0), then the text-style and layout rows. The
 * option callbacks set up in dealCallBack go through optionEdit, which edits the selected counters
 * and stores the same value in the SLCounter template used for the next counter. Page changes also
 * make the label recheck its record count. The option row's height is tracked in
 * m_contentOneHeight and follows the row's expanded flag.
 */
#include "panels/SLCounterPropertyVC.h"

#include "document/settings/SLCounter.h"
#include "label/WdLabel.h"
#include "panels/CounterOptionCell.h"

#include <QPointer>

namespace {
constexpr double kCounterPropertyFolded = 25.5;
constexpr double kOptionsAtStart = 294.0;
} // namespace

SLCounterPropertyVC::SLCounterPropertyVC(QWidget *parent)
    : TextKindPropertyVC(Setup{QStringLiteral("计数器"), kPanelType, 0, true, 8, QStringLiteral("counter")},
                         std::make_unique<SLCounter>(), false, parent)
{
    setObjectName(QStringLiteral("SLCounterPropertyVC"));
    m_counterOptionCell = new CounterOptionCell;
    m_contentOneHeight = kOptionsAtStart;
    // Added before the style and layout rows, so it is row 0, the index setOptionHeight resizes.
    addRow(m_counterOptionCell, m_contentOneHeight);
    addStyleRow();
    addLayoutRow();
    dealCallBack();
    finishSetup();
}

SLCounterPropertyVC::~SLCounterPropertyVC() = default;

SLCounter &SLCounterPropertyVC::defaultCounter() { return static_cast<SLCounter &>(textTemplate()); }

void SLCounterPropertyVC::fillFromLabel(WdLabel &l)
{
    fillStyleRowsFromLabel(l);
    m_counterOptionCell->setupObjPropertyWithEditLabel(&l);
}

void SLCounterPropertyVC::fillFromDefaults()
{
    fillStyleRowsFromDefaults();
    m_counterOptionCell->setupObjPropertyWithTextModel(defaultCounter());
}

void SLCounterPropertyVC::setOptionHeight(double height)
{
    m_contentOneHeight = height;
    setRowHeight(0, height);
}

// Sent to the selected counters (none selected: none changed) and kept for
// the next counter.
void SLCounterPropertyVC::optionEdit(const QVariant &value, const QString &key)
{
    editUnguarded(value, key);
    defaultCounter().setValueForKey(value, key);
}

void SLCounterPropertyVC::pageChanged(qint64 page)
{
    // The page travels as decimal text under the key page, e.g. 12 → "12".
    const QString text = QString::number(page);
    optionEdit(text, QStringLiteral("page"));
    // The counters' pages may raise or lower the record count.
    if (WdLabel *l = label())
        l->checkMaxPage();
}

void SLCounterPropertyVC::dealCallBack()
{
    QPointer<SLCounterPropertyVC> self(this);
    CounterOptionCell *o = m_counterOptionCell;
    o->expandCllBack = [self](int expanded, double height) {
        if (!self)
            return;
        // Remembered so that a later height report keeps a folded row at 25.5 instead of opening
        // it.
        self->m_timeExpand = expanded != 0;
        self->setOptionHeight(expanded ? height : kCounterPropertyFolded);
    };
    o->reloadHeightCllBack = [self](int height) {
        if (self)
            self->setOptionHeight(self->m_timeExpand ? double(height) : kCounterPropertyFolded);
    };
    const auto flag = [self](const char *key) {
        // Any non-zero value counts as on; the key is copied from a Latin-1 literal at call time.
        return [self, key](int v) {
            if (self)
                self->optionEdit(v != 0, QString::fromLatin1(key));
        };
    };
    o->showPrefixCllBack = flag("showPrefix");
    o->showSuffixCllBack = flag("showSuffix");
    o->showLeadingZerosCllBack = flag("showLeadingZeros");
    const auto text = [self](const char *key) {
        return [self, key](const QString &t) {
            if (self)
                self->optionEdit(t, QString::fromLatin1(key));
        };
    };
    o->prefixContentChangeCllBack = text("prefix");
    o->suffixContentChangeCllBack = text("suffix");
    // The leading-zero count is sent as the typed text, not as a number.
    o->leadingZerosContentChangeCllBack = text("leadingZerosCount");
    o->startContentChangeCllBack = text("start");
    o->incrementContentChangeCllBack = text("increment");
    o->didChangeCounterPageCallBack = [self](qint64 page) {
        if (self)
            self->pageChanged(page);
    };
}

void SLCounterPropertyVC::addAction()
{
    SLCounter &c = defaultCounter();
    // The default height is reset before the template goes to the add callback, even when no
    // callback is set.
    c.setUpDefaultHeight();
    if (m_addCounterCallBack)
        m_addCounterCallBack(c);
}
