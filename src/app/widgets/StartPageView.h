#pragma once

#include <QWidget>
#include <functional>

class SLDragView;
class QPushButton;

// The start tab until the new-label start page is installed: New, Open and
// a drop area for label documents.
class StartPageView : public QWidget {
    Q_OBJECT
public:
    explicit StartPageView(QWidget *parent = nullptr);

    void setNewCallBack(std::function<void()> b) { m_new = std::move(b); }
    void setOpenCallBack(std::function<void()> b) { m_open = std::move(b); }
    void setDropCallBack(std::function<void(const QString &)> b);
    SLDragView *dragView() const { return m_drag; }

private:
    std::function<void()> m_new;
    std::function<void()> m_open;
    SLDragView *m_drag;
};
