#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;

// A frozen picture of one screen laid over that screen, on which the user
// drags the rectangle to keep. Return, a double-click in the rectangle or
// Insert take it; Save takes it to be saved first; Escape or Cancel give up.
class CaptureOverlay : public QWidget {
    Q_OBJECT
public:
    // `picture` maps onto `screenGeometry` through its device pixel ratio.
    CaptureOverlay(const QImage &picture, const QRect &screenGeometry, QWidget *parent = nullptr);

    // The dragged rectangle in this widget's coordinates; empty when none.
    QRect selection() const { return m_selection; }
    // Its pixels at the picture's full resolution; null when nothing is chosen.
    QImage selectedImage() const;
    // Drops the rectangle (another screen's overlay took over).
    void clearSelection();

    QPushButton *insertButton() const { return m_insert; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *hintLabel() const { return m_hint; }

signals:
    void finished(const QImage &image, bool needSave);
    void cancelled();
    // The user began a new rectangle here.
    void selectionStarted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSelection(const QRect &selection);
    void take(bool needSave);
    void placeBar();
    QRect pictureRect(const QRect &logical) const;
    // What painting the rectangle touches: the frame and the size tag above it.
    static QRect paintedArea(const QRect &selection);

    QImage m_picture;
    QImage m_veiled; // the picture darkened once, so a repaint only blits
    QRect m_selection;
    QPoint m_anchor;
    bool m_pressed = false;
    bool m_dragging = false;
    QWidget *m_bar = nullptr;
    QPushButton *m_insert = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_hint = nullptr;
};
