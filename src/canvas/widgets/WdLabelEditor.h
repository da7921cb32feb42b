#pragma once

#include "ui/SLBaseView.h"

#include <QPointer>
#include <QRectF>
#include <functional>

class BGScrollview;
class KVDashLabelView;
class QLabel;
class WdLabel;
class WdLabelDrawView;
class WdLabelView;
class WdSelectLayerView;

// The canvas of one document page: a dark scroll area whose document view
// holds the paper (WdLabelView), the auto-length band, the paper-out flag
// and the drawing overlay, with a ruler bar along the top and the left
// edge. It owns its label's zoom, lays everything out around the label
// (one queued pass per change of size, zoom, label or window), computes the
// fit zoom, turns keys into element commands, zooms on Ctrl+wheel, runs the
// marquee and takes dropped label files and pictures.
class WdLabelEditor : public SLBaseView {
    Q_OBJECT
    Q_PROPERTY(double scaleTimes READ scaleTimes WRITE setScaleTimes)
    Q_PROPERTY(double autoWHScaleTimes READ autoWHScaleTimes WRITE setAutoWHScaleTimes)
    Q_PROPERTY(int editMode READ editMode WRITE setEditMode)
    Q_PROPERTY(bool isMultiple READ isMultiple WRITE setIsMultiple)
    Q_PROPERTY(bool ismmUnit READ ismmUnit WRITE setIsmmUnit)
    // Height of the document view in millimetres at the zoom.
    Q_PROPERTY(double labelDocumentViewHeight READ getLabelDocumentViewHeight)
public:
    explicit WdLabelEditor(QWidget *parent = nullptr);
    ~WdLabelEditor() override;

    WdLabel *label() const;
    // Registers as the label's editor and binds the views to it.
    void setLabel(WdLabel *label);
    void reload();

    double scaleTimes() const { return m_scaleTimes; }
    // Stored as given (limits belong to the callers); rulers, layout and
    // overlay follow.
    void setScaleTimes(double scaleTimes);
    double autoWHScaleTimes() const { return m_autoWHScaleTimes; }
    void setAutoWHScaleTimes(double v) { m_autoWHScaleTimes = v; }
    int editMode() const { return m_editMode; }
    void setEditMode(int mode) { m_editMode = mode; }
    bool isMultiple() const { return m_isMultiple; }
    void setIsMultiple(bool v) { m_isMultiple = v; }
    bool ismmUnit() const { return m_ismmUnit; }
    void setIsmmUnit(bool v);
    void setIsinExpandAnimate(bool v) { m_isinExpandAnimate = v; }
    void setDidEditedNoneBlock(std::function<void()> block) { m_didEditedNoneBlock = std::move(block); }

    Q_INVOKABLE void openMultiple();
    // Leaves multi-select mode and deselects everything.
    Q_INVOKABLE void closeMultiple();

    // Fit zoom: 108 points of room, 0.1 … 5.0; kept unchanged while the
    // canvas is smaller than the room.
    void setUpAutoWHScaleTimes();
    // Applies the fit zoom (live canvas only); the block hears it.
    void autoWHHandler(std::function<void(double)> block = {});
    // Centres the label vertically in the scroll area.
    void autoFixContent();
    // Lays everything out now (live canvas only). The first pass on a shown,
    // sized canvas after a label is bound scrolls the label to the middle.
    void reloadContentView();
    // One layout pass at the next turn of the event loop, however often asked.
    void scheduleReloadContentView();
    // Sizes the document view around the elements' box (mm) at the offsets (points).
    void resetLabelDocumentBy(const QRectF &rect, double offsetX, double offsetY);
    double getLabelDocumentViewHeight() const;
    void displayIndicatorView(bool visible);
    void initializeViews();

    // ---- views ----
    BGScrollview *contentcrollView() const { return m_scroll; }
    SLBaseView *labelDocumentView() const { return m_doc; }
    WdLabelView *labelView() const { return m_labelView; }
    WdLabelDrawView *labelDrawView() const { return m_drawView; }
    KVDashLabelView *dashLabelView() const { return m_dashView; }
    QWidget *topView() const { return m_topView; }
    QWidget *leftView() const { return m_leftView; }
    QWidget *topIndicatorView() const { return m_topIndicator; }
    QWidget *leftIndicatorView() const { return m_leftIndicator; }
    QWidget *paperFlagImageView() const { return m_flagImage; }
    QLabel *paperFlagLabel() const { return m_flagLabel; }
    WdSelectLayerView *selectLayerView();

    // The rulers (direction 0 top, 1 left); each gets the properties
    // "direction", "scale" and "ismmUnit". Unset: empty bars.
    using IndicatorFactory = std::function<QWidget *(int direction, QWidget *parent)>;
    static void setIndicatorFactory(IndicatorFactory factory);

    // Ruler bar thickness (points).
    static constexpr int kBar = 18;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isLive() const;
    QSizeF visibleArea() const;
    bool handleKey(QObject *receiver, QKeyEvent *event);
    void startMarquee(QMouseEvent *press, QWidget *grabber);
    void resetFirstReponse();
    void syncRulers();

    QPointer<QObject> m_label;
    double m_scaleTimes = 1.0;
    double m_autoWHScaleTimes = 1.0;
    int m_editMode = 0;
    bool m_isMultiple = false;
    bool m_ismmUnit = true;
    bool m_isinExpandAnimate = false;
    void centreLabelOnceLaidOut();

    bool m_layoutQueued = false;
    bool m_centreOnLayout = false; // a label just bound waits for a laid-out canvas
    double m_paperFlagWH = 20;
    double m_paperFlagTopMargin = 14;
    double m_paperFlagLabelW = 0;
    QRectF m_labelFrame;
    std::function<void()> m_didEditedNoneBlock;

    BGScrollview *m_scroll;
    SLBaseView *m_doc;
    QWidget *m_flagImage;
    QLabel *m_flagLabel;
    KVDashLabelView *m_dashView;
    WdLabelView *m_labelView;
    WdLabelDrawView *m_drawView;
    SLBaseView *m_topView;
    SLBaseView *m_leftView;
    QWidget *m_topIndicator;
    QWidget *m_leftIndicator;
    WdSelectLayerView *m_selectLayer = nullptr;
};
