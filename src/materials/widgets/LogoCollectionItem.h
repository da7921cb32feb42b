#pragma once

#include "materials/LogoModel.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

class QPainter;
class QTimer;

// One cell of the picture and border grids: a thumbnail with a favourite
// star under it and the selection frame. `logoType` says which library the
// grid belongs to: 0 pictures of the image panel, 1 icons of the picture
// picker, 2 borders. The grid owns the cell, paints it and hands it the
// clicks that land on it.
class LogoCollectionItem : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 51;
    static constexpr int kHeight = 72;
    static constexpr int kThumb = 51;

    explicit LogoCollectionItem(QObject *parent = nullptr);

    qint64 logoType() const { return m_logoType; }
    void setLogoType(qint64 type) { m_logoType = type; }
    const std::shared_ptr<LogoModel> &model() const { return m_model; }
    // Rebinds thumbnail, star and frame; `dpr` is the screen's pixel ratio.
    void setModel(const std::shared_ptr<LogoModel> &model, qreal dpr = 1.0);
    void setReloadCllBack(std::function<void(const std::shared_ptr<LogoModel> &)> block)
    {
        m_reloadCllBack = std::move(block);
    }

    // Pictures of the image panel: one click selects after 0.2 s, two
    // clicks insert. Other kinds leave clicks to their grid.
    void mouseDown(int clickCount);
    void clickCollectBtn();

    bool isClickSingle() const { return m_isClickSingle; }
    bool hasPendingClick() const;
    const QImage &thumbnail() const { return m_thumbnail; }
    bool isFavouriteShown() const;

    // The star button's place inside a cell at (0, 0).
    static QRect starButtonRect();
    void paint(QPainter &painter, const QRect &cell) const;

    // Scales a picture to cover a square of `side` pixels, keeping its
    // aspect (the thumbnail view then shows it whole inside the square).
    static QImage coverScaled(const QImage &image, int side);
    // The picture a name stands for, drawn at `side` pixels: built-in art,
    // a local picture from its remembered file, or a web picture already in
    // memory.
    static QImage localPicture(const QString &name, int side);
    // A local picture's remembered file while it still reads, else empty.
    static QString rememberedPicturePath(const QString &name);

signals:
    void changed();

private:
    void onClick();
    void onDoubleClick();
    void setThumbnail(const QImage &image);

    qint64 m_logoType = 0;
    std::shared_ptr<LogoModel> m_model;
    std::function<void(const std::shared_ptr<LogoModel> &)> m_reloadCllBack;
    QImage m_thumbnail;
    QString m_boundName;
    qreal m_dpr = 1.0;
    QTimer *m_doubleClickTimer = nullptr;
    bool m_isClickSingle = false;
    quint64 m_clickGeneration = 0;
};
