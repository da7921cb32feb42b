/*
 * Benchmarks of two MenuHelper queries that inspectors run when they open: the short-date list in
 * three app languages, and the list of colours used on a label of 1,000 elements.
 */
#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "elements/WdRectangle.h"
#include "elements/WdText.h"
#include "context/MenuHelper.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

// The date/time inspector builds the short-date list when it opens (target: under 50 ms).
static void BM_ShortDateList(benchmark::State &state)
{
    static const char *const languages[] = {"zh-Hans", "en", "de"};
    // DenseRange(0, 2) runs this once for each entry of languages.
    MenuHelper::shared().setAppLanguage(QString::fromLatin1(languages[state.range(0)]));
    const QDateTime day(QDate(2021, 8, 11), QTime(9, 30));
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuHelper::shared().getSortDateArrayByDateFormat(std::nullopt, day));
    state.SetLabel(languages[state.range(0)]);
    // The language is cleared afterwards so later benchmarks do not inherit it.
    MenuHelper::shared().setAppLanguage(QString());
}
BENCHMARK(BM_ShortDateList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The colour boards list the label's colours whenever they open (target: under 5 ms for 1,000 elements).
static void BM_LabelColours1000(benchmark::State &state)
{
    auto label = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 100, 100, 0, 0, false);
    for (int i = 0; i < 1000; ++i) {
        std::shared_ptr<WdRectObject> e;
        // Odd elements are texts with text colour i * 97 and even ones rectangles with fill colour
        // i * 131, each reduced modulo 0xffffff and written as six hex digits: i = 3 gives
        // "#000123".
        if (i % 2) {
            auto t = std::make_shared<WdText>();
            t->setTextColor(QStringLiteral("#%1").arg(i * 97 % 0xffffff, 6, 16, QLatin1Char('0')));
            e = t;
        } else {
            auto r = std::make_shared<WdRectangle>();
            r->setFillColor(QStringLiteral("#%1").arg(i * 131 % 0xffffff, 6, 16, QLatin1Char('0')));
            e = r;
        }
        // Boxes of 5 by 5 sit on the diagonal, from 0 to 89.
        const WdRectPtr box = WdRect::rectWithX(i % 90, i % 90, 5, 5);
        e->setRect(box);
        e->setTranRect(box);
        label->addChild(e, true);
        e->setIsCreated(true);
    }
    // The colour query reads the edited label, so the label is set before the loop and cleared
    // after it.
    MenuHelper::shared().setEditLabel(label.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuHelper::shared().getAllLabelObjColors());
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_LabelColours1000)->Unit(benchmark::kMillisecond);
