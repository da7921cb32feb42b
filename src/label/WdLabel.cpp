/*
 * Sets up the label document. The constructor installs the text-based render copier once per
 * process. initWithName fills a new label with defaults and only then registers its observers.
 * observeValueForKeyPath handles each observed key before passing the change to WdDrawLabel.
 * pdfPieceFilter passes each PDF text piece through String::replaceBase64WithString.
 */
#include "label/WdLabel.h"

#include "util/StringExt.h"

#include <mutex>

WdLabel::WdLabel(QObject *parent)
    : WdDrawLabel(parent)
{
    // Render copies go through the label's file text unless another copier was set.
    static std::once_flag copierOnce;
    // std::call_once makes the check-and-set run once across every label and thread, and a copier
    // installed before the first label is built is left in place.
    std::call_once(copierOnce, [] {
        if (!hasRenderCopier())
            setTextRenderCopier();
    });
}

WdLabel::~WdLabel() = default;

std::unique_ptr<WdLabel> WdLabel::initWithName(const QString &name, const QString &sizeName, double width,
                                               double height, qint64 masksToBoundsType, qint64 gapType,
                                               bool isPrintHorizontal)
{
    auto label = std::make_unique<WdLabel>();
    label->setLabelName(name);
    label->setPaperName(name);
    label->setSizeName(sizeName);
    label->setLabelWidth(width);
    label->setTranLabelWidth(width);
    label->setLabelHeight(height);
    label->setTranLabelHeight(height);
    label->setMasksToBoundsType(masksToBoundsType);
    label->setIsPrintHorizontal(isPrintHorizontal);
    label->setIsRepeatRemind(true);
    label->setVersion(QStringLiteral("1.0"));
    label->setFileName(String::UUID());
    label->setFileDire(QStringLiteral("Local"));
    label->setPaperBackground(QStringLiteral("#ffffff"));
    label->setPaperForeground(QStringLiteral("#000000"));
    label->setGapType(gapType);
    // Only continuous paper starts with automatic height; every other gap type gets a fixed
    // height.
    label->setIsAutoHeight(gapType == ContinuousPaper);
    label->initClassTypeAndAddObserver();
    return label;
}

void WdLabel::initClassTypeAndAddObserver()
{
    WdDrawLabel::initClassTypeAndAddObserver();
}

void WdLabel::observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                     void *context)
{
    if (keyPath == QLatin1String("sortArray")) {
        // An empty sort array leaves the current children as they are, but the sort callback and
        // the redraw still run.
        if (!sortArray().isEmpty())
            setChildren(ElementList(sortArray()));
        if (const Block block = changeSortArrCallBack())
            block();
        reloadDraw([] {});
    } else if (keyPath == QLatin1String("dataSheet")) {
        // A dataSheet change does not redraw here; it only rechecks the page count.
        checkMaxPage();
    } else {
        reloadDraw([] {});
    }
    // The label-changed block is told false whatever the key.
    if (const auto block = didChangedLabelBlock())
        block(false);
    // The base layers run last, so they see the children already replaced for a sortArray change.
    WdDrawLabel::observeValueForKeyPath(keyPath, object, change, context);
}

std::function<QString(const QString &)> WdLabel::pdfPieceFilter() const
{
    return [](const QString &piece) { return String::replaceBase64WithString(piece); };
}
