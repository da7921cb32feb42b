#pragma once

#include "panels/widgets/SLBaseCell.h"

class QLabel;
class QPainter;

// A row of the drop-down lists: title and a tick on the chosen row, lighter
// under the pointer.
class SelectFontSizeCell : public SLBaseCell {
    Q_OBJECT
public:
    explicit SelectFontSizeCell(QWidget *parent = nullptr);

    bool status() const { return m_status; }
    void setStatus(bool status);
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *imageV() const { return m_imageV; }
    int leftCons() const { return m_leftCons; }
    void setLeftCons(int left);

    static constexpr int kRowHeight = 24;
    // The row as the lists paint it.
    static void paintRow(QPainter &painter, const QRect &rect, const QString &title, bool status,
                         bool hovered, int leftInset);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_status = false;
    int m_leftCons = 8;
    QLabel *m_titleLabel;
    QWidget *m_imageV;
};
