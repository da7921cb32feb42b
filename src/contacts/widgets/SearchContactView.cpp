/*
 * Wraps a frameless line edit in a framed view that paints its own magnifier at the left edge.
 * Each text change goes to the owner's callback, and focus changes reach the view through a small
 * event filter. Together they keep isSearchEditing up to date: it turns true on focus-in or on
 * non-empty text, and false on focus-out or when the text is cleared.
 */
#include "contacts/widgets/SearchContactView.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "util/DzLanguage.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

namespace {
// Begin and end of typing, as the field's focus shows them.
class FocusWatch : public QObject {
public:
    FocusWatch(QObject *parent, std::function<void(bool)> changed)
        : QObject(parent)
        , m_changed(std::move(changed))
    {
    }

protected:
    // Only observes: it returns the base filter's answer, so the focus events still reach the
    // field.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_changed(true);
        else if (event->type() == QEvent::FocusOut)
            m_changed(false);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> m_changed;
};
} // namespace

SearchContactView::SearchContactView(QWidget *parent)
    : SLBaseView(parent)
    , m_searchTextFiled(new QLineEdit(this))
{
    setObjectName(QStringLiteral("SearchContactView"));
    layer().background = Theme::Control.color();
    layer().borderColor = Theme::Frame;
    layer().borderWidth = 0.75;
    layer().cornerRadius = 3;
    m_searchTextFiled->setObjectName(QStringLiteral("searchTextFiled"));
    QFont f = m_searchTextFiled->font();
    f.setPointSizeF(10.5);
    m_searchTextFiled->setFont(f);
    m_searchTextFiled->setFrame(false);
    m_searchTextFiled->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                                         .arg(Theme::Text.name()));
    m_searchTextFiled->setPlaceholderText(DzLanguage::stringForKey(QStringLiteral("搜索")));
    QPalette pal = m_searchTextFiled->palette();
    pal.setColor(QPalette::PlaceholderText, Theme::Placeholder.color());
    m_searchTextFiled->setPalette(pal);
    connect(m_searchTextFiled, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Set before the callback runs, so the owner already sees the new state inside it.
        m_isSearchEditing = !text.isEmpty();
        if (m_textChangeCallBack)
            m_textChangeCallBack(text);
    });
    // The filter is parented to this view, which deletes it. Losing focus clears the flag even
    // when text remains.
    m_searchTextFiled->installEventFilter(new FocusWatch(this, [this](bool in) { m_isSearchEditing = in; }));
}

void SearchContactView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // The field starts at x 24, past the 12-wide icon drawn at x 6, and leaves 6 at the right. For
    // a width of 200 the field is 170 wide; the clamp stops a negative width below 30.
    m_searchTextFiled->setGeometry(24, 0, std::max(0, width() - 30), height());
}

void SearchContactView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    // The icon is centred vertically: for a height of 30 it is drawn from y 9.
    UiImage::draw(p, QRectF(6, (height() - 12) / 2.0, 12, 12), QStringLiteral("搜索"));
}
