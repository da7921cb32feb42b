#pragma once

#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>

class ImageButton;
class QLabel;
class QPushButton;
class SLImageView;

// One dot of the card's page row.
class SLGuideDot : public QWidget {
    Q_OBJECT
public:
    explicit SLGuideDot(QWidget *parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// The card of the guide's tips popover: title, wrapped text, close button,
// previous and next arrows and a row of page dots. It knows only how many
// steps its guide has and which one is shown; the guide decides what an
// index means and shows it.
class SLGuideVC : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 270;
    static constexpr double kTextWidth = 247.5;
    static inline const QColor kDotColor{0xD5, 0xD8, 0xDE};
    static inline const QColor kCurrentDotColor{0x04, 0x86, 0xFE};

    explicit SLGuideVC(QWidget *parent = nullptr);

    // 0: the start page's guide (5 steps); any other value: the editor's (6).
    int tipsType() const { return m_tipsType; }
    // Builds a fresh row of dots for the kind and shows index 0.
    void setTipsType(int type);
    int stepCount() const { return m_tipsType == 0 ? 5 : 6; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    // Shown as given: the caller translates.
    void setTitle(const QString &title, const QString &content);
    void setUpPageControllWithCount(int count);

    void setSelectIndexCallBack(std::function<void(int)> b) { m_selectIndexCallBack = std::move(b); }
    void setCloseCallBack(std::function<void(QObject *sender)> b) { m_closeCallBack = std::move(b); }

    void clickNext();
    void clickPre();
    void clickClose();

    const QList<SLGuideDot *> &pageControls() const { return m_pageControls; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    ImageButton *closeBtn() const { return m_closeBtn; }
    SLImageView *leftArrowImageV() const { return m_leftArrow; }
    SLImageView *rightArrowImageV() const { return m_rightArrow; }
    QPushButton *preButton() const { return m_preButton; }
    QPushButton *nextButton() const { return m_nextButton; }
    // Ends the guide on its last step, in place of the next arrow.
    QPushButton *doneButton() const { return m_doneButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutCard();

    int m_tipsType = 0;
    int m_currentIndex = 0;
    std::function<void(int)> m_selectIndexCallBack;
    std::function<void(QObject *)> m_closeCallBack;
    QList<SLGuideDot *> m_pageControls;
    QWidget *m_dotHolder = nullptr;
    QLabel *m_titleLabel;
    QLabel *m_contentLabel;
    ImageButton *m_closeBtn;
    SLImageView *m_leftArrow;
    SLImageView *m_rightArrow;
    QPushButton *m_preButton;
    QPushButton *m_nextButton;
    QPushButton *m_doneButton;
};
