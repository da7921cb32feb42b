#pragma once

#include "materials/LogoModel.h"

#include "materials/widgets/PickerDialog.h"

#include <QDialog>
#include <QList>
#include <memory>

class LogoVC;

// The picture picker: favourites, the built-in clip art and the cloud
// picture groups, one grid each. OK hands the picture chosen in the shown
// grid to the visible page ("SLInsertLogoNotic") and closes.
//
// Tabs: 0 favourites, 1 clip art, 2 + i the cloud group i; group tabs are
// made the first time their entry (or one further right) is clicked.
class LogoTabVC : public PickerDialog {
    Q_OBJECT
public:
    static constexpr const char *kStoryboardName = "LogoSB";
    static constexpr const char *kStoryboardID = "LogoTabID";

    // Registers the window under its name.
    static void install();

    explicit LogoTabVC(QWidget *parent = nullptr);
    ~LogoTabVC() override;

    LogoVC *childAt(int index) const;

    void featchData();
    void setUpView();
    void reloadBottomBtn() override;
    void clickDoneBtn() override;
    void clickCloseBtn() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void selectGroupTab(int t);
    void addChild(LogoVC *child);

    bool m_ended = false;
};
