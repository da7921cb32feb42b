// The in-place editor's work on the edited label; defined with the label so that render stays below it.
#include "render/edit/TextEditSession.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "elements/TextStyleHelper.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "platform/AppDelay.h"
#include "platform/NotificationCenter.h"
#include "render/AtBitmapHelper.h"
#include "render/TextStringBuilder.h"
#include "util/StringExt.h"

#include <cmath>

// ---- opening ----

bool TextEditSession::labelDrawViewIsContainText(QRectF *rect, const QRectF &subRect)
{
    // Nothing is measured without an edited label, and rect is then left untouched.
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return false;
    QRectF box;
    double orientation = 0;
    // Each selected text or address overwrites box and orientation, so the last one wins; a
    // subRect of non-zero width replaces the element's box.
    for (const auto &e : label->selectedChildren()) {
        if (!e || !(e->classType() & (ClassType::Text | ClassType::Address)))
            continue;
        orientation = std::trunc(e->orientation());
        if (subRect.width() != 0) {
            box = subRect;
        } else if (const WdRectPtr &t = e->tranRect()) {
            // The element's transformed rect is multiplied by the label's DPI scale; for example,
            // x 10 at scale 2 becomes 20.
            const double k = label->DPIScale();
            box = QRectF(t->x() * k, t->y() * k, t->width() * k, t->height() * k);
        }
    }
    AtBitmapHelper *surface = label->drawBitmapHelper();
    // A missing surface or a non-positive scale falls back to 1.
    const double scale = surface && surface->scale() > 0 ? surface->scale() : 1.0;
    const QRectF r = editorRect(label->reSetRect().topLeft(), box, scale, orientation);
    if (rect)
        *rect = r;
    QObject *view = surface ? surface->labelView() : nullptr;
    // The rect is written out even when the result is false. True needs a view, a set in-sight
    // test, and that test accepting the rect.
    return view && inSightTest() && inSightTest()(view, r);
}

// ---- changes ----

void TextEditSession::selectionDidChange()
{
    // Changes made while m_rebuilding is set are neither copied to the texts nor announced.
    if (!m_view || m_rebuilding)
        return;
    // Every selected text gets the same range from the editor view.
    if (WdLabel *label = MenuHelper::shared().editLabel())
        for (const auto &e : label->selectedChildren())
            if (auto *t = qobject_cast<WdText *>(e.get()))
                t->setSelectedRange(m_view->selectedRange());
    NotificationCenter::shared().post(QStringLiteral("WdshowArrayPropertyNotic"));
}

// ---- partial styles ----

WdText *TextEditSession::targetText() const
{
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return nullptr;
    // The last selected text is the target, consistent with the other loops here where later
    // selections win.
    WdText *last = nullptr;
    for (const auto &e : label->selectedChildren())
        if (auto *t = qobject_cast<WdText *>(e.get()))
            last = t;
    return last;
}

void TextEditSession::editFontStyle(const QString &key, bool on)
{
    // These early exits still finish the bound change; an unknown key returns below without
    // finishing it.
    if (!m_view || !m_view->isFirstResponder() || selectionEmpty() || !targetText()) {
        finishBoundChange();
        return;
    }
    QTextCharFormat f;
    QString whole;
    if (key == QLatin1String("textIsBlod")) {
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        whole = QStringLiteral("fontStyleIsBlod");
    } else if (key == QLatin1String("textIsUnderLine")) {
        f.setFontUnderline(on);
        whole = QStringLiteral("fontStyleIsUnderLine");
    } else if (key == QLatin1String("textIsitalics")) {
        f.setFontItalic(on);
        whole = QStringLiteral("fontStyleIsitalics");
    } else {
        return;
    }
    setSelectionFormat(f);
    WdText *target = targetText();
    // Only switching a style off matters here. If the target has the whole-text property set, that
    // property is cleared on the selected children through a label edit, and the builder bit is
    // picked from the property name's ending.
    if (!on && target->property(whole.toLatin1().constData()).toBool()) {
        if (WdLabel *label = MenuHelper::shared().editLabel())
            label->editSelectedChildrenWithValue(false, whole, 0);
        // The whole-text bit no longer styles the rest of the text.
        const quint64 bit = whole.endsWith(QLatin1String("Blod")) ? TextStringBuilder::Bold
            : whole.endsWith(QLatin1String("Line"))              ? TextStringBuilder::Underline
                                                                 : TextStringBuilder::Italic;
        m_fields.fontStyle &= ~bit;
    }
    // Lists are rewritten before the bound change is finished.
    rewriteLists();
    finishBoundChange();
}

