#pragma once

#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "support/UiTest.h"
#include "ui/PreNextBtn.h"

#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"

#include <functional>

namespace UiTest {

// The wizard's gap label (60 x 40 in the unit the wizard shows), made with
// two clicks on Next; `eachPage` looks at every page before its Next is clicked.
inline void makeLabelInWizard(QWidget *modal, bool &made, const std::function<void(NewsGuideVC *)> &eachPage = {},
                              const QString &width = QStringLiteral("60"), const QString &height = QStringLiteral("40"))
{
    auto *wizard = qobject_cast<NewsGuideVC *>(modal);
    ASSERT_NE(wizard, nullptr);
    if (eachPage)
        eachPage(wizard);
    clickThrough(wizard->nextBtn());
    ASSERT_TRUE(waitForAnimations());
    ASSERT_EQ(wizard->currentIndex(), 1);
    QTest::keyClicks(wizard->labelSizeVC()->printWidthView()->printWTextFiled(), width);
    QTest::keyClicks(wizard->labelSizeVC()->printHeightView()->printWTextFiled(), height);
    ASSERT_TRUE(waitFor([&] { return wizard->nextBtn()->enable(); }));
    if (eachPage)
        eachPage(wizard);
    clickThrough(wizard->nextBtn());
    made = true;
}

} // namespace UiTest
