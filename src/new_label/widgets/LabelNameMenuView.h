#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class ClickCatcher;
class LabelSizeList;
class LabelSizePictureView;
class QLabel;
class QLineEdit;
class QListWidget;
class SLImageView;

// Drop-down menu of a printer's label sizes: a header with the current
// size (picture, name, size text) and, below it when clicked, a search bar
// and the list of every size with a check mark on the current one. The
// host hands it the records and hears the chosen one.
class LabelNameMenuView : public QWidget {
    Q_OBJECT
public:
    using Records = QList<std::shared_ptr<LabelSizeList>>;
    static constexpr double kRowHeight = 49.5;

    explicit LabelNameMenuView(QWidget *parent = nullptr);
    ~LabelNameMenuView() override;

    void setUpContentView();
    void reloadWithDataArray(const Records &records);
    void reloadTieleView(const std::shared_ptr<LabelSizeList> &record);
    void setIsMMUnit(bool mm);
    bool isMMUnit() const { return m_isMMUnit; }
    void setSelectedCallBack(std::function<void(const std::shared_ptr<LabelSizeList> &)> b) { m_selected = std::move(b); }
    void setRefreshActionCallBack(std::function<void()> b) { m_refresh = std::move(b); }

    const Records &dataArr() const { return m_dataArr; }
    const std::optional<Records> &searchArr() const { return m_searchArr; }
    const std::shared_ptr<LabelSizeList> &currentModel() const { return m_current; }
    double contentHeight() const { return m_contentHeight; }

    void clickBtn();
    void dismiss();
    bool isOpen() const { return m_open; }
    Records sy_search(const QString &text);
    // Chooses a row of the list as a click would.
    void chooseRow(int row);

    QWidget *panel() const { return m_panel; }
    QListWidget *tableView() const { return m_table; }
    QLineEdit *searchTextFiled() const { return m_search; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *sizeLabel() const { return m_sizeText; }
    LabelSizePictureView *pictureView() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const Records &rows() const { return m_searchArr ? *m_searchArr : m_dataArr; }
    void reloadTable();
    void placePanel(double listHeights);

    Records m_dataArr;
    std::optional<Records> m_searchArr;
    std::shared_ptr<LabelSizeList> m_current;
    bool m_isMMUnit = true;
    double m_contentHeight = 0;
    bool m_open = false;
    std::function<void(const std::shared_ptr<LabelSizeList> &)> m_selected;
    std::function<void()> m_refresh;

    LabelSizePictureView *m_picture;
    QLabel *m_name;
    QLabel *m_sizeText;
    SLImageView *m_arrow;
    QWidget *m_clickArea;
    QPointer<QWidget> m_panel;
    QPointer<ClickCatcher> m_catcher;
    QLineEdit *m_search = nullptr;
    QListWidget *m_table = nullptr;
};