// ---- ending ----

void TextEditSession::resetAutoFontHeight(WdText &text)
{
    if (!m_view)
        return;
    const AttributedText t = documentText();
    if (t.isEmpty())
        return;
    const TextRange sel = m_view->selectedRange();
    // With no selection, the character before the caret is sampled. For example, a caret at 4
    // samples index 3, and a selection at 2 of length 4 samples index 5.
    qsizetype start = sel.length > 0 ? sel.location : sel.location - 1;
    const qsizetype count = sel.length > 0 ? sel.length : 1;
    // A caret at 0, or one past the text, clamps to the last character.
    if (start < 0 || start >= t.length())
        start = t.length() - 1;
    const qsizetype last = std::min(start + count, t.length()) - 1;
    const double px = TextStringBuilder::pixelSizeAt(t, last);
    // The auto height is stored in label units by dividing by m_dpiScale, while the session field
    // keeps pixels.
    text.setAutoFontHeight(px / m_dpiScale);
    m_fields.fontHeight = px;
    // Line spacing is refreshed after 500 ms, on whichever label is being edited at that time.
    AppDelay::after(500, this, [] {
        if (WdLabel *label = MenuHelper::shared().editLabel())
            label->setUpTextDynamicLineSpace();
    });
}

void TextEditSession::touchClick()
{
    // m_ending blocks a re-entrant call while the editor is ending.
    if (!m_view || m_ending)
        return;
    m_ending = true;
    // The whole ending is one undo group, with a begin/end block for each selected text inside it.
    DzUndo::openGroup();
    NotificationCenter::shared().post(QStringLiteral("SLClickText"), m_view->object());

    WdLabel *label = MenuHelper::shared().editLabel();
    if (label) {
        for (const auto &e : label->selectedChildren()) {
            auto *t = qobject_cast<WdText *>(e.get());
            if (!t)
                continue;
            resetAutoFontHeight(*t);
            DzUndo::begin();
            DzUndo::addUndoObject(WdObjectRef(e), t->autoFontHeight(), QStringLiteral("fontHeight"));
            // A font size changed during editing turns auto size off for the text and the session,
            // so a size format is computed below.
            if (m_isChangeFontSize && t->isAutoSize()) {
                DzUndo::addUndoObject(WdObjectRef(e), false, QStringLiteral("isAutoSize"));
                m_fields.isAutoSize = false;
            }
            t->setSelectedRange({0, 0});
            // A content type of 2 selects the excel-prefixed keys for everything recorded below.
            const bool bound = t->contentType() == 2;
            const AttributedText runs = labelText(*m_document, m_zoom, m_fields.fontHeight, true);
            const QString style = TextStyleHelper::featchTextFormatByIsExcel(bound, runs);
            const QString size = m_fields.isAutoSize ? QString()
                                                     : TextStyleHelper::featchFontSizeFormatByIsExcel(bound, runs);
            const QString name = TextStyleHelper::featchFontNameFormatByIsExcel(bound, runs);
            const auto record = [&](const std::optional<QString> &stored, const QString &value, const char *plain,
                                    const char *excel) {
                // Only values that differ from the stored one (an unset value counts as empty) are
                // added to the undo.
                if (stored.value_or(QString()) != value)
                    DzUndo::addUndoObject(WdObjectRef(e), value,
                                          QString::fromLatin1(bound ? excel : plain));
            };
            record(bound ? t->excelTextFormat() : t->textFormat(), style, "textFormat", "excelTextFormat");
            record(bound ? t->excelFontSizeFormat() : t->fontSizeFormat(), size, "fontSizeFormat",
                   "excelFontSizeFormat");
            // The font name format is not recorded when the drawn content contains Chinese.
            if (!String::mh_isContainChinese(t->drawContent()))
                record(bound ? t->excelFontNameFormat() : t->fontNameFormat(), name, "fontNameFormat",
                       "excelFontNameFormat");
            DzUndo::end();
        }
    }
    // The view is removed only after every text is recorded, and the undo group closes last.
    m_view->remove();
    m_view.reset();
    m_text = nullptr;
    DzUndo::closeGroup();
    m_ending = false;
}
