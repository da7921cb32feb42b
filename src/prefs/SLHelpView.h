#pragma once

#include <QWidget>

class QLabel;
class SLImageView;

// A question-mark icon whose tip bubble shows while the pointer is anywhere
// over the view; the bubble is clipped to the view's own frame.
class SLHelpView : public QWidget {
    Q_OBJECT
public:
    // `chinese` picks the lower bubble of the one-line Chinese tip.
    SLHelpView(const QString &tip, bool chinese, QWidget *parent = nullptr);

    QWidget *contentView() const { return m_contentView; }
    QLabel *tipLabel() const { return m_tipLabel; }
    // Bubble and frame heights of each interface language.
    static double bubbleHeight(bool chinese) { return chinese ? 21 : 33; }
    static double frameHeight(bool chinese) { return chinese ? 27 : 42; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    SLImageView *m_icon;
    QWidget *m_contentView;
    QLabel *m_tipLabel;
};
