/*
 * An image drop target that also works as a click or keyboard file chooser. Drags are accepted
 * only if they carry an image and no file reaches the size limit. Both a drop and a chosen file
 * end in the dragDropViewFileList signal with local paths.
 */
#include "ui/DragDropImageView.h"

#include "util/DzLanguage.h"
#include "ui/COLUIHelper.h"
#include "ui/SLSavePanel.h"
#include "ui/UiImage.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QTimer>

namespace {
QStringList localPaths(const QMimeData *mime)
{
    // Only local-file URLs count; remote URLs and a null mime object give an empty list.
    QStringList paths;
    if (mime)
        for (const QUrl &url : mime->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}
} // namespace

DragDropImageView::DragDropImageView(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("DragDropImageView"));
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    setPixmap(UiImage::icon(QStringLiteral("upload")).pixmap(48, 48));
}

QStringList DragDropImageView::oversized(const QStringList &paths)
{
    QStringList over;
    for (const QString &p : paths) {
        // A file at the limit or above counts as oversized; a path that does not exist has size 0
        // and passes.
        if (QFileInfo(p).size() >= kSizeLimit)
            over << p;
    }
    return over;
}

void DragDropImageView::dragEnterEvent(QDragEnterEvent *event)
{
    const QStringList paths = localPaths(event->mimeData());
    // The drag counts as an image if it carries image data or any local path is a file
    // QImageReader can read.
    bool image = event->mimeData()->hasImage();
    for (const QString &p : paths)
        image = image || QImageReader(p).canRead();
    const QStringList over = oversized(paths);
    for (qsizetype i = 0; i < over.size(); ++i) {
        // One alert per oversized file, each deferred by half a second so the modal box does not
        // run from inside the drag-enter handler.
        QTimer::singleShot(500, [] {
            COLUIHelper::col_showAlertForWindow(nullptr, DzLanguage::stringForKey(QStringLiteral("失败")),
                                                DzLanguage::stringForKey(QStringLiteral("图片大于3M")),
                                                DzLanguage::stringForKey(QStringLiteral("确定")));
        });
    }
    // A single oversized file refuses the whole drag, even if other files in it are fine.
    if (image && over.isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DragDropImageView::dropEvent(QDropEvent *event)
{
    // A drop gets here only after the enter was accepted, but it emits every local path, not just
    // the readable images.
    emit dragDropViewFileList(localPaths(event->mimeData()));
    event->accept();
}

// Any mouse button opens the chooser.
void DragDropImageView::mousePressEvent(QMouseEvent *) { chooseFile(); }

void DragDropImageView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        chooseFile();
        return;
    }
    QLabel::keyPressEvent(event);
}

void DragDropImageView::chooseFile()
{
    const auto request = SLSavePanel::openPanelWithTitleMessage(DzLanguage::stringForKey(QStringLiteral("选择文件")), DzLanguage::stringForKey(QStringLiteral("打开")), true,
                                                                false, false, false, QString(),
                                                                {QStringLiteral("png"), QStringLiteral("jpg"),
                                                                 QStringLiteral("jpeg")});
    const auto result = SLSavePanel::run(request, this);
    // A cancelled panel, or one that returns no paths, leaves the view unchanged.
    if (!result || result->paths.isEmpty())
        return;
    const QString first = result->paths.first();
    QPointer<DragDropImageView> self(this);
    // Only the first chosen path is emitted, one second later. The QPointer guard skips the emit
    // if the view is deleted before then.
    QTimer::singleShot(1000, this, [self, first] {
        if (self)
            emit self->dragDropViewFileList({first});
    });
}
