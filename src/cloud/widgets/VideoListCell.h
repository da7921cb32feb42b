#pragma once

#include "cloud/VidoList.h"

#include <QImage>
#include <QWidget>
#include <memory>

class QLabel;

// One row of the tutorial-video list: cover, title, and on hover or when
// chosen a blue frame, a dimming mask and the play-state picture.
class VideoListCell : public QWidget {
    Q_OBJECT
public:
    explicit VideoListCell(QWidget *parent = nullptr);

    void setList(std::shared_ptr<VidoList> list);
    const std::shared_ptr<VidoList> &list() const { return m_list; }
    // Shows the record's selection.
    void reloadSelected();

    QSize sizeHint() const override { return {234, 168}; }
    // The play-state picture's name for a play state.
    static QString playStateImageName(qint64 playStatusType);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpView();
    void showHighlight(bool on);

    std::shared_ptr<VidoList> m_list;
    QLabel *m_title;
    QWidget *m_cover;
    QWidget *m_mask;
    QLabel *m_playState;
    QImage m_coverImage;
    bool m_highlight = false;
};

// Shown where a group has no videos: a picture above "暂无数据".
class TemplateNoVideoDataView : public QWidget {
    Q_OBJECT
public:
    explicit TemplateNoVideoDataView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
