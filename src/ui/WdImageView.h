#pragma once

#include <QWidget>

// A picture over a control (the bottom bar's settings square): it paints the
// named artwork fitted into its bounds and lets every press through to the
// control beneath.
class WdImageView : public QWidget {
    Q_OBJECT
public:
    explicit WdImageView(QWidget *parent = nullptr);

    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_imageName;
};
