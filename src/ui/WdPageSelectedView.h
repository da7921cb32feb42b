#pragma once

#include "ui/SLBaseView.h"

#include <functional>

class ImageButton;
class SLTextField;
class TouchTextFiled;

// The page (record) navigator: previous arrow, "n/m" on a dark plate, next
// arrow; a double click on the text opens a field for a page number. It keeps
// no label: the owner shows pages with reloadViewWithCurrentIndex and gets
// the three callbacks.
class WdPageSelectedView : public SLBaseView {
    Q_OBJECT
public:
    explicit WdPageSelectedView(QWidget *parent = nullptr);

    void reloadViewWithCurrentIndex(quint64 current, quint64 maxPage);
    void preAction();
    void nexteAction();
    // Opens the page-number field.
    void pageCountAction();
    // Closes the field and applies the typed number.
    void doneAction();
    // The field's editing ended (Return or focus leaving).
    void controlTextDidEndEditing();

    quint64 currentPageIndex() const { return m_current; }
    quint64 maxPageIndex() const { return m_max; }
    bool isTyping() const;

    void setPreCallBack(std::function<void()> b) { m_pre = std::move(b); }
    void setNextCallBack(std::function<void()> b) { m_next = std::move(b); }
    void setPageIndexChangeCallBack(std::function<void(int)> b) { m_pageChange = std::move(b); }

    ImageButton *preImageV() const { return m_preImageV; }
    ImageButton *nextImageV() const { return m_nextImageV; }
    TouchTextFiled *pageCountLabel() const { return m_pageCountLabel; }
    SLTextField *inputCountTextV() const { return m_inputCountTextV; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutParts();

    ImageButton *m_preImageV;
    ImageButton *m_nextImageV;
    SLBaseView *m_plate;
    TouchTextFiled *m_pageCountLabel;
    SLTextField *m_inputCountTextV;
    quint64 m_current = 0;
    quint64 m_max = 0;
    std::function<void()> m_pre;
    std::function<void()> m_next;
    std::function<void(int)> m_pageChange;
};
