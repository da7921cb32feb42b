#pragma once

#include "ui/SLBaseView.h"

#include <functional>

class QLineEdit;

// The search field over a contact list: a magnifier and a line of text in
// a small dark frame; it reports the whole text after every change.
class SearchContactView : public SLBaseView {
    Q_OBJECT
public:
    explicit SearchContactView(QWidget *parent = nullptr);

    QLineEdit *searchTextFiled() const { return m_searchTextFiled; }
    void setTextChangeCallBack(std::function<void(const QString &)> block) { m_textChangeCallBack = std::move(block); }
    // Set while a search is being typed: the owner keeps its height then.
    bool isSearchEditing() const { return m_isSearchEditing; }
    void setIsSearchEditing(bool v) { m_isSearchEditing = v; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_searchTextFiled;
    std::function<void(const QString &)> m_textChangeCallBack;
    bool m_isSearchEditing = false;
};
