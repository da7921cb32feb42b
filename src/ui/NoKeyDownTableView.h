#pragma once

#include <QTableView>

// A list that ignores key presses, so arrow keys never move its selection.
class NoKeyDownTableView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
