#pragma once

#include "ui/SLBaseView.h"

#include <functional>

class PreNextBtn;
class QLabel;
class QPlainTextEdit;

// Width of the two buttons of a confirmation or input panel: the wider
// title plus 16, at least 72 in the languages with long words, else 52.5.
double contactsDialogButtonWidth(const QStringList &titles);

// The page that asks before a list is deleted, the list's name between the
// fixed pieces of its two lines. It never closes itself: its owner answers
// the blocks by switching pages.
class DeleGroupTipsVC : public SLBaseView {
    Q_OBJECT
public:
    explicit DeleGroupTipsVC(QWidget *parent = nullptr);

    QString deleTitle() const { return m_deleTitle; }
    void setDeleTitle(const QString &name);
    void setMakeSureDelGroupCallBack(std::function<void()> block) { m_makeSureDelGroupCallBack = std::move(block); }
    void setCancleGroupCallBack(std::function<void()> block) { m_cancleGroupCallBack = std::move(block); }
    void clickDoneBtn();
    void clickCloseBtn();

    QLabel *firstLine() const { return m_firstLine; }
    QLabel *secondLine() const { return m_secondLine; }
    PreNextBtn *doneBtn() const { return m_doneBtn; }
    PreNextBtn *closeBtn() const { return m_closeBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLines();

    QString m_deleTitle;
    std::function<void()> m_makeSureDelGroupCallBack;
    std::function<void()> m_cancleGroupCallBack;
    QLabel *m_firstLine;
    QLabel *m_secondLine;
    PreNextBtn *m_doneBtn;
    PreNextBtn *m_closeBtn;
};

// The bottom panel that takes the text of a new contact. The add button
// works only while there is text; the text goes on exactly as typed.
class AddContactsToolView : public SLBaseView {
    Q_OBJECT
public:
    explicit AddContactsToolView(QWidget *parent = nullptr);

    void setAddCallBack(std::function<void(const QString &)> block) { m_addCallBack = std::move(block); }
    void setCancleCallBack(std::function<void()> block) { m_cancleCallBack = std::move(block); }
    void clickAddListBtn();
    void clickCancleBtn();

    QPlainTextEdit *textView() const { return m_textView; }
    PreNextBtn *doneBtn() const { return m_doneBtn; }
    PreNextBtn *cancelBtn() const { return m_cancelBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void textDidChange();

    std::function<void(const QString &)> m_addCallBack;
    std::function<void()> m_cancleCallBack;
    QPlainTextEdit *m_textView;
    PreNextBtn *m_doneBtn;
    PreNextBtn *m_cancelBtn;
};

// The bottom panel that asks before the ticked contacts are deleted.
class DelContactsToolView : public SLBaseView {
    Q_OBJECT
public:
    explicit DelContactsToolView(QWidget *parent = nullptr);

    void setDelContactCallBack(std::function<void()> block) { m_delContactCallBack = std::move(block); }
    void setCancleCallBack(std::function<void()> block) { m_cancleCallBack = std::move(block); }
    void clickDelListBtn();
    void clickCancleBtn();

    PreNextBtn *doneBtn() const { return m_doneBtn; }
    PreNextBtn *cancelBtn() const { return m_cancelBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<void()> m_delContactCallBack;
    std::function<void()> m_cancleCallBack;
    QLabel *m_firstLine;
    QLabel *m_secondLine;
    PreNextBtn *m_doneBtn;
    PreNextBtn *m_cancelBtn;
};
