/*
 * Drives one cell of the picture and border grids: it binds a LogoModel, makes its thumbnail,
 * handles clicks on the picture and its star, and paints itself for the grid's delegate.
 * Thumbnails come from cached built-in or SVG clip art, from a local file remembered in
 * UserDefaults, or from ImageLoader for web addresses. Web pictures arrive later and are accepted
 * only while the cell still shows that name. Picture-panel clicks pass through a 200 ms timer so
 * that a double click can replace the single one, and a one-second guard after a single click
 * blocks insertion. A star toggle writes the matching favourites list, posts the matching notice
 * and then calls the grid's reload callback, in that order.
 */
#include "materials/widgets/LogoCollectionItem.h"

#include "cloud/ImageLoader.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "elements/PictureDecoder.h"
#include "label/WdLabel.h"
#include "materials/LogoSectionModel.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/StringExt.h"

#include <QCache>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTimer>

namespace {

// A single press waits this long so that a second press can turn it into a double click.
constexpr int kSingleClickMs = 200;
// After a single click acts, double clicks are ignored for this long.
constexpr int kSingleGuardMs = 1000;

// Types 0, 1 and 2 map to the picture, icon and border favourites; any other type has none, so its
// star never shows filled.
QStringList favouritesOf(qint64 type)
{
    switch (type) {
    case 0:
        return WdConfigHelper::logoCollectionArray();
    case 1:
        return WdConfigHelper::iconCollectionArray();
    case 2:
        return WdConfigHelper::borderCollectionArray();
    default:
        return {};
    }
}

// Returns a null image for an unreadable SVG. Example: a default size of 100 × 50 at side 51
// scales to 51 × 25.5 and is drawn at y offset 12.75, centred in a transparent square.
QImage renderSvg(const QString &path, int side)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF size = svg.defaultSize();
    size.scale(side, side, Qt::KeepAspectRatio);
    svg.render(&p, QRectF((side - size.width()) / 2, (side - size.height()) / 2, size.width(), size.height()));
    return image;
}

// Built-in pictures drawn once per size; grids rebind often.
QImage builtInPicture(const QString &name, int side)
{
    // Cost is counted in kilobytes, so the cache holds about 4 MB, and each entry costs at least
    // 1. Keys pair the name with the pixel side, as in "name@102", so each pixel density is drawn
    // once.
    static QCache<QString, QImage> cache(4 * 1024); // kilobytes
    const QString key = name + QLatin1Char('@') + QString::number(side);
    if (const QImage *hit = cache.object(key))
        return *hit;
    QImage image;
    // Clip art wins over a UI image of the same name. A name that is neither gives a null image,
    // which is not cached and is tried again next time.
    const QString clipArt = LogoSectionModel::clipArtPath(name);
    if (!clipArt.isEmpty()) {
        image = renderSvg(clipArt, side);
    } else if (UiImage::exists(name)) {
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        UiImage::draw(p, QRectF(0, 0, side, side), name);
    }
    if (!image.isNull())
        cache.insert(key, new QImage(image), int(std::max<qint64>(1, image.sizeInBytes() / 1024)));
    return image;
}

} // namespace

LogoCollectionItem::LogoCollectionItem(QObject *parent)
    : QObject(parent)
{
}

