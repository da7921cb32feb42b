#pragma once

#include "new_label/CreateLabelArgs.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class ContinuousPaperVC;
class LabelSizeVC;
class PreNextBtn;
class SystemLabelVC;
class TagModeVC;
class QPropertyAnimation;

// The sheet-layout page of mode 2 as the wizard sees it. The page itself
// stands on a higher floor (the sheet-layout widgets) and is made through the
// maker installed at start-up; without one the wizard shows a note in its
// place that never lets it go on.
class NewsGuideSheetPage : public QWidget {
    Q_OBJECT
public:
    using Maker = std::function<NewsGuideSheetPage *(QWidget *parent)>;
    static void setMaker(Maker maker);
    // The installed page, or the note.
    static NewsGuideSheetPage *make(QWidget *parent);

    explicit NewsGuideSheetPage(QWidget *parent = nullptr);
    virtual bool canNext() const { return false; }
    virtual void setType(qint64 shape) { m_shape = shape; }
    qint64 type() const { return m_shape; }
    virtual void resetAllUI() {}
    // Loads the values each time the page is shown.
    virtual void viewDidAppear() {}
    virtual void nextStepWithBlock(const CreateLabelCallBack &) {}
    // Told whenever the page's validity may have changed.
    void setReloadStatusCallBack(std::function<void()> block) { m_reloadStatusCallBack = std::move(block); }

protected:
    // Tells the host (the reload-status block).
    void tellHost() const
    {
        if (m_reloadStatusCallBack)
            m_reloadStatusCallBack();
    }

private:
    qint64 m_shape = 0;
    std::function<void()> m_reloadStatusCallBack;
};

// The new-label wizard: step 1 chooses the paper mode and shape, step 2 is
// the size page of that mode; Next on step 2 hands the create block to the
// page, which calls it, and the wizard closes. Pages slide in and out; the
// window grows for the sheet-layout and preset pages.
class NewsGuideVC : public QDialog {
    Q_OBJECT
public:
    explicit NewsGuideVC(QWidget *parent = nullptr);

    // Width of the wizard on step 1 and the size pages for the interface
    // language, the unit and the printer: the language's width, or more
    // where its texts need it.
    static double viewWidth();
    static constexpr int kSlideMs = 350;

    void setCreateLabelCallBack(CreateLabelCallBack b) { m_createLabelCallBack = std::move(b); }
    const CreateLabelCallBack &createLabelCallBack() const { return m_createLabelCallBack; }
    qint64 labelModeType() const { return m_labelModeType; }
    void setLabelModeType(qint64 v) { m_labelModeType = v; }
    int currentIndex() const { return m_currentIndex; }

    TagModeVC *tagModeVC() const { return m_tagModeVC; }
    LabelSizeVC *labelSizeVC() const { return m_labelSizeVC; }
    ContinuousPaperVC *continuousPaperVC() const { return m_continuousPaperVC; }
    NewsGuideSheetPage *multiLineColumnVC() const { return m_sheetPage; }
    SystemLabelVC *systemLabelVC() const { return m_systemLabelVC; }
    PreNextBtn *preBtn() const { return m_preBtn; }
    PreNextBtn *nextBtn() const { return m_nextBtn; }
    PreNextBtn *closeBtn() const { return m_closeBtn; }

    void nextAction();
    void preAction();
    void clickCloseBtn();
    void reloadBottomBtn();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *pageOfMode(qint64 mode) const;
    void slideIn(QWidget *page, const QSize &windowSize);
    void showPreVC();
    void moveAnimationWithView(QWidget *view, const QRect &to);
    void layoutButtons();

    CreateLabelCallBack m_createLabelCallBack;
    qint64 m_labelModeType = 0;
    int m_currentIndex = 0;
    double m_viewW = 0;
    TagModeVC *m_tagModeVC;
    LabelSizeVC *m_labelSizeVC;
    ContinuousPaperVC *m_continuousPaperVC;
    NewsGuideSheetPage *m_sheetPage;
    SystemLabelVC *m_systemLabelVC;
    PreNextBtn *m_closeBtn;
    PreNextBtn *m_preBtn;
    PreNextBtn *m_nextBtn;
    int m_buttonWidth = 0;
};
