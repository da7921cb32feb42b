#pragma once

#include <QPlainTextEdit>

// Multi-line entry that shows a grey hint while empty, also with focus.
class TextViewWithPlaceHolder : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextViewWithPlaceHolder(QWidget *parent = nullptr);
    // The hint text and its size, in the interface language.
    static QString hintText();
    static double hintPointSize();

protected:
    void paintEvent(QPaintEvent *event) override;
};
