// The document page's selection, panel choice and element insertion.
#include "document_window/HomePageVC.h"

#include "util/DzLanguage.h"
#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLSideBarView.h"
#include "document_window/outline/SLOutlineView.h"
#include "elements/PictureDecoder.h"
#include "elements/WdAddress.h"
#include "elements/WdBarcode.h"
#include "elements/WdCounter.h"
#include "elements/WdTime.h"
#include "elements/WdBorderObject.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "render/ImageEffects.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"
#include "util/StringExt.h"
#include "cloud/ImageLoader.h"
#include "materials/LogoSectionModel.h"
#include "ui/COLWindowHelper.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

namespace {

// Clip art is read at 512 × 512 pixels.
constexpr int kClipArtPixels = 512;

// These function-local statics are shared by every HomePageVC. They stay empty until the matching
// setter fills them, and each setter replaces the previous hook.
std::function<QImage(const QString &)> &imageCacheLookup()
{
    static std::function<QImage(const QString &)> lookup;
    return lookup;
}

std::function<void(HomePageVC &)> &logoLibraryRunner()
{
    static std::function<void(HomePageVC &)> runner;
    return runner;
}

QImage cachedImage(const QString &address)
{
    // When a lookup hook is set, it alone answers, with no fall-back to ImageLoader even if it
    // returns a null image.
    return imageCacheLookup() ? imageCacheLookup()(address) : ImageLoader::shared().storedImage(address);
}

} // namespace

void HomePageVC::setImageCacheLookup(std::function<QImage(const QString &)> lookup)
{
    imageCacheLookup() = std::move(lookup);
}

void HomePageVC::setLogoLibraryRunner(std::function<void(HomePageVC &)> runner)
{
    logoLibraryRunner() = std::move(runner);
}

