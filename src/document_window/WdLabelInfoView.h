#pragma once

#include "new_label/widgets/WdChangeLabelPanel.h"
#include "ui/WdHorverView.h"

#include <QPointer>
#include <QPushButton>
#include <QRectF>

class QAbstractButton;
class QLabel;
class SLBaseView;
class WdImageView;

// The bottom bar's label information: a white thumbnail in the label's
// proportions, its name, and its type and size in the interface unit. A
// click opens the size panel in a drop-down above the bar (a sheet layout
// opens the sheet-layout window instead).
class WdLabelInfoView : public WdHorverView {
    Q_OBJECT
public:
    static constexpr const char *kSheetWindowName = "MultiLineColumnWindowSB";
    static constexpr const char *kSheetWindowID = "MultiLineColumnWindowID";

    explicit WdLabelInfoView(QWidget *parent = nullptr);
    ~WdLabelInfoView() override;

    // The two lines and the thumbnail from the edited label.
    void reloadLabelInfo();
    // Places the parts again; an open drop-down closes (the window was resized).
    void layoutSubView();
    // Opens or closes the drop-down, or opens the sheet-layout window.
    void clickDeviceBtn();
    // The backdrop was clicked.
    void clickDismiss();
    // The label's size changed: a fresh size panel.
    void changeTagWidthHeight();
    void showMultiLineColumnWindow();

    bool isShowSelectView() const { return m_isShowSelectView; }
    QString nameText() const;
    QString modeText() const;
    QString arrowImageName() const;
    QRectF thumbnailFrame() const;
    // Height of the drop-down for the edited label's paper.
    double dropDownHeight() const;
    // The drop-down's frames in its host: above the bar when open, on it when closed.
    QRectF openFrame() const;
    QRectF closedFrame() const;

    QWidget *labelView() const { return m_labelView; }
    QAbstractButton *infoButton() const { return m_hit; }
    SLBaseView *contentView() const { return m_contentView; }
    QPushButton *bgBtn() const { return m_bgBtn; }
    WdChangeLabelPanel *changeLabelPanel() const { return m_changeLabelPanel; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The thumbnail, the two lines, the arrow and the button.
    void placeParts();
    QWidget *host() const;
    QRectF barFrameInHost() const;
    // The drop-down container in the host, made when first needed.
    bool ensureContentView();
    void setUpContentView();
    void rebuildPanel();
    void ensureBackdrop();
    void close(bool animated);
    void refreshButton();

    QWidget *m_labelView;
    QLabel *m_labelNameLabel;
    QLabel *m_modeLabel;
    WdImageView *m_upArrowImgV;
    QAbstractButton *m_hit;
    QPointer<SLBaseView> m_contentView;
    QPointer<WdChangeLabelPanel> m_changeLabelPanel;
    QPointer<QPushButton> m_bgBtn;
    QString m_fullName;
    bool m_isShowSelectView = false;
    bool m_panelStale = false;
};
