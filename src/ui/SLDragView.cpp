/*
 * Accepts file drops and hands the last .kvl path among them to the m_dragKvl callback.
 * dragEnterEvent accepts only when the last dropped local file ends in kvl. dropEvent then
 * searches from the end for a kvl path and calls the callback only when one is found and a
 * callback is set.
 */
#include "ui/SLDragView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {
QStringList droppedPaths(const QMimeData *mime)
{
    QStringList paths;
    if (!mime)
        return paths;
    for (const QUrl &url : mime->urls()) {
        // URLs that are not local files are left out.
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

QString dragExtensionOf(const QString &path)
{
    // Text after the last dot of the name; empty when there is none.
    const QString name = QFileInfo(path).fileName();
    // Only the last dot counts: a.b.kvl gives kvl, and a file named just kvl gives an empty
    // extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}
} // namespace

SLDragView::SLDragView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("SLDragView"));
    setAcceptDrops(true);
}

bool SLDragView::acceptsFiles(const QStringList &paths)
{
    // The comparison is case-sensitive, so a .KVL file is refused.
    return !paths.isEmpty() && dragExtensionOf(paths.last()) == QLatin1StringView("kvl");
}

QString SLDragView::droppedLabelPath(const QStringList &paths)
{
    // The scan runs backwards, so the last kvl path wins, matching acceptsFiles, which tests the
    // last path.
    for (qsizetype i = paths.size() - 1; i >= 0; --i) {
        if (dragExtensionOf(paths[i]) == QLatin1StringView("kvl"))
            return paths[i];
    }
    return {};
}

void SLDragView::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsFiles(droppedPaths(event->mimeData()))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void SLDragView::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    const QString path = droppedLabelPath(paths);
    if (m_dragKvl && !path.isEmpty())
        m_dragKvl(path);
    // Once any local file is present the drop is accepted, even with no kvl path or no callback.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
