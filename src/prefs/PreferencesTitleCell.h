#pragma once

#include <QWidget>

class QLabel;

// One row of the preferences side menu: its title turns white while the row
// is chosen or under the pointer, grey otherwise.
class PreferencesTitleCell : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesTitleCell(const QString &title, QWidget *parent = nullptr);

    QLabel *titleNamelabel() const { return m_titleNamelabel; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);

    static QColor selectedColor();
    static QColor restColor();

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setTitleColor(const QColor &color);

    QLabel *m_titleNamelabel;
    bool m_isSelected = false;
};
