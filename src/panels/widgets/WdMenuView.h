#pragma once

#include "ui/SLBaseView.h"

#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class SizeModel;
class SLDownMenuView;

// A heading with a drop-down at the right, made from a list of texts.
// The choice block must be set before the view is first shown.
class WdMenuView : public SLBaseView {
    Q_OBJECT
public:
    WdMenuView(const QStringList &contents, const QString &title, const QString &selectedTitle,
               QWidget *parent = nullptr);

    void setSelectedCallBack(std::function<void(const std::shared_ptr<SizeModel> &)> block)
    {
        m_selectedCallBack = std::move(block);
    }
    const QList<std::shared_ptr<SizeModel>> &contentArray() const { return m_contentArray; }
    SLDownMenuView *downMenu() const { return m_downMenu; }
    QLabel *heading() const { return m_heading; }
    // Drop-down width for the interface language.
    static double downMenuWidth();
    // The drop-down's width: the language's, or what its longest entry needs.
    int menuWidth() const;
    // The row's width that shows the heading and every entry whole.
    int neededWidth() const;

    QSize sizeHint() const override { return QSize(220, 30); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupView();

    QList<std::shared_ptr<SizeModel>> m_contentArray;
    QString m_titleStr;
    QString m_selectedTitle;
    std::function<void(const std::shared_ptr<SizeModel> &)> m_selectedCallBack;
    QLabel *m_heading = nullptr;
    SLBaseView *m_wrapper = nullptr;
    SLDownMenuView *m_downMenu = nullptr;
};
