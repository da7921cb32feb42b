#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class SizeModel;
class SLDownMenuView;
class WdHorverView;
class WdLabel;
class WdMoreMenuView;

// The first row of the image panel: Browse and screen capture bring a new
// picture (the page does the work behind the blocks), the arrow beside
// capture chooses whether this window hides during the capture, and the
// effect list shows and sets the selected picture's effect.
class ImageBrowseCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBrowseTag = 167;
    static constexpr int kCaptureTag = 168;

    explicit ImageBrowseCell(QWidget *parent = nullptr);
    ~ImageBrowseCell() override;

    void setBrowseCallBack(std::function<void()> block) { m_browseCallBack = std::move(block); }
    void setCaptureCallBack(std::function<void(bool)> block) { m_captureCallBack = std::move(block); }
    void setImageEffectCallBack(std::function<void(int)> block) { m_imageEffectCallBack = std::move(block); }

    // Shows the effect of the last selected picture; other kinds leave the list as it is.
    void setupObjPropertyWithEditLabel(WdLabel *label);
    void browseAction();
    void captureAction();

    bool isHideWindowCapture() const { return m_isHideWindowCapture; }
    QPushButton *browseButton() const { return m_browseButton; }
    QPushButton *captureBtn() const { return m_captureBtn; }
    WdMoreMenuView *moreMenuView() const { return m_moreMenuView; }
    SLDownMenuView *imageEffectMenuView() const { return m_imageEffectMenuView; }
    QLabel *effectCaption() const { return m_effectCaption; }

private:
    void captureOptionChosen(const std::shared_ptr<SizeModel> &entry);
    void setCaptureTitle(const QString &title);

    bool m_isHideWindowCapture = false;
    std::function<void()> m_browseCallBack;
    std::function<void(bool)> m_captureCallBack;
    std::function<void(int)> m_imageEffectCallBack;
    QPushButton *m_browseButton = nullptr;
    QPushButton *m_captureBtn = nullptr;
    WdHorverView *m_optionBox = nullptr;
    WdMoreMenuView *m_moreMenuView = nullptr;
    QLabel *m_effectCaption = nullptr;
    SLDownMenuView *m_imageEffectMenuView = nullptr;
};
