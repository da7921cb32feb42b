#pragma once

#include <QTextEdit>

// Multi-line content entry of the property rows. Its text sits a little in
// from the edges, or centred in a 24-point row; while the user works in it
// the app context knows, so a panel refresh leaves it alone.
class PropertyTextView : public QTextEdit {
    Q_OBJECT
public:
    explicit PropertyTextView(QWidget *parent = nullptr);

    bool shouldDfaultTextOrigin() const { return m_centred; }
    void setShouldDfaultTextOrigin(bool centred);
    // Top of the text inside the view (3 in; or centred in 24 points).
    double textTopOffset() const;

protected:
    // The user's input is marked for the fills of the box (TypedBoxes).
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeText();
    bool m_centred = false;
};
