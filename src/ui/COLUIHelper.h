#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The one road by which the program tells the user something: a one-button
// informational alert, run application-modally. Tests and unattended runs
// install a presenter that answers instead of a window.
class COLUIHelper {
public:
    using Presenter = std::function<void(const QString &title, const QString &message,
                                         const QString &buttonText)>;
    // Several buttons; answers the index of the pressed one (-1 when closed).
    using Asker = std::function<int(const QString &title, const QString &message,
                                    const QStringList &buttons)>;

    // Shows the alert and returns when the user pressed the button. The
    // window argument is not used: the alert belongs to the application.
    static void col_showAlertForWindow(QWidget *window, const QString &title,
                                       const QString &message, const QString &buttonText);
    // A question with several buttons, the first being the default.
    static int col_askForWindow(QWidget *window, const QString &title, const QString &message,
                                const QStringList &buttons);

    // The same question as a sheet on `window` (window-modal, returns at
    // once); `answer` gets the pressed button's index later (-1 when closed).
    // An installed asker answers instead, before this returns.
    static void col_askSheetForWindow(QWidget *window, const QString &title, const QString &message,
                                      const QStringList &buttons, std::function<void(int)> answer);
    // Empty presenter or asker: the real message box.
    static void setPresenter(Presenter presenter);
    static void setAsker(Asker asker);

    // Routes the print roads' warnings here (done once at start-up).
    static void installPrintHooks();
};
