#pragma once

#include "new_label/CreateLabelArgs.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>

class LabelSizeList;
class PreNextBtn;
class SLBaseView;
class SystemLabelView;
class TemplateRecord;

// The preset size page: holds the (size, template) pair the picker
// reports, tells its host when Next may go on, warns when a configured
// cloud service cannot be reached, and on Next turns the pair into the
// create-label call with a paper description filled from the size.
class SystemLabelVC : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNetworkCheckDelayMs = 2000;
    explicit SystemLabelVC(QWidget *parent = nullptr);

    const std::shared_ptr<LabelSizeList> &labelSizeList() const { return m_labelSizeList; }
    const std::shared_ptr<TemplateRecord> &templateRecord() const { return m_templateRecord; }
    bool ismmUnit() const { return m_ismmUnit; }
    void setReloadCallBack(std::function<void()> b) { m_reloadCallBack = std::move(b); }
    void setCreateLabelCallBack(CreateLabelCallBack b) { m_createLabelCallBack = std::move(b); }
    bool canNext() const { return m_labelSizeList && m_templateRecord; }
    // The page keeps its choice when the user goes back.
    void resetAllUI() {}
    void nextStepWithBlock(const CreateLabelCallBack &block);
    // Starts the network check that runs 2 s after the page is shown.
    void viewDidAppear();
    SystemLabelView *view() const { return m_view; }

private:
    void networkCheck();

    std::shared_ptr<LabelSizeList> m_labelSizeList;
    std::shared_ptr<TemplateRecord> m_templateRecord;
    bool m_ismmUnit = true;
    std::function<void()> m_reloadCallBack;
    CreateLabelCallBack m_createLabelCallBack;
    SLBaseView *m_systemLabelView;
    SystemLabelView *m_view;
};

// The modal window of the preset picker: the page with Close and Next.
class SystemLabelWindowVC : public QDialog {
    Q_OBJECT
public:
    explicit SystemLabelWindowVC(QWidget *parent = nullptr);
    void setCreateLabelCallBack(CreateLabelCallBack b) { m_createLabelCallBack = std::move(b); }
    SystemLabelVC *systemLabelVC() const { return m_systemLabelVC; }
    PreNextBtn *nextBtn() const { return m_nextBtn; }
    PreNextBtn *closeBtn() const { return m_closeBtn; }
    void reloadBottomBtn();
    void nextAction();
    void clickCloseBtn();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    CreateLabelCallBack m_createLabelCallBack;
    SystemLabelVC *m_systemLabelVC;
    PreNextBtn *m_nextBtn;
    PreNextBtn *m_closeBtn;
    bool m_shown = false;
};

// Registers the wizard ("NewsGuide") and the preset picker
// ("SystemLabelWindowSB") under the names their openers use; both hand
// their label to `createInTab` (the tab controller's).
namespace NewLabelWindows {
void registerWindows(const CreateLabelCallBack &createInTab);
} // namespace NewLabelWindows
