#pragma once

#include "ui/SLBaseView.h"

#include <QAbstractButton>
#include <QList>
#include <functional>

// One direction segment: its picture centred, the whole segment clickable.
class KVDirectionImageView : public QAbstractButton {
    Q_OBJECT
public:
    explicit KVDirectionImageView(QWidget *parent = nullptr);
    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_imageName;
};

// A fixed row of four picture segments for the content direction; segment i
// stands for i × 90 degrees. Direction 0 is selected at creation.
class KVDirectionSegmentView : public SLBaseView {
    Q_OBJECT
public:
    explicit KVDirectionSegmentView(QWidget *parent = nullptr);

    // Selection from code: only the pictures change, no block runs.
    void selectedIndex(int index);
    // Called with the clicked segment's tag (0–3) before its pictures change.
    void setSelectCallBack(std::function<void(int)> block) { m_selectCallBack = std::move(block); }
    const QList<KVDirectionImageView *> &imageVArr() const { return m_imageVArr; }

    QSize sizeHint() const override { return QSize(4 * 54 - 1, 24); }

private:
    void clickBtn(int tag);
    void reloadImageVWith(int index);

    QList<KVDirectionImageView *> m_imageVArr;
    std::function<void(int)> m_selectCallBack;
};