// Example: 200 × 100 at side 51 gives a scale of max(0.255, 0.51) = 0.51 and a size of 102 × 51,
// so the short side fills the square and the long one overhangs. A null image or a side of zero or
// less gives a null image.
QImage LogoCollectionItem::coverScaled(const QImage &image, int side)
{
    if (image.isNull() || side <= 0)
        return {};
    const double scale = std::max(double(side) / image.width(), double(side) / image.height());
    const int w = std::max(1, int(image.width() * scale));
    const int h = std::max(1, int(image.height() * scale));
    return image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LogoCollectionItem::localPicture(const QString &name, int side)
{
    switch (LogoModel::imageKindOf(name)) {
    case LogoModel::ImageKind::BuiltIn:
        return builtInPicture(name, side);
    case LogoModel::ImageKind::LocalFile: {
        // The page remembers where each inserted picture came from; a file
        // moved away shows as the placeholder until it is back.
        const QString path = rememberedPicturePath(name);
        return path.isEmpty() ? QImage() : coverScaled(PictureDecoder::decodeFile(path), side);
    }
    case LogoModel::ImageKind::WebAddress:
        // Uses only what ImageLoader already holds in memory; no request starts here.
        return coverScaled(ImageLoader::shared().cachedImage(name), side);
    case LogoModel::ImageKind::Refused:
        break;
    }
    return {};
}

QString LogoCollectionItem::rememberedPicturePath(const QString &name)
{
    if (LogoModel::imageKindOf(name) != LogoModel::ImageKind::LocalFile)
        return {};
    // The path is stored under the picture's name itself. It counts only while it is a readable
    // file, and it comes back absolute.
    const QString path = UserDefaults::standard().stringForKey(name);
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() ? info.absoluteFilePath() : QString();
}

void LogoCollectionItem::setModel(const std::shared_ptr<LogoModel> &model, qreal dpr)
{
    m_model = model;
    const QString name = model ? model->imageName() : QString();
    // Same name and ratio with a thumbnail already made: only the star and frame can differ, so a
    // repaint is requested without redrawing the picture. A missing thumbnail is tried again on
    // every bind.
    if (name == m_boundName && qFuzzyCompare(dpr, m_dpr) && !m_thumbnail.isNull()) {
        emit changed();
        return;
    }
    m_boundName = name;
    m_dpr = dpr;
    // Clearing first shows the placeholder until a web reply arrives.
    m_thumbnail = QImage();
    // Pixel side of the square: 51 at ratio 1, 102 at ratio 2, and ceil(76.5) = 77 at ratio 1.5.
    const int side = int(std::ceil(kThumb * dpr));
    if (LogoModel::imageKindOf(name) == LogoModel::ImageKind::WebAddress) {
        // A reply for a name this cell no longer shows is dropped.
        ImageLoader::shared().loadImage(name, this, [this, name, side](const QImage &image) {
            if (name == m_boundName)
                setThumbnail(coverScaled(image, side));
        });
    } else {
        m_thumbnail = localPicture(name, side);
    }
    emit changed();
}

void LogoCollectionItem::setThumbnail(const QImage &image)
{
    m_thumbnail = image;
    // The ratio makes the image's device-independent size its logical size, which paint fits into
    // the 51-point square.
    if (!m_thumbnail.isNull())
        m_thumbnail.setDevicePixelRatio(m_dpr);
    emit changed();
}

bool LogoCollectionItem::isFavouriteShown() const
{
    if (!m_model || m_logoType < 0 || m_logoType > 2)
        return false;
    // The star shows filled only when the model's flag and the stored list agree.
    return m_model->isCollected() && favouritesOf(m_logoType).contains(m_model->imageName());
}

bool LogoCollectionItem::hasPendingClick() const
{
    return m_doubleClickTimer && m_doubleClickTimer->isActive();
}

void LogoCollectionItem::mouseDown(int clickCount)
{
    // Icons and borders ignore this; their grid handles clicks through its own selection.
    if (m_logoType == 1 || m_logoType == 2)
        return;
    // A second press stops the pending single click, so onClick never runs for this pair.
    if (clickCount == 2) {
        if (m_doubleClickTimer)
            m_doubleClickTimer->stop();
        onDoubleClick();
    } else if (clickCount == 1) {
        // The timer is created once and restarted on each single press, so the 200 ms count starts
        // from the last press.
        if (!m_doubleClickTimer) {
            m_doubleClickTimer = new QTimer(this);
            m_doubleClickTimer->setSingleShot(true);
            m_doubleClickTimer->setInterval(kSingleClickMs);
            connect(m_doubleClickTimer, &QTimer::timeout, this, &LogoCollectionItem::onClick);
        }
        m_doubleClickTimer->start();
    }
}

void LogoCollectionItem::onClick()
{
    if (!m_model)
        return;
    m_isClickSingle = true;
    // The generation lets only the latest click's guard clear the flag. Clicks at 0 s and 0.5 s
    // raise it to 2, so the guard at 1 s sees 1 ≠ 2 and leaves the flag, and the guard at 1.5 s
    // clears it.
    const quint64 generation = ++m_clickGeneration;
    // Toggling means a second single click deselects; listeners such as CollectCell learn of it
    // through the notice.
    m_model->setIsSelected(!m_model->isSelected());
    NotificationCenter::shared().post(QStringLiteral("SLLogoSelectedNotic"), nullptr,
                                      {{QStringLiteral("imageName"), m_model->imageName()},
                                       {QStringLiteral("model"), QVariant::fromValue(m_model)}});
    QTimer::singleShot(kSingleGuardMs, this, [this, generation] {
        if (generation == m_clickGeneration)
            m_isClickSingle = false;
    });
}

void LogoCollectionItem::onDoubleClick()
{
    // Within a second of a single click's selection, a double click does not insert.
    if (m_isClickSingle || !m_model)
        return;
    NotificationCenter::shared().post(QStringLiteral("SLInsertPictureNotic"), nullptr,
                                      {{QStringLiteral("name"), m_model->imageName()}});
}

void LogoCollectionItem::clickCollectBtn()
{
    if (!m_model)
        return;
    const auto model = m_model; // the block may rebind this cell
    // The flag flips first. When starring, it then takes the result of the store call, so a failed
    // store leaves the posted model unstarred.
    model->setIsCollected(!model->isCollected());
    const QString &name = model->imageName();
    QString notice;
    switch (m_logoType) {
    case 0:
        if (model->isCollected())
            model->setIsCollected(WdConfigHelper::collectLogo(name));
        else
            WdConfigHelper::unCollectLogo(name);
        notice = QStringLiteral("SLLogoCollectNotic");
        break;
    case 1:
        if (model->isCollected())
            model->setIsCollected(WdConfigHelper::collectIcon(name));
        else
            WdConfigHelper::unCollectIcon(name);
        notice = QStringLiteral("SLIconCollectNotic");
        break;
    case 2:
        if (model->isCollected())
            model->setIsCollected(WdConfigHelper::collectBorder(name));
        else
            WdConfigHelper::unCollectBorder(name);
        notice = QStringLiteral("SLBorderCollectNotic");
        break;
    default:
        return;
    }
    // Observers get the name and the model; the grid's reload callback runs only after them.
    NotificationCenter::shared().post(notice, nullptr,
                                      {{QStringLiteral("imageName"), name},
                                       {QStringLiteral("model"), QVariant::fromValue(model)}});
    if (m_reloadCllBack)
        m_reloadCllBack(model);
}

QRect LogoCollectionItem::starButtonRect()
{
    // A 27 × 27 hit area at the bottom centre, x 12 to 38 and y 45 to 71 of the 51 × 72 cell. It
    // is wider than the 12-point star drawn at x 19.5, y 60.
    return QRect((kWidth - 27) / 2, kHeight - 27, 27, 27);
}

void LogoCollectionItem::paint(QPainter &painter, const QRect &cell) const
{
    // save and restore keep the pen, brush and hints from leaking into the view's other painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(cell.x() + (cell.width() - kThumb) / 2.0, cell.y(), kThumb, kThumb);
    QPainterPath well;
    well.addRoundedRect(square, 2, 2);
    painter.fillPath(well, Theme::Well.color());
    if (!m_thumbnail.isNull()) {
        // Shown whole inside the square, centred.
        QSizeF size = m_thumbnail.deviceIndependentSize();
        size.scale(square.size(), Qt::KeepAspectRatio);
        const QRectF target(square.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_thumbnail);
    } else {
        // Placeholder: a faint frame where the picture will be.
        painter.setPen(QPen(Theme::Frame.color(), 1, Qt::DashLine));
        painter.drawRoundedRect(square.adjusted(8, 8, -8, -8), 2, 2);
    }
    // The 0.75 inset keeps the 1.5-wide pen inside the square.
    if (m_model && m_model->isSelected()) {
        painter.setPen(QPen(Theme::Accent.color(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(square.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
    }
    const QRectF star(cell.x() + (cell.width() - 12) / 2.0, cell.bottom() + 1 - 12, 12, 12);
    UiImage::draw(painter, star, isFavouriteShown() ? QStringLiteral("图像-已收藏") : QStringLiteral("图像-未收藏"));
    painter.restore();
}
