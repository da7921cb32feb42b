/*
 * Builds a 60 by 40 label with one text element "aa bbb cc" at 5,5,50x12 inside a WdLabelDrawHost
 * in a shown 900x700 window. Tests drive the real editor through the helpers: open() double-clicks
 * the text, select() and style() change the selection and runs, and clickAway() commits. Each
 * helper that changes the label closes the undo event, so each user action is one undo step.
 * TearDown ends any open session before the window is destroyed and clears the shared MenuHelper
 * state.
 */
#pragma once

#include "canvas/widgets/WdLabelDrawHost.h"
#include "support/TestEnv.h"
#include "canvas/widgets/WdLabelDrawView.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLText.h"
#include "document_window/textedit/SLTextScrollView.h"
#include "document_window/textedit/SLTextView.h"
#include "document_window/textedit/TextEditorHost.h"
#include "elements/DzFont.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "render/edit/TextEditSession.h"
#include "ui/TouchButton.h"

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <memory>

// A real label in the stand-in canvas with one text element, edited in
// place through the real editor widgets.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before any double click, so that open() finds an editor to show.
        TextEditorHost::install();
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        MenuHelper::shared().setRightBarIsOpen(true);
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        host = new WdLabelDrawHost(label.get(), zoom(), window.get());
        host->setGeometry(window->rect());
        SLText settings;
        text = std::static_pointer_cast<WdText>(label->createChild(ClassType::Text, &settings));
        text->setRect(WdRect::rectWithX(5, 5, 50, 12));
        setContent(QStringLiteral("aa bbb cc"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestEnv::kPatienceMs));
        // Keeps the setup out of the undo steps the tests count.
        endEvent();
    }
    void TearDown() override
    {
        // Ends an edit still open, before the widgets it draws on are deleted.
        session().touchClick();
        window.reset();
        MenuHelper::shared().setEditLabel(nullptr);
        MenuHelper::shared().setRightBarIsOpen(false);
    }
    double zoom() const { return m_zoom; }
    void setZoom(double z)
    {
        m_zoom = z;
        // The overlay is repainted so that the next open() hits the text at the new scale.
        host->setScaleTimes(z);
        host->overlay()->repaint();
    }

    void setContent(const QString &content)
    {
        // Content, old content and format all equal, so a commit with the text unchanged has
        // nothing to store.
        text->setContent(content);
        text->setOldContent(content);
        text->setTextDataFormat(content);
    }
    // The size list's title of a size in points.
    static QString sizeKey(int points)
    {
        // Returns the key of the first listed font whose size, truncated to whole points, equals
        // the argument. It returns an empty string if none does.
        for (const DzFont::Ptr &f : DzFont::fontArray())
            if (int(f->fontPound()) == points)
                return f->fontKey();
        return {};
    }
    static TextEditSession &session() { return TextEditSession::shared(); }
    TextEditorHost *editor() const { return TextEditorHost::current(); }
    SLTextView *view() const { return editor() ? editor()->textView() : nullptr; }
    void endEvent() { label->undoManagerMain()->endEvent(); }

    QPoint at(QPointF mm) const
    {
        // Millimetres to overlay pixels at zoom × 100/25.4 per mm: at the default zoom 2.54 that
        // is 10 px/mm, so (20,10) lies 200 and 100 pixels past the margin.
        const double k = zoom() * 100 / 25.4;
        return QPoint(int(std::lround(WdLabelDrawHost::kMargin + mm.x() * k)),
                      int(std::lround(WdLabelDrawHost::kMargin + mm.y() * k)));
    }
    // A double click on the text, then the canvas drawn: the editor opens.
    // (QTest hands the double click over as one event: no earlier click pairs
    // with it, however soon it follows.)
    void open()
    {
        QTest::mouseDClick(host->overlay(), Qt::LeftButton, {}, at({20, 10}));
        host->overlay()->repaint();
        QApplication::processEvents();
        ASSERT_TRUE(session().isOpen());
        ASSERT_TRUE(view());
        // Focus makes the key clicks and input-method events reach the view.
        view()->setFocus();
        QApplication::processEvents();
        endEvent();
    }
    // Takes a start and a length in characters, not an end position.
    void select(qsizetype from, qsizetype length) { editor()->setSelectedRange({from, length}); }
    // A click off the editor, on the button behind it.
    void clickAway()
    {
        TouchButton *button = editor()->button();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
        QApplication::processEvents();
        endEvent();
    }
    void style(const char *key, bool on)
    {
        // Keys are posted as the listener expects them, spelled as in the tests.
        NotificationCenter::shared().post(QStringLiteral("SLEditFontStyleNotic"), nullptr,
                                          {{QString::fromLatin1(key), on}});
    }

    std::unique_ptr<WdLabel> label;
    std::unique_ptr<QWidget> window;
    WdLabelDrawHost *host = nullptr;
    std::shared_ptr<WdText> text;
    double m_zoom = 2.54;
};
