#pragma once

#include <QList>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>

class LabelSizeList;
class LabelSizePictureView;
class SLImageView;
class TemplateRecord;

// One 133.5-point cell of the template gallery: a blank label of a size
// (its colour and shape, or its picture) or a cloud template's thumbnail,
// with a badge saying whether the label can be edited.
class TemplateCollectionItem : public QWidget {
    Q_OBJECT
public:
    explicit TemplateCollectionItem(QWidget *parent = nullptr);

    bool isLabelVer() const { return m_isLabelVer; }
    // Set before setModel(), which reads it.
    void setIsLabelVer(bool v) { m_isLabelVer = v; }
    void setModel(std::shared_ptr<LabelSizeList> size);
    void setRecord(std::shared_ptr<TemplateRecord> record);
    const std::shared_ptr<LabelSizeList> &model() const { return m_model; }
    const std::shared_ptr<TemplateRecord> &record() const { return m_record; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    LabelSizePictureView *labelView() const { return m_labelView; }
    QWidget *mainImageV() const;
    SLImageView *statusImageV() const { return m_status; }
    QString badgeName() const;
    // The thumbnail shown now (null until it arrives).
    QImage thumbnail() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_isLabelVer = true;
    bool m_selected = false;
    std::shared_ptr<LabelSizeList> m_model;
    std::shared_ptr<TemplateRecord> m_record;
    LabelSizePictureView *m_labelView;
    class ThumbnailView *m_mainImage;
    SLImageView *m_status;
};

// The gallery: cells in rows, 12 points apart and 13.5 between rows,
// reused across reloads.
class TemplateGalleryView : public QScrollArea {
    Q_OBJECT
public:
    explicit TemplateGalleryView(QWidget *parent = nullptr);
    // Shows `count` cells; `fill` sets up cell i.
    void reload(int count, const std::function<void(int, TemplateCollectionItem *)> &fill);
    int count() const { return m_count; }
    TemplateCollectionItem *cellAt(int i) const;
    void setClickCallBack(std::function<void(int)> b) { m_click = std::move(b); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCells();
    QWidget *m_content;
    QList<TemplateCollectionItem *> m_cells;
    int m_count = 0;
    std::function<void(int)> m_click;
};