QImage HomePageVC::applicationImage(const QString &name)
{
    // Bundled names are plain names inside the picture resources.
    if (name.isEmpty() || name.contains(u'/') || name.contains(QLatin1String("..")))
        return {};
    // Clip art is drawn large enough to print sharply at 300 dpi.
    if (const QString clipArt = LogoSectionModel::clipArtPath(name); !clipArt.isEmpty()) {
        QImageReader reader(clipArt);
        reader.setScaledSize(QSize(kClipArtPixels, kClipArtPixels));
        const QImage image = reader.read();
        // A clip-art read that fails falls through to the resource search below.
        if (!image.isNull())
            return image;
    }
    // Extensions are tried in this order, with the bare name last. For "star" the search is
    // :/images/star.png, then .svg, then .jpg, then :/images/star.
    for (const char *ext : {".png", ".svg", ".jpg", ""}) {
        QImageReader reader(QStringLiteral(":/images/") + name + QLatin1String(ext));
        if (!reader.canRead())
            continue;
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return {};
}

SLOutlineView *HomePageVC::outlineView() const
{
    // Relies on m_rightBar, which only exists once buildRightBar has run.
    return m_rightBar->outlineView();
}

WdLabelEditor *HomePageVC::labelEditor() const
{
    // Null when the canvas came from the factory and is not a WdLabelEditor.
    return qobject_cast<WdLabelEditor *>(m_canvas);
}

void HomePageVC::buildRightBar()
{
    m_rightBar = new RightSideBarVC(m_rightView);
    m_rightBar->initiateControllersWithLabelEdit(labelEditor());
    // The bar holds these callbacks, so each one checks the QPointer and does nothing once the
    // page is gone.
    QPointer<HomePageVC> self(this);
    // Builds one closure per kind. The flag is true for text-like kinds, whose line spacing is set
    // up after layout in addElement.
    const auto add = [self](quint64 kind, bool lineSpace) {
        return [self, kind, lineSpace](QObject *settings) {
            if (self)
                self->addElement(kind, settings, lineSpace);
        };
    };
    m_rightBar->setAddTextCallBack(add(ClassType::Text, true));
    m_rightBar->setAddRectangleCallBack(add(ClassType::Shape, false));
    m_rightBar->setAddLineCallBack(add(ClassType::Line, false));
    m_rightBar->setAddBarCodeCallBack(add(ClassType::Barcode, false));
    m_rightBar->setAddQrCodeCallBack(add(ClassType::QRCode, false));
    m_rightBar->setAddDateAndTimeCallBack(add(ClassType::Time, true));
    m_rightBar->setAddCounterCallBack(add(ClassType::Counter, true));
    m_rightBar->setAddTableCallBack(add(ClassType::Table, true));
    m_rightBar->setAddAddressCallBack(add(ClassType::Address, true));
    m_rightBar->setBrowseCallBack([self] {
        if (self)
            self->openImage();
    });
    m_rightBar->setCaptureCallBack([self](bool hide) {
        if (self)
            MenuHelper::shared().captureScreen(hide);
    });
    m_rightBar->setSelectIndexCllback([self] {
        if (self)
            self->reloadWithSelectedObj();
    });
    // The bar starts on the text panel.
    m_rightBar->selectIndex(RightSideBarVC::Text);
}

void HomePageVC::addElement(quint64 kind, QObject *settings, bool dynamicLineSpace)
{
    if (!m_label)
        return;
    m_label->createChild(kind, settings);
    // Time elements start their refresh check only after createChild has added them.
    if (kind == ClassType::Time)
        m_label->checkRefreshTime();
    if (dynamicLineSpace) {
        // Line spacing follows the laid-out text, so it waits for the layout.
        QTimer::singleShot(500, this, [] {
            if (WdLabel *current = MenuHelper::shared().editLabel())
                current->setUpTextDynamicLineSpace();
        });
    }
}

// Maps an element to a right-bar panel and a left-bar row. Null or unmatched elements get the
// empty choice, which callers skip by its negative panel.
HomePageVC::PanelChoice HomePageVC::panelChoiceFor(const QObject *element)
{
    if (!element)
        return {};
    // Every text kind is decided inside this branch, which comes before the other checks. For a
    // WdTime with no kind bits yet, the Text test fails because its meta-object is not WdText's,
    // and the WdTime cast then picks DateAndTime, row 9.
    if (const auto *text = qobject_cast<const WdText *>(element)) {
        // The kind bits tell the text kinds apart; an element not set up yet
        // has none, and its class says the same.
        const quint32 bits = text->classType();
        if (bits & ClassType::Text || text->metaObject() == &WdText::staticMetaObject)
            return {RightSideBarVC::Text, 0};
        if (bits & ClassType::Time || qobject_cast<const WdTime *>(element))
            return {RightSideBarVC::DateAndTime, 9};
        if (bits & ClassType::Counter || qobject_cast<const WdCounter *>(element))
            return {RightSideBarVC::Counter, 10};
        if (bits & ClassType::Address || qobject_cast<const WdAddress *>(element))
            return {RightSideBarVC::Address, 1};
        return {};
    }
    if (const auto *image = qobject_cast<const WdImage *>(element))
        return {RightSideBarVC::Image, image->isLogoType() ? 3 : 2};
    if (qobject_cast<const WdPDF *>(element))
        return {RightSideBarVC::Image, 2};
    if (qobject_cast<const WdRectangle *>(element))
        return {RightSideBarVC::Shape, 4};
    if (qobject_cast<const WdLine *>(element))
        return {RightSideBarVC::Line, 6};
    if (qobject_cast<const WdBarcode *>(element))
        return {RightSideBarVC::Barcode, 7};
    if (qobject_cast<const WdQRCode *>(element))
        return {RightSideBarVC::QrCode, 8};
    if (qobject_cast<const WdTable *>(element))
        return {RightSideBarVC::Table, 5};
    if (qobject_cast<const WdBorderObject *>(element))
        return {RightSideBarVC::Border, 11};
    return {};
}

void HomePageVC::didRevicedSelectChildNotic(QObject *element)
{
    const PanelChoice choice = panelChoiceFor(element);
    // Only a matched element moves the bars, but the right bar is opened in either case.
    if (choice.panel >= 0) {
        m_rightBar->selectIndex(choice.panel);
        m_leftBar->selectedIndex(choice.row);
    }
    if (!m_rightBarIsOpen)
        expandRightBarView(true);
}

void HomePageVC::reloadWithSelectedObj()
{
    if (!m_label)
        return;
    // Each match overwrites the previous selection, so the last selected element that matches
    // decides the shown panel.
    for (const auto &element : m_label->selectedChildren()) {
        const PanelChoice choice = panelChoiceFor(element.get());
        if (choice.panel < 0)
            continue;
        m_rightBar->selectIndex(choice.panel);
        m_leftBar->selectedIndex(choice.row);
    }
}

void HomePageVC::sideBarDidSelect(int row)
{
    if (!m_rightBarIsOpen)
        expandRightBarView(true);
    // Row 3 opens the logo library and has no panel of its own.
    if (row == 3) {
        showLogoVC();
        return;
    }
    // Rows past 3 shift down one panel: row 2 stays panel 2, row 4 becomes 3, and row 6 becomes 5.
    m_rightBar->selectIndex(row < 3 ? row : row - 1);
    if (row == 6 && m_label)
        m_label->deselectAllChildren();
}

void HomePageVC::showLogoVC()
{
    // The runner hook, when set, replaces both the window and the alert.
    if (logoLibraryRunner()) {
        logoLibraryRunner()(*this);
        return;
    }
    const QString sb = QStringLiteral("LogoSB"), id = QStringLiteral("LogoTabID");
    if (COLWindowHelper::hasWindow(sb, id)) {
        COLWindowHelper::col_openWindowByStoryboardName(sb, id);
        return;
    }
    COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey(QStringLiteral("图标")),
                                        DzLanguage::stringForKey(QStringLiteral("图标库暂不可用")),
                                        DzLanguage::stringForKey(QStringLiteral("确定")));
}

