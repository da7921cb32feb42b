#pragma once

#include <QLabel>
#include <QPointer>
#include <QStringList>

// The picture well of the feedback form: takes image files dropped on it or
// chosen in an open panel; files of 3,000,000 bytes or more are refused.
class DragDropImageView : public QLabel {
    Q_OBJECT
public:
    static constexpr qint64 kSizeLimit = 3000000;

    explicit DragDropImageView(QWidget *parent = nullptr);

    // Paths that are over the size limit.
    static QStringList oversized(const QStringList &paths);
    // The open panel for one png/jpg/jpeg file; the choice is handed on 1 s later.
    void chooseFile();

signals:
    // Files handed on (the delegate's file list).
    void dragDropViewFileList(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
