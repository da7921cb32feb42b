#pragma once

#include <QDialog>
#include <memory>

class MultiLineColumnVC;
class PreNextBtn;
class WDMultiLineColumnInfo;
class WdLabel;

// The sheet-layout window of an open sheet label: the layout page in edit
// mode with Close and Save. Save gives the label the new layout and the new
// size of one label as one undo step, then posts
// "kDidChangeLabelHeightNotic" and "kChangeTagWidthHeightNotic"; the paper
// kind and the shape stay. Registered by window name for the label bar.
class MultiLineColumnWindowVC : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *kStoryboardName = "MultiLineColumnWindowSB";
    static constexpr const char *kStoryboardID = "MultiLineColumnWindowID";

    explicit MultiLineColumnWindowVC(QWidget *parent = nullptr);
    // Registers the window by its name and the layout page with the wizard.
    static void install();
    // The save: `label` gets the layout and a label size of w × h mm.
    static void applyLayout(WdLabel &label, const std::shared_ptr<WDMultiLineColumnInfo> &info, double w, double h);

    MultiLineColumnVC *multiLineColumnVC() const { return m_multiLineColumnVC; }
    PreNextBtn *nextBtn() const { return m_nextBtn; }
    PreNextBtn *closeBtn() const { return m_closeBtn; }

    void reloadBottomBtn();
    void clickCloseBtn();
    void nextAction();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MultiLineColumnVC *m_multiLineColumnVC;
    PreNextBtn *m_closeBtn;
    PreNextBtn *m_nextBtn;
    bool m_appeared = false;
};
