// Shared state and small services of the app context.
#include "context/MenuHelper.h"
#include "elements/PictureDecoder.h"

#include "render/TextLayoutDrawing.h"

#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "elements/WdTable.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QMutexLocker>
#include <QUrl>
#include <cmath>

// Returns whatever setMainWindow stored last, reading it under the same mutex that guards the
// write, so a call from another thread never sees a half-written value.
QObject *MenuHelper::mainWindow() const
{
    QMutexLocker lock(&m_mainWindowLock);
    return m_mainWindow.data();
}

void MenuHelper::setMainWindow(QObject *window)
{
    QMutexLocker lock(&m_mainWindowLock);
    m_mainWindow = window;
}

// This accessor and the two after it build their container on first use, so callers always get a
// reference to a live container, which starts empty. After setTextFontCacheDict(std::nullopt) the
// next call creates a fresh empty hash.
QVariantHash &MenuHelper::textFontCacheDict()
{
    if (!m_textFontCacheDict)
        m_textFontCacheDict.emplace();
    return *m_textFontCacheDict;
}

QStringList &MenuHelper::snNumbersArray()
{
    if (!m_snNumbersArray)
        m_snNumbersArray.emplace();
    return *m_snNumbersArray;
}

QByteArray &MenuHelper::blePrinterInfoData()
{
    if (!m_blePrinterInfoData)
        m_blePrinterInfoData.emplace();
    return *m_blePrinterInfoData;
}

QString MenuHelper::getLocalversion()
{
    return QCoreApplication::applicationVersion();
}

// Rounds to the nearest whole second instead of cutting off: 12345600 ms gives 12345.6 and then
// "12346". The 'f' format with 0 decimals keeps large values out of exponent notation.
QString MenuHelper::gs_getCurrentTimeBySecond()
{
    const double seconds = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    return QString::number(std::round(seconds), 'f', 0);
}

namespace {

// The canvas editor of the edited label, whose "scaleTimes" is the zoom.
QObject *labelEditorOf(WdLabel *label)
{
    return label ? label->labelEditor() : nullptr;
}

// No top bar means nothing is shown. The slot is invoked by name, so a top bar without
// "reloadWithScalTime" only makes the call fail.
void showScale(QObject *topBar, double scale)
{
    if (topBar)
        QMetaObject::invokeMethod(topBar, "reloadWithScalTime", Q_ARG(double, scale));
}

} // namespace

// Zooms in by 0.1 while the scale is below 4.9, so the largest scale reached is about 5.0. The
// negated test also stops on NaN. The property is read back after the set, so the top bar shows
// the value as the editor now holds it.
void MenuHelper::enLargeAction()
{
    QObject *editor = labelEditorOf(editLabel());
    if (!editor)
        return;
    const double s = editor->property("scaleTimes").toDouble();
    if (!(s < 4.9))
        return;
    editor->setProperty("scaleTimes", s + 0.1);
    showScale(topBarView(), editor->property("scaleTimes").toDouble());
}

// Zooms out by 0.1 while the scale is above 0.2. The negated test stops at 0.2 or less, and also
// on NaN. Because the steps are in floating point, the last allowed step can land a little under
// 0.2.
void MenuHelper::reduceAction()
{
    QObject *editor = labelEditorOf(editLabel());
    if (!editor)
        return;
    const double s = editor->property("scaleTimes").toDouble();
    if (!(s > 0.2))
        return;
    editor->setProperty("scaleTimes", s - 0.1);
    showScale(topBarView(), editor->property("scaleTimes").toDouble());
}

// Returns true as soon as any text child is in edit mode or any table has an editing cell. Null
// children and null cells are skipped, and a missing label gives false.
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

// Only a GUI application has a clipboard, so a core-only instance gives a null image. Image MIME
// formats are tried in the order the clipboard lists them, and the first one that decodes wins.
// URLs are tried only after every format has failed.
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

void MenuHelper::saveRecentlyConnectedDevice(const QString &productName)
{
    WdConfigHelper::addRecentlyConnectedDevice(productName);
}

QStringList MenuHelper::getRecentlyConnectedDevice() const
{
    return WdConfigHelper::recentlyConnectedDevice();
}

// Passing nothing also empties the shared TextFontCache. Passing a hash replaces the stored one
// and leaves that cache alone.
void MenuHelper::setTextFontCacheDict(std::optional<QVariantHash> dict)
{
    if (!dict)
        TextFontCache::shared().clear();
    m_textFontCacheDict = std::move(dict);
}
