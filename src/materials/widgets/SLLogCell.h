#pragma once

#include "materials/LogoModel.h"
#include "materials/LogoSectionModel.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

// One clip-art tile: a picture in a white well with a favourite star under
// it. A cloud picture is asked for only while some of the tile is in view
// (when it is drawn, and on "SLDidScrollNotic"), once, and kept until the
// tile is given another record.
class WdLogoThumbnailView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 63;
    static constexpr int kHeight = 72;

    explicit WdLogoThumbnailView(QWidget *parent = nullptr);
    ~WdLogoThumbnailView() override;

    const std::shared_ptr<LogoModel> &thumbnail() const { return m_thumbnail; }
    void setThumbnail(const std::shared_ptr<LogoModel> &model);
    bool marked() const { return m_marked; }
    void setMarked(bool marked);
    // The picture square: 51 × 51, centred at the top.
    QRect imageRect() const;
    // The star's hit area, larger than the 12-point star.
    QRect starHitRect() const;
    bool hasPicture() const { return !m_picture.isNull(); }
    bool isClickSingle() const { return m_isClickSingle; }
    bool hasPendingClick() const;

    // Loads the picture when none is cached and some of the tile is in view.
    void didScrollNotic();
    void clickCollect();
    void onClick();
    void onDoubleClick();
    // Record flags changed elsewhere: drop the cached picture of a
    // built-in name and repaint.
    void recordChanged();

    static void drawRoundRectangleWithX(QPainter &painter, double x, double y, double width, double height,
                                        double radius, bool isBorder, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void loadIfVisible();

    std::shared_ptr<LogoModel> m_thumbnail;
    QImage m_picture;
    bool m_marked = false;
    bool m_pending = false;
    quint64 m_generation = 0;
    QTimer *m_singleClickTimer = nullptr;
    bool m_isClickSingle = false;
    quint64 m_clickGeneration = 0;
};

// The grid item of a category row: makes the tile and hands it its record.
class CollectionViewItem : public QObject {
    Q_OBJECT
public:
    explicit CollectionViewItem(QObject *parent = nullptr);
    // Makes the tile inside `parent`.
    WdLogoThumbnailView *loadView(QWidget *parent);
    WdLogoThumbnailView *view() const { return m_view; }
    const std::shared_ptr<LogoModel> &representedObject() const { return m_representedObject; }
    void setRepresentedObject(const std::shared_ptr<LogoModel> &model);

private:
    QPointer<WdLogoThumbnailView> m_view;
    std::shared_ptr<LogoModel> m_representedObject;
};

// One category of the clip-art row: a header that folds, and the section's
// pictures three to a line while expanded.
class SLLogSubCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 234;

    explicit SLLogSubCell(QWidget *parent = nullptr);

    const std::shared_ptr<LogoSectionModel> &model() const { return m_model; }
    void setModel(const std::shared_ptr<LogoSectionModel> &section);
    int mtag() const { return m_mtag; }
    void setMtag(int tag) { m_mtag = tag; }
    void setExpandCllBack(std::function<void(const std::shared_ptr<LogoSectionModel> &)> block)
    {
        m_expandCllBack = std::move(block);
    }
    void setUPCollection();
    void clickExpandBtn();

    QLabel *titleLabel() const { return m_title; }
    QPushButton *expandButton() const { return m_button; }
    const QList<CollectionViewItem *> &items() const { return m_items; }

    void editLogoContentNotic(const std::shared_ptr<LogoModel> &model);
    void logoCollectNotic(const std::shared_ptr<LogoModel> &model);

    // Height of the row of a section: 30 folded, else 42 plus 72 per line.
    static double rowHeight(const LogoSectionModel &section);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutHeader();

    std::shared_ptr<LogoSectionModel> m_model;
    int m_mtag = 0;
    std::function<void(const std::shared_ptr<LogoSectionModel> &)> m_expandCllBack;
    QLabel *m_title;
    QPushButton *m_button;
    QWidget *m_grid = nullptr;
    QList<CollectionViewItem *> m_items;
};

// The clip-art row: a "剪贴画" header that folds, over a scrolling list of
// category rows. It tells its host the height it wants through
// `expandCllBack`; the host sets it.
class SLLogCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 234;
    static constexpr int kTableTop = 33;

    explicit SLLogCell(QWidget *parent = nullptr);

    // The section list: the clip-art sections, made on first read and kept.
    const QList<std::shared_ptr<LogoSectionModel>> &contentDataArr();
    void setContentDataArr(const QList<std::shared_ptr<LogoSectionModel>> &list);
    void logoCollectNotic();

    bool isExpand() const { return m_isExpand; }
    void clickExpandBtn();
    void reloadHeight();
    double calculatAllHeight() const;
    // The same for a list and a screen's device pixel ratio.
    static double calculatAllHeight(const QList<std::shared_ptr<LogoSectionModel>> &sections, qreal dpr);
    void setExpandCllBack(std::function<void(bool isExpand, double height)> block)
    {
        m_expandCllBack = std::move(block);
    }

    // Rebuilds the category rows from the list.
    void reloadData();
    int numberOfRows() const;
    double heightOfRow(int row) const;
    SLLogSubCell *rowViewForRow(int row);
    QScrollArea *scrollView() const { return m_scroll; }
    QPushButton *expandButton() const { return m_button; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<std::shared_ptr<LogoSectionModel>> m_contentDataArr;
    bool m_listMade = false;
    bool m_isExpand = false;
    std::function<void(bool, double)> m_expandCllBack;
    QLabel *m_title;
    QPushButton *m_button;
    QScrollArea *m_scroll;
    QWidget *m_table;
    QHash<int, SLLogSubCell *> m_rows;
};
