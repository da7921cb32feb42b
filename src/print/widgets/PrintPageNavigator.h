#pragma once

#include "ui/SLBaseView.h"

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

// The record navigator under the print preview: previous, an editable page
// number, "/ count", next. It only reports; the dialog decides the page.
class PrintPageNavigator : public SLBaseView {
    Q_OBJECT
public:
    explicit PrintPageNavigator(QWidget *parent = nullptr);

    void reloadViewWithCurrentIndex(quint64 currentIndex, quint64 maxPageIndex);
    void setNextCallBack(std::function<void()> block) { m_next = std::move(block); }
    void setPreCallBack(std::function<void()> block) { m_pre = std::move(block); }
    // Gets a typed page number, held within 1 … the count.
    void setPageIndexChangeCallBack(std::function<void(quint64)> block) { m_changed = std::move(block); }
    // Commits a number being typed.
    void doneAction();

    quint64 currentIndex() const { return m_current; }
    quint64 maxPageIndex() const { return m_max; }
    QLineEdit *pageField() const { return m_field; }
    QToolButton *preButton() const { return m_preBtn; }
    QToolButton *nextButton() const { return m_nextBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    quint64 m_current = 1;
    quint64 m_max = 1;
    QToolButton *m_preBtn = nullptr;
    QToolButton *m_nextBtn = nullptr;
    QLineEdit *m_field = nullptr;
    QLabel *m_countLabel = nullptr;
    std::function<void()> m_next;
    std::function<void()> m_pre;
    std::function<void(quint64)> m_changed;
};
