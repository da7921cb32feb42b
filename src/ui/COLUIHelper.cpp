/*
 * Alerts and questions for the user. Each entry point first checks an installable presenter or
 * asker held in a function-local static, and only without one builds a QMessageBox. The blocking
 * variants run it with exec(), and the sheet variant answers asynchronously. Button roles come
 * from position: the first accepts, the last rejects and any in between is destructive.
 */
#include "ui/COLUIHelper.h"

#include "util/DzLanguage.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "context/PrintDispatchHooks.h"
#include "context/SystemPrintHooks.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Created on first use, so no static initialisation order is involved. It stays empty until
// setPresenter is called.
COLUIHelper::Presenter &presenterSlot()
{
    static COLUIHelper::Presenter presenter;
    return presenter;
}

COLUIHelper::Asker &askerSlot()
{
    static COLUIHelper::Asker asker;
    return asker;
}

QWidget *alertParent()
{
    // Null when the main window is not a QWidget; the box then has no parent.
    return qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
}
} // namespace

void COLUIHelper::col_showAlertForWindow(QWidget *, const QString &title, const QString &message,
                                         const QString &buttonText)
{
    // An installed presenter replaces the box completely and returns at once.
    if (presenterSlot()) {
        presenterSlot()(title, message, buttonText);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, message, QMessageBox::NoButton, alertParent());
    box.setObjectName(QStringLiteral("COLUIHelperAlert"));
    // The title is also the main text and the message the informative text, so both show in the
    // box body.
    box.setText(title);
    box.setInformativeText(message);
    box.setWindowModality(Qt::ApplicationModal);
    // An empty button text falls back to the localised confirm key.
    box.addButton(buttonText.isEmpty() ? DzLanguage::stringForKey(QStringLiteral("确定")) : buttonText,
                  QMessageBox::AcceptRole);
    box.exec();
}

namespace {

// First button accepts, the last one rejects, any between (Don't Save) destroys.
QMessageBox::ButtonRole roleOf(int index, qsizetype count)
{
    // Three buttons give accept, destructive, reject; two give accept, reject; a single button is
    // index 0 and so accepts.
    if (index == 0)
        return QMessageBox::AcceptRole;
    return index == count - 1 ? QMessageBox::RejectRole : QMessageBox::DestructiveRole;
}

} // namespace

int COLUIHelper::col_askForWindow(QWidget *, const QString &title, const QString &message,
                                  const QStringList &buttons)
{
    if (askerSlot())
        return askerSlot()(title, message, buttons);
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::NoButton, alertParent());
    box.setObjectName(QStringLiteral("COLUIHelperQuestion"));
    box.setText(title);
    box.setInformativeText(message);
    box.setWindowModality(Qt::ApplicationModal);
    QList<QAbstractButton *> made;
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *b = box.addButton(buttons[i], roleOf(i, buttons.size()));
        if (i == 0)
            box.setDefaultButton(b);
        made << b;
    }
    // Escape presses the last button (Cancel in every question).
    if (!made.isEmpty())
        box.setEscapeButton(made.last());
    box.exec();
    // This is the index of the clicked button in the list built here. With an empty list the box
    // supplies its own button, which is not in the list, so the result is -1.
    return int(made.indexOf(box.clickedButton()));
}

void COLUIHelper::col_askSheetForWindow(QWidget *window, const QString &title, const QString &message,
                                        const QStringList &buttons, std::function<void(int)> answer)
{
    if (askerSlot()) {
        const int index = askerSlot()(title, message, buttons);
        if (answer)
            answer(index);
        return;
    }
    // Given a window, the box is parented to it and is window-modal; otherwise it is parented to
    // the main window and is application-modal. WA_DeleteOnClose frees it after it closes.
    auto *box = new QMessageBox(QMessageBox::Information, title, message, QMessageBox::NoButton,
                                window ? window : alertParent());
    box->setObjectName(QStringLiteral("COLUIHelperSheet"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setText(title);
    box->setInformativeText(message);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    // Both values are shared_ptr because the lambdas outlive this call and must share the button
    // list and the chosen index.
    auto made = std::make_shared<QList<QAbstractButton *>>();
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *b = box->addButton(buttons[i], roleOf(i, buttons.size()));
        if (i == 0)
            box->setDefaultButton(b);
        made->append(b);
    }
    if (!made->isEmpty())
        box->setEscapeButton(made->last());
    // The answer comes once, whether a button was pressed or the box closed,
    // and only after the box is gone: what it opens (a save question, a save
    // panel) is then the window in front, with the keyboard.
    auto chosen = std::make_shared<int>(-1);
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [made, chosen](QAbstractButton *b) { *chosen = int(made->indexOf(b)); });
    QObject::connect(box, &QMessageBox::finished, box, [answer, chosen](int) {
        if (answer)
            QMetaObject::invokeMethod(qApp, [answer, chosen] { answer(*chosen); }, Qt::QueuedConnection);
    });
    // open() shows the box and returns at once.
    box->open();
}

void COLUIHelper::setPresenter(Presenter presenter)
{
    // Assigning an empty function brings back the real message box.
    presenterSlot() = std::move(presenter);
}

void COLUIHelper::setAsker(Asker asker)
{
    askerSlot() = std::move(asker);
}

void COLUIHelper::installPrintHooks()
{
    // The print roads may warn from their worker threads; the alert runs on the main thread.
    auto show = [](const QString &title, const QString &message, const QString &button) {
        // The alert is shown directly on the main thread; from any other thread the captured
        // strings are copied into a task on the main queue.
        if (MainQueue::isMainThread())
            col_showAlertForWindow(nullptr, title, message, button);
        else
            MainQueue::async([=] { col_showAlertForWindow(nullptr, title, message, button); });
    };
    PrintDispatchHooks::shared().showAlert = show;
    SystemPrintHooks::shared().showAlert = [show](const QString &title, const QString &message) {
        // The system print hook supplies no button text, so the localised confirm key is used.
        show(title, message, DzLanguage::stringForKey(QStringLiteral("确定")));
    };
}
