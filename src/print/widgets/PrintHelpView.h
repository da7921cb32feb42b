#pragma once

#include "ui/SLBaseView.h"

class QLabel;

// The question mark beside the page-range field: while the pointer is over
// it, a white bubble with the page-range help shows beside it.
class PrintHelpView : public SLBaseView {
    Q_OBJECT
public:
    explicit PrintHelpView(QWidget *parent = nullptr);

    QWidget *iconView() const { return m_icon; }
    SLBaseView *contentView() const { return m_contentView; }
    QLabel *helpLabel() const { return m_helpLabel; }
    bool bubbleShown() const;
    // Font size (points) and line limit of the help text by interface language.
    static double helpFontSize();
    static int helpMaxLines();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setBubbleShown(bool shown);
    void layoutBubble();

    QWidget *m_icon = nullptr;
    SLBaseView *m_contentView = nullptr;
    QLabel *m_helpLabel = nullptr;
};
