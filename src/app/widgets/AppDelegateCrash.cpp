/*
 * Turns the rescue note left by the last run's crash into launch settings, and later opens the
 * rescued copy as an unsaved label. takeCrashRescue runs first: an unreadable rescue is dropped
 * after an alert, and a ready one stores the crash flag and path in UserDefaults before the note
 * is cleared. openRescuedCopy then checks a path it is given against that copy and uses up
 * m_rescue, so the copy opens at most once. The rescue is finished once the tab's page exists.
 */
#include "app/widgets/AppDelegate.h"

#include "document_window/HomePageVC.h"
#include "label/WdLabel.h"
#include "platform/UserDefaults.h"
#include "ui/COLUIHelper.h"
#include "util/DzLanguage.h"

#include <utility>

void AppDelegate::takeCrashRescue()
{
    const QString folder = CrashHandler::defaultSettings().recoveryFolder;
    m_rescue = CrashHandler::takeRescue(folder);
    // An unreadable rescue is reset to empty, so openRescuedCopy cannot match it later.
    if (m_rescue.kind == CrashHandler::Rescue::Unreadable) {
        m_rescue = {};
        COLUIHelper::col_showAlertForWindow(
            m_window, DzLanguage::stringForKey(QStringLiteral("无法恢复标签")),
            DzLanguage::stringForKey(
                QStringLiteral("Tabrino 意外退出时保存的标签副本已损坏，无法打开。您自己的标签文件没有改动。")),
            DzLanguage::stringForKey(QStringLiteral("确定")));
        return;
    }
    // Any kind other than Ready or Unreadable stores no settings.
    if (m_rescue.kind != CrashHandler::Rescue::Ready)
        return;
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(1, QStringLiteral("WdIsCrashKey"));
    // The copy's path wins. With copyPath empty and ownPath set, ownPath is stored instead.
    defaults.setObject(m_rescue.copyPath.isEmpty() ? m_rescue.ownPath : m_rescue.copyPath,
                       QStringLiteral("CrashSystemDire"));
    // The note has done its work; the copy stays until its tab is open.
    CrashHandler::finishRescue(folder, {});
}

bool AppDelegate::openRescuedCopy(const QString &path)
{
    // Only a Ready rescue that has a copy, and only the exact path of that copy, is taken over.
    // Any other path returns false and is opened the ordinary way.
    if (m_rescue.kind != CrashHandler::Rescue::Ready || m_rescue.copyPath.isEmpty() || path != m_rescue.copyPath)
        return false;
    // m_rescue is emptied before the open, so a second call with the same path returns false.
    const CrashHandler::Rescue rescue = std::exchange(m_rescue, {});
    const QString folder = CrashHandler::defaultSettings().recoveryFolder;
    // The callback works on its own captured rescue and folder, because m_rescue is already empty
    // when it runs.
    m_kvTabVC->openDocument(path, false, [rescue, folder](HomePageVC *page) {
        if (WdLabel *label = page->editLabel()) {
            // Save goes to the label's own file, or asks where for a label
            // that never had one: the user decides what is kept.
            if (rescue.ownPath.isEmpty()) {
                label->setSystemDire(std::nullopt);
                label->setLabelName(QStringLiteral("crash KVL"));
            } else {
                label->setSystemDire(rescue.ownPath);
            }
            label->setNeedSave(true);
            page->reloadSaveStatus();
        }
        // The rescue is finished even when the page has no edit label.
        CrashHandler::finishRescue(folder, rescue);
    });
    return true;
}
