#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class ClickCatcher;
class ImageButton;
class QLabel;
class QListWidget;
class SLTextField;
class SizeModel;

// The numeric input of the size pages: a centred field for one length in
// the unit shown, a grey range hint while it is empty, and a triangle that
// drops down preset values. It keeps the text numeric while the user types
// and corrects it to the range when editing ends; it converts nothing.
class LabelSizeInputMenuView : public SLBaseView {
    Q_OBJECT
public:
    using Rows = QList<std::shared_ptr<SizeModel>>;
    LabelSizeInputMenuView(const Rows &rows, const QString &title, double wMaxValue, double wMinValue,
                           QWidget *parent = nullptr);
    ~LabelSizeInputMenuView() override;

    SLTextField *printWTextFiled() const { return m_field; }
    QLabel *placolderLabelOne() const { return m_placeholder; }
    double wMaxValue() const { return m_max; }
    double wMinValue() const { return m_min; }
    const Rows &rows() const { return m_rows; }

    // The field's text as the language shows it ("," for "." in German).
    QString text() const;
    void setText(const QString &text);

    void setSelectedCallBack(std::function<void(const std::shared_ptr<SizeModel> &)> b) { m_selected = std::move(b); }
    void setTextChangeCallBack(std::function<void(const QString &)> b) { m_textChange = std::move(b); }
    void setClickContentCallBack(std::function<void()> b);

    void reloadWithDataSourceArr(const Rows &rows);
    void resetTextFiled();
    void resetAllUI();
    void resetTextString();
    void setDefaulttitle(const QString &title);
    // Opens or closes the list; an empty list never opens.
    void downbtn();
    void dismiss();
    bool isMenuOpen() const { return m_open; }
    QListWidget *tableView() const { return m_table; }
    // Chooses a row as a click in the open list would.
    void chooseRow(int row);

    // The triangle that opens the list; shown only while there are rows.
    ImageButton *triangle() const { return m_triangle; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTriangle();
    void textEdited();
    void buildMenu();
    void reloadTable();

    Rows m_rows;
    QString m_title;
    double m_max, m_min;
    SLTextField *m_field;
    QLabel *m_placeholder;
    ImageButton *m_triangle;
    QPointer<QWidget> m_menu;
    QPointer<ClickCatcher> m_catcher;
    QListWidget *m_table = nullptr;
    bool m_open = false;
    int m_selectedIndex = 0;
    bool m_editing = false;
    std::function<void(const std::shared_ptr<SizeModel> &)> m_selected;
    std::function<void(const QString &)> m_textChange;
    std::function<void()> m_clickContent;
};
