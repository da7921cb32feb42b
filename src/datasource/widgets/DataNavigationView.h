#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include <QFrame>
#include <QLabel>

class QAbstractButton;

// The things a navigation bar is built from.
struct DataNavigationItem {
    virtual ~DataNavigationItem() = default;
    QString tooltips;
    QString identifier;
    qint64 tag = 0; // given to the control only when above 0
};

struct DataNavigationButtonItem : DataNavigationItem {
    QString image; // an interface picture name
};

struct DataNavigationTextItem : DataNavigationItem {
    QString title;
    std::optional<QColor> textColor;
    Qt::Alignment alignment = Qt::AlignLeft;
    double width = 0; // not read by the layout
};

// The place of the stretching information label.
struct DataNavigationFlexibleItem : DataNavigationItem {
};

using DataNavigationItems = QList<std::shared_ptr<DataNavigationItem>>;

// A bar of controls under a paged table: the controls before the flexible
// item on the left, those after it on the right, the information label
// ("info") stretching between them; a separator line along the top.
class DataNavigationView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;
    // Property of each control holding the tag.
    static constexpr const char *kTagProperty = "tag";

    explicit DataNavigationView(QWidget *parent = nullptr);

    // What every button made afterwards runs, with its tag.
    void setTarget(std::function<void(qint64 tag)> action) { m_action = std::move(action); }
    // Builds the bar from scratch.
    void setUpNavigationViewWithItems(const DataNavigationItems &items);
    // Sets the text of the direct child label with the identifier.
    void updateLabelWithIdentifier(const QString &identifier, const QString &title);

    const DataNavigationItems &items() const { return m_items; }
    const QList<QWidget *> &leftViews() const { return m_leftViews; }
    const QList<QWidget *> &rightViews() const { return m_rightViews; }
    QLabel *flexibleView() const { return m_flexibleView; }
    QFrame *line();
    // The control with a tag; null when none.
    QWidget *controlWithTag(qint64 tag) const;
    static qint64 tagOf(const QObject *control);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addNavigationItemsToView();
    QAbstractButton *buttonWithItem(const DataNavigationButtonItem &item);
    QLabel *textLabelWithItem(const DataNavigationTextItem &item);
    QLabel *infoLabel();
    void layoutNavigationView();

    DataNavigationItems m_items;
    QList<QWidget *> m_leftViews;
    QList<QWidget *> m_rightViews;
    QPointer<QLabel> m_flexibleView;
    QPointer<QFrame> m_line;
    std::function<void(qint64)> m_action;
};
