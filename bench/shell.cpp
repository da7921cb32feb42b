#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabVC.h"
#include "label/WdLabel.h"
#include "document_window/HomePageVC.h"
#include "document/WdRect.h"
#include "elements/WdText.h"
#include "platform/UserDefaults.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <benchmark/benchmark.h>

namespace {
QString labelFile(const QString &dir, const QString &name, int elements)
{
    const QString path = dir + "/" + name + ".kvl";
    auto label = WdLabel::initWithName(name, "", 80, 50, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    for (int i = 0; i < elements; ++i) {
        auto text = std::make_shared<WdText>();
        const WdRectPtr r = WdRect::rectWithX(2 + (i % 10) * 7, 2 + (i / 10) * 2, 6, 2);
        text->setRect(r);
        text->setTranRect(r);
        text->setContent(QString("Element %1").arg(i));
        text->setIsCreated(true);
        label->addChild(text);
    }
    label->saveInfoToPath(path, [](bool, const QString &) {});
    MenuHelper::shared().setEditLabel(nullptr);
    return path;
}

void setUpHome()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    TestEnv::setUpProcessHome();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
}
} // namespace

// Opening a 200-element label into a page and painting it; budget 150 ms.
static void BM_OpenLabelToPaintedPage(benchmark::State &state)
{
    setUpHome();
    const QString path = labelFile(TestEnv::freshHome(), "open200", 200);
    for (auto _ : state) {
        HomePageVC page;
        page.resize(1000, 700);
        page.loadLabelFromDocumentPath(path, false);
        page.show();
        page.canvasView()->repaint();
    }
}
BENCHMARK(BM_OpenLabelToPaintedPage)->Unit(benchmark::kMillisecond);

// Save of a 200-element label to its own file, with its bookkeeping; budget 100 ms.
static void BM_SaveLabel(benchmark::State &state)
{
    setUpHome();
    const QString path = labelFile(TestEnv::freshHome(), "save200", 200);
    HomePageVC page;
    page.loadLabelFromDocumentPath(path, false);
    for (auto _ : state) {
        page.editLabel()->setNeedSave(true);
        page.saveLabelSelf();
    }
}
BENCHMARK(BM_SaveLabel)->Unit(benchmark::kMillisecond);

// The app context's own cover save (drawn on the main thread), for comparison.
static void BM_SaveCover(benchmark::State &state)
{
    setUpHome();
    const QString path = labelFile(TestEnv::freshHome(), "cover200", 200);
    HomePageVC page;
    page.loadLabelFromDocumentPath(path, false);
    MenuHelper::shared().setEditLabel(page.editLabel());
    for (auto _ : state)
        MenuHelper::shared().saveCoverWithName(QStringLiteral("cover"));
}
BENCHMARK(BM_SaveCover)->Unit(benchmark::kMillisecond);

// Switching between 10 open 200-element labels; budget 50 ms.
static void BM_TabSwitch(benchmark::State &state)
{
    setUpHome();
    const QString dir = TestEnv::freshHome();
    QWidget window;
    window.resize(1200, 800);
    auto *tabs = new KVTabVC(&window);
    tabs->resize(1200, 800);
    tabs->setKvWindow(&window);
    window.show();
    for (int i = 0; i < 10; ++i)
        tabs->openDocument(labelFile(dir, QString("tab%1").arg(i), 200));
    int i = 0;
    for (auto _ : state) {
        tabs->tabBarView()->selectedByIndex(1 + (i++ % 10));
        tabs->tabView()->currentWidget()->repaint();
    }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

// Tab-bar layout with 30 tabs while the window is resized; budget 16 ms.
static void BM_TabBarRelayout30(benchmark::State &state)
{
    setUpHome();
    QWidget window;
    window.resize(1200, 100);
    KVTabBarView bar({}, &window);
    bar.setKvWindow(&window);
    for (int i = 0; i < 30; ++i)
        bar.addObj(QString("Label %1").arg(i));
    window.show();
    int w = 600;
    for (auto _ : state) {
        w = w == 600 ? 1400 : 600;
        window.resize(w, 100);
        bar.resize(w, 30);
        bar.layoutSubViews();
        bar.reloadMoreView();
        bar.repaint();
    }
}
BENCHMARK(BM_TabBarRelayout30)->Unit(benchmark::kMillisecond);