void HomePageVC::openImage()
{
    if (!m_label)
        return;
    const auto request = SLSavePanel::openPanelWithTitleMessage(
        DzLanguage::stringForKey(QStringLiteral("选择文件")), DzLanguage::stringForKey(QStringLiteral("打开")), true, false, false, false, QString(),
        {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")});
    const auto chosen = SLSavePanel::run(request, window());
    // A cancelled panel, or one returning no paths, ends the call, and only the first chosen path
    // is used below.
    if (!chosen || chosen->paths.isEmpty())
        return;
    const QString path = chosen->paths.first();
    QString reason;
    const QImage image = PictureDecoder::decodeFile(path, &reason);
    if (image.isNull()) {
        COLUIHelper::col_showAlertForWindow(window(), DzLanguage::stringForKey(QStringLiteral("失败")),
                                            QStringLiteral("%1\n%2").arg(QFileInfo(path).fileName(), reason),
                                            DzLanguage::stringForKey(QStringLiteral("确定")));
        return;
    }
    // The bookmark is saved before the picture is stored, so it is kept even if the asynchronous
    // save later yields no name.
    MenuHelper::shared().saveMarkBookWithScopedURL(QUrl::fromLocalFile(path));
    QPointer<HomePageVC> self(this);
    QPointer<WdLabel> label(m_label.get());
    Image::saveWithLabel(image, *m_label, String::fileExtensionWithoutPoint(path),
                         [self, label, path](const QString &name) {
                             // The save is asynchronous. The callback drops its result if the page
                             // is gone, if the page now holds another label, or if no name came
                             // back.
                             if (!self || !label || label != self->m_label.get() || name.isEmpty())
                                 return;
                             UserDefaults::standard().setObject(path, name);
                             self->insertStoredPicture(name, false);
                             NotificationCenter::shared().post(QStringLiteral("SLInsertLocalImageNotic"), nullptr,
                                                               {{QStringLiteral("name"), name}});
                         });
}

void HomePageVC::insertStoredPicture(const QString &name, bool isLogo)
{
    if (!m_label)
        return;
    // The picture child is created from its stored name.
    m_label->createChild(ClassType::Image, QVariant(name), true);
    m_rightBar->reload();
    if (!isLogo)
        return;
    // Acts on every selected child: images get the logo flag, and each selected element, image or
    // not, is posted as a selection.
    const auto selected = m_label->selectedChildren();
    for (const auto &element : selected) {
        if (auto *image = qobject_cast<WdImage *>(element.get()))
            image->setIsLogoType(true);
        NotificationCenter::shared().post(QStringLiteral("DidRevicedSelectChildNotification"), element.get());
    }
}

void HomePageVC::insertPicture(const QString &reference, bool isLogo)
{
    if (!m_label || reference.isEmpty())
        return;
    // The "http" test comes first, so a web reference is fetched through the cache even though it
    // contains a dot. Otherwise "logo.png" is treated as an already stored name and "star" as a
    // bundled picture.
    if (reference.contains(QLatin1String("http")))
        saveWithImage(cachedImage(reference), isLogo);
    else if (reference.contains(u'.'))
        insertStoredPicture(reference, isLogo);
    else
        saveWithImage(applicationImage(reference), isLogo);
}

void HomePageVC::saveWithImage(const QImage &image, bool isLogo)
{
    // A lookup that found nothing arrives here as a null image and inserts nothing.
    if (!m_label || image.isNull())
        return;
    QPointer<HomePageVC> self(this);
    QPointer<WdLabel> label(m_label.get());
    Image::saveWithLabel(image, *m_label, QStringLiteral("png"), [self, label, isLogo](const QString &name) {
        if (self && label && label == self->m_label.get() && !name.isEmpty())
            self->insertStoredPicture(name, isLogo);
    });
}

void HomePageVC::saveCaptureWithImage(const QImage &image)
{
    if (!m_label || image.isNull())
        return;
    QPointer<HomePageVC> self(this);
    QPointer<WdLabel> label(m_label.get());
    Image::saveWithLabel(image, *m_label, QStringLiteral("png"), [self, label](const QString &name) {
        if (!self || !label || label != self->m_label.get() || name.isEmpty())
            return;
        // The path is built from the label's document folder and the stored name. Unlike
        // openImage, no bookmark is saved.
        const QString file = String::fullDocumentPath(label->fileDire()) + u'/' + name;
        UserDefaults::standard().setObject(file, name);
        self->insertStoredPicture(name, false);
        NotificationCenter::shared().post(QStringLiteral("SLInsertLocalImageNotic"), nullptr,
                                          {{QStringLiteral("name"), name}});
    });
}

void HomePageVC::editLogoContent(const QString &imageName)
{
    if (!m_label || imageName.isEmpty())
        return;
    QList<std::shared_ptr<WdImage>> images;
    for (const auto &element : m_label->selectedChildren())
        if (auto image = std::dynamic_pointer_cast<WdImage>(element))
            images << image;
    // Each content change is wrapped in its own begin/end, so every image becomes a separate undo
    // step.
    const auto setContent = [](const std::shared_ptr<WdImage> &image, const QString &content) {
        DzUndo::begin();
        DzUndo::addUndoObject(WdObjectRef(image), content, QStringLiteral("content"));
        DzUndo::end();
    };
    // Uses the same dispatch as insertPicture. A stored name is set directly, with no new save.
    if (!imageName.contains(QLatin1String("http")) && imageName.contains(u'.')) {
        for (const auto &image : images)
            setContent(image, imageName);
        return;
    }
    const QImage picture =
        imageName.contains(QLatin1String("http")) ? cachedImage(imageName) : applicationImage(imageName);
    if (picture.isNull())
        return;
    QPointer<WdLabel> label(m_label.get());
    for (const auto &image : images) {
        // The image is held weakly, so one removed before its save finishes is skipped.
        std::weak_ptr<WdImage> weak(image);
        // The picture is saved once per selected image, so three images give three stored copies
        // under their own names.
        Image::saveWithLabel(picture, *m_label, QStringLiteral("png"), [label, weak, setContent](const QString &name) {
            if (auto image = weak.lock(); image && label && !name.isEmpty())
                setContent(image, name);
        });
    }
}
