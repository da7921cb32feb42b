#pragma once

#include "ui/WdHorverView.h"

class QLabel;

// The bottom bar's label information: name, size and paper of the edited label.
class WdLabelInfoView : public WdHorverView {
    Q_OBJECT
public:
    explicit WdLabelInfoView(QWidget *parent = nullptr);

    void reloadLabelInfo();
    void layoutSubView();
    QString shownText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_text;
};
