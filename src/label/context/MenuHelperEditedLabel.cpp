// The app context's operations on the edited label and the caches above the
// model: zoom steps, the editing test, clipboard pictures and the text font cache.
#include "context/MenuHelper.h"
#include "label/context/ZoomSteps.h"

#include "elements/PictureDecoder.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "render/TextLayoutDrawing.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace {

// The canvas editor of the edited label, whose "scaleTimes" is the zoom.
QObject *labelEditorOf(WdLabel *label)
{
    return label ? label->labelEditor() : nullptr;
}

void showScale(QObject *topBar, double scale)
{
    if (topBar)
        QMetaObject::invokeMethod(topBar, "reloadWithScalTime", Q_ARG(double, scale));
}

} // namespace

namespace {

const QList<double> &zoomLadder()
{
    static const QList<double> levels = [] {
        QList<double> l;
        for (int p = 10; p < 100; p += 10)
            l << p / 100.0;
        for (int p = 100; p < 200; p += 25)
            l << p / 100.0;
        for (int p = 200; p <= 500; p += 50)
            l << p / 100.0;
        return l;
    }();
    return levels;
}

// Zooms set by fitting fall between levels; a hair's difference is the same level.
constexpr double kSameLevel = 0.001;

void stepZoom(QObject *editor, QObject *topBar, std::optional<double> level)
{
    if (!editor || !level)
        return;
    editor->setProperty("scaleTimes", *level);
    showScale(topBar, editor->property("scaleTimes").toDouble());
}

} // namespace

std::optional<double> ZoomSteps::above(double scale)
{
    for (double level : zoomLadder())
        if (level > scale + kSameLevel)
            return level;
    return std::nullopt;
}

std::optional<double> ZoomSteps::below(double scale)
{
    const QList<double> &levels = zoomLadder();
    for (auto it = levels.crbegin(); it != levels.crend(); ++it)
        if (*it < scale - kSameLevel)
            return *it;
    return std::nullopt;
}

void MenuHelper::enLargeAction()
{
    QObject *editor = labelEditorOf(editLabel());
    if (editor)
        stepZoom(editor, topBarView(), ZoomSteps::above(editor->property("scaleTimes").toDouble()));
}

void MenuHelper::reduceAction()
{
    QObject *editor = labelEditorOf(editLabel());
    if (editor)
        stepZoom(editor, topBarView(), ZoomSteps::below(editor->property("scaleTimes").toDouble()));
}

bool MenuHelper::hasInEditObj() const
{
    const WdLabel *label = editLabel();
    if (!label)
        return false;
    for (const auto &element : label->children_()) {
        if (!element)
            continue;
        if (const auto *text = qobject_cast<const WdText *>(element.get())) {
            if (text->isEdit())
                return true;
        } else if (const auto *table = qobject_cast<const WdTable *>(element.get())) {
            // A table is being edited when one of its cells is.
            if (const WdTableCellDict &cells = table->cellDt()) {
                for (const auto &entry : *cells)
                    if (entry.second && entry.second->isEdit())
                        return true;
            }
        }
    }
    return false;
}

QImage MenuHelper::getPasteboardImage() const
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return {};
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    // Raw picture bytes from other programs, bounded and decoded by the one
    // picture decoder; Qt's own image conversion is never asked.
    for (const QString &format : data->formats()) {
        if (!format.startsWith(u"image/"))
            continue;
        const QImage image = PictureDecoder::decode(data->data(format), PictureDecoder::kMaxBytes);
        if (!image.isNull())
            return image;
    }
    // Only local picture files: a text on the clipboard never makes us
    // fetch anything from the network.
    QList<QUrl> urls = data->urls();
    if (urls.isEmpty() && data->hasText())
        urls << QUrl(data->text().trimmed());
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QImage image = PictureDecoder::decodeFile(url.toLocalFile());
        if (!image.isNull())
            return image;
    }
    return {};
}

void MenuHelper::setTextFontCacheDict(std::optional<QVariantHash> dict)
{
    if (!dict)
        TextFontCache::shared().clear();
    m_textFontCacheDict = std::move(dict);
}
