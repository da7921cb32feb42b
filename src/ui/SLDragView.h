#pragma once

#include "ui/SLBaseView.h"

#include <QStringList>
#include <functional>

// Drop area of the start page for label documents: a drag whose last file
// is a ".kvl" document is taken, and the last such file is handed on.
class SLDragView : public SLBaseView {
    Q_OBJECT
public:
    explicit SLDragView(QWidget *parent = nullptr);

    void setDragKvlCallBack(std::function<void(const QString &)> block) { m_dragKvl = std::move(block); }
    // Whether a drag of these files is offered a copy; the path a drop hands on.
    static bool acceptsFiles(const QStringList &paths);
    static QString droppedLabelPath(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::function<void(const QString &)> m_dragKvl;
};
