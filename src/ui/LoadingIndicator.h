#pragma once

#include <QPointer>
#include <QWidget>

class QTimer;

// The single spinning progress indicator shown while the program works.
class LoadingIndicator : public QWidget {
    Q_OBJECT
public:
    explicit LoadingIndicator(QWidget *parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;
    QSize sizeHint() const override { return QSize(32, 32); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer;
    int m_step = 0;
};

// Showing and dismissing the indicator. Both run on the main thread in the
// order they were asked for, so a dismiss right after a show hides it.
namespace Window {
void showLoadingWithWindow(QWidget *window);
// In the main window.
void showLoading();
void disMissLoading();
// The indicator now shown, or null.
LoadingIndicator *currentLoading();
} // namespace Window
