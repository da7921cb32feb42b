#pragma once

#include <QColor>
#include <QWidget>
#include <optional>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class PropertyTextView;

// Small pieces the rows of the element panels share.
namespace PanelRowPieces {

// A label in the system font at `pointSize`, in `colour`, no frame.
QLabel *caption(const QString &text, double pointSize, const QColor &colour, QWidget *parent);

// A content box: a 210-wide framed scroll area whose document is a
// PropertyTextView in the 12-point font, starting with `initialText`.
// Wheel events over it scroll the panel when `wheelToPanel` is set.
PropertyTextView *contentBox(QWidget *parent, const QRect &frame, const QString &initialText,
                             bool wheelToPanel = false);

} // namespace PanelRowPieces

// The foldable header of a row: arrow, title and a click area over both.
// A click inverts the row's state and reports it; the panel sets the row's
// height from the report.
class PanelRowHeader : public QWidget {
    Q_OBJECT
public:
    // `clickWidth` is the width of the click area from the row's left edge.
    PanelRowHeader(const QString &title, int clickWidth, QWidget *row);

    bool isExpand() const { return m_isExpand; }
    // Shows a state without reporting it.
    void setExpand(bool open);
    // Called with the new state after each click.
    std::function<void(bool open)> expandCllBack;

    QPushButton *button() const { return m_button; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void click();

    bool m_isExpand = true;
    QLabel *m_title = nullptr;
    QPushButton *m_button = nullptr;
};

// The invalid-data mark: the exclamation picture and "无效数据".
class InvalidDataMark : public QWidget {
    Q_OBJECT
public:
    explicit InvalidDataMark(QWidget *parent);

    bool isShown() const { return !isHidden(); }
    // The part of the row the mark may take: its text goes on one line, or
    // on two at a smaller size when its words allow, or is cut with an
    // ellipsis and shown whole in its tip. Without a room it takes one line
    // from where it stands, moved left to stay inside the row.
    void setRoom(const QRect &room);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The text's width is known only once the style sheet has set its font.
    void fitText();
    QLabel *m_text = nullptr;
    QString m_whole;
    std::optional<QRect> m_room;
};
