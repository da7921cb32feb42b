#include "WizardFixture.h"

#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "new_label/widgets/TagModeVC.h"
#include "ui/PreNextBtn.h"
#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"

#include <QFontMetrics>
#include <QLineEdit>

// The wizard's pages laid out from the real widths of their texts: in every
// language nothing is cut off, no two controls sit on each other and the
// step buttons stay clear of the page.
namespace {

QRect inWindow(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

QString describe(const QWidget *w)
{
    const QRect r = inWindow(w);
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(w))
        text = edit->text();
    return QStringLiteral("%1 \"%2\" (%3,%4 %5x%6)")
        .arg(w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName(), text)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Every shown text of the page is whole: it fits its own widget, and the
// widget lies inside each of its parents up to the window.
QStringList clippedTexts(QWidget *page)
{
    QStringList faults;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QString text;
        int room = 0;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            room = label->contentsRect().width() - 2 * std::max(0, label->margin());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            text = edit->text();
            // A line edit keeps two pixels either side of its text.
            const QMargins m = edit->textMargins();
            room = edit->contentsRect().width() - m.left() - m.right() - 4;
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (QFontMetrics(w->font()).horizontalAdvance(text) > room)
            faults << describe(w) + QStringLiteral(" cuts its text");
        for (QWidget *parent = w->parentWidget(); parent; parent = parent->isWindow() ? nullptr : parent->parentWidget())
            if (!parent->rect().contains(QRect(w->mapTo(parent, QPoint(0, 0)), w->size())))
                faults << describe(w) + QStringLiteral(" is cut by ") + describe(parent);
    }
    return faults;
}

// The controls a user sees on the page: its visible widgets, looking
// through the plain views that only group them.
QList<QWidget *> controlsOf(QWidget *root)
{
    static const QStringList groups = {"labelTagView", "shapeContainer", "rightDefaultContentView", "labelSizeView",
                                       "previewPanel"};
    QList<QWidget *> out;
    for (QWidget *child : root->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        if (groups.contains(child->objectName()))
            out << controlsOf(child);
        else
            out << child;
    }
    return out;
}

QStringList overlaps(QWidget *page, const NewsGuideVC &wizard)
{
    QStringList faults;
    const QList<QWidget *> controls = controlsOf(page);
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (inWindow(controls[i]).intersects(inWindow(controls[j])))
                faults << describe(controls[i]) + QStringLiteral(" overlaps ") + describe(controls[j]);
    // The step buttons: clear of everything shown on the page, groups too,
    // except the backgrounds that fill the whole page.
    for (PreNextBtn *button : {wizard.closeBtn(), wizard.preBtn(), wizard.nextBtn()})
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisible() && w->objectName() != "labelTagView" && w->objectName() != "labelSizeView"
                && inWindow(button).intersects(inWindow(w)))
                faults << describe(button) + QStringLiteral(" covers ") + describe(w);
    return faults;
}

testing::AssertionResult none(const QStringList &faults)
{
    if (faults.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST_F(WizardTest, PagesShowEveryTextWholeAndNothingOverlaps)
{
    // The size page as a user meets it, empty with its range hints, then
    // with a size whose captions take the most room.
    struct Case {
        const char *what;
        int mode;
        int shape;
        bool mm;
        const char *printer;
        const char *width, *height;
        bool landscape;
    };
    const Case cases[] = {
        {"gap, wide rectangle", 0, 0, true, nullptr, "300", "30", false},
        {"gap, tall rectangle turned", 0, 1, true, nullptr, "30", "300", true},
        {"continuous, automatic height", 1, 0, true, nullptr, "300", nullptr, false},
        {"circle", 0, 3, true, nullptr, "300", nullptr, false},
        {"inches", 0, 0, false, nullptr, "11.5", "39.5", false},
        {"557 with margins", 4, 0, true, "557", "300", "30", false},
    };
    for (const QString &folder : DzLanguage::folderNames()) {
        const std::string language = folder.toStdString();
        for (const Case &c : cases) {
            SCOPED_TRACE(language + ": " + c.what);
            setLanguage(folder);
            MenuHelper::shared().setIsMmUnit(c.mm);
            MenuHelper::shared().setConnectDevice(c.printer ? printer(QString::fromUtf8(c.printer)) : nullptr);
            NewsGuideVC wizard;
            wizard.show();
            // Never narrower than the language's own width.
            EXPECT_GE(wizard.width(), int(NewsGuideVC::viewWidth()));
            EXPECT_EQ(wizard.height(), 405);
            wizard.tagModeVC()->clickAction(c.mode);
            wizard.tagModeVC()->ratangleStyleAction(140 + c.shape);
            EXPECT_TRUE(none(clippedTexts(wizard.tagModeVC())));
            EXPECT_TRUE(none(overlaps(wizard.tagModeVC(), wizard)));

            wizard.nextAction();
            settle();
            LabelSizeVC *page = c.mode == 1 ? wizard.continuousPaperVC() : wizard.labelSizeVC();
            ASSERT_TRUE(page->isVisible());
            ASSERT_EQ(page->geometry(), wizard.rect());
            EXPECT_TRUE(none(clippedTexts(page) + overlaps(page, wizard))) << "empty";
            if (c.landscape)
                page->clickHorizontalBtn();
            QTest::keyClicks(page->printWidthView()->printWTextFiled(), QString::fromUtf8(c.width));
            if (c.height)
                QTest::keyClicks(page->printHeightView()->printWTextFiled(), QString::fromUtf8(c.height));
            page->calculatWH();
            ASSERT_TRUE(page->verticalSizeLabel()->isVisible());
            EXPECT_TRUE(none(clippedTexts(page) + overlaps(page, wizard))) << "filled";
        }
    }
}
