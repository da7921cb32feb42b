#pragma once

#include "ui/SLBaseView.h"

class SLTextView;

// The container of the in-place text editor: the text view, 15 narrower
// than the container so the hidden scroller's strip stays outside it, and
// the canvas zoom the editor's text is laid out at.
class SLTextScrollView : public SLBaseView {
    Q_OBJECT
public:
    explicit SLTextScrollView(QWidget *parent = nullptr);

    SLTextView *editTextV() const { return m_editTextV; }
    double scale() const { return m_scale; }
    // 0 is ignored.
    void setScale(double scale);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    SLTextView *m_editTextV;
    double m_scale = 1;
};
