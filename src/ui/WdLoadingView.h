#pragma once

#include "ui/SLBaseView.h"

#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class TBMainView;

// A loading overlay with a playing animation and a text. The cropping mode
// dims a window's content under a white panel while pages are cut; the video
// mode shows a small panel over the video player while a video loads.
class WdLoadingView : public SLBaseView {
    Q_OBJECT
public:
    explicit WdLoadingView(QWidget *parent = nullptr);

    // Cropping overlay over the host (a new overlay each time); it deletes
    // itself when dismissed.
    void showinView(QWidget *host);
    // Video-loading panel over the host, at most one overlay per host; the
    // panel is built on the first showing and reused.
    void showinVideoView(QWidget *host);
    void dismiss();
    // Work that can be stopped: a Cancel button under the text (taking the
    // keyboard focus) and Escape in the host's window call `cancel`, once.
    // The caller dismisses the panel when the work has ended.
    void setCancelAction(std::function<void()> cancel);
    QPushButton *cancelButton() const { return m_cancel; }

    bool isFullScreen() const { return m_isFullScreen; }
    void setIsFullScreen(bool v) { m_isFullScreen = v; }

    SLBaseView *panel() const { return m_panel; }
    TBMainView *animationView() const { return m_animation; }
    QLabel *textLabel() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach(QWidget *host);
    void centrePanel();
    void cancel();
    QLabel *makeText(const QString &key, int y, const QColor &color);

    QPointer<QWidget> m_host;
    SLBaseView *m_dim = nullptr;
    SLBaseView *m_panel = nullptr;
    TBMainView *m_animation = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_cancel = nullptr;
    std::function<void()> m_cancelAction;
    bool m_isFullScreen = false;
    bool m_deleteOnDismiss = false;
};
