#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class MirrorImageBtn;
class PreferencesTitleCell;
class Product;
class QLabel;
class QPushButton;
class SLBaseView;
class SLDownMenuView;
class SLHelpView;
class SLImageView;
class SLTextField;
class SizeModel;
class WdSwitch;

// The Preferences window: a side menu of three rows, each showing one page:
// the print defaults, the interface language, and the about page. Every
// opening builds new pages from the stored values; only a page's Save
// writes anything.
class PreferencesVC : public QDialog {
    Q_OBJECT
public:
    enum Page { PrintPage = 0, LanguagePage = 1, AboutPage = 2 };

    explicit PreferencesVC(QWidget *parent = nullptr);
    ~PreferencesVC() override;

    // Registers the window under "Preferences" (print page) and under
    // "AboutVC" (the about page), the names the main menu opens.
    static void install();
    static constexpr const char *kStoryboard = "Preferences";
    static constexpr const char *kIdentifier = "Preferences";
    static constexpr const char *kAboutIdentifier = "AboutVC";
    static constexpr const char *kSaveNotice = "SLPreferencesSaveNotic";

    // How the program restarts into a new language: runs the quit road
    // (the save check of every document) and starts the new instance only
    // when it is confirmed. `stayedOpen` runs when the program stays open
    // (cancelled, or the start failed). Installed by the application.
    using RelaunchRoad = std::function<void(std::function<void()> stayedOpen)>;
    static void setRelaunchRoad(RelaunchRoad road);

    // ---- side menu ----
    qint64 selectedIndex() const { return m_selectedIndex; }
    // A click on a side-menu row; -1 clears the selection (the page stays).
    void selectRow(int row);
    QWidget *currentPage() const;
    PreferencesTitleCell *titleCell(int row) const;
    // Side-menu width: the text of "打印设置" + 33.
    static double sideMenuWidth();

    // ---- print page ----
    void clickSubBtn();
    void clickAddBtn();
    // The copies field finished editing: above 499 becomes 499.
    void controlTextDidEndEditing();
    // Commits the copies field into 1 … 499 (a click on the page, Save).
    void commitCopies();
    void saveAction();
    void cancleAction();
    int printCount() const { return m_printCount; }
    SLTextField *countTextFiled() const { return m_countTextFiled; }
    MirrorImageBtn *mirrorSwitch() const { return m_mirrorSwitch; }
    MirrorImageBtn *verSwitch() const { return m_verSwitch; }
    WdSwitch *oneByOneSwitch() const { return m_oneByOneSwitch; }
    WdSwitch *antiColorSwitch() const { return m_antiColorSwitch; }
    SLImageView *subImage() const { return m_submgV; }
    SLDownMenuView *qualityMenu() const { return m_qualityMenu; }
    SLDownMenuView *darknessMenu() const { return m_darknessMenu; }
    QLabel *darknessLabel() const { return m_darknessLabel; }
    QPushButton *printSaveButton() const { return m_printSave; }
    QPushButton *printCancelButton() const { return m_printCancel; }

    // The four qualities, stored as these source texts in every language.
    static QStringList qualityKeys();

    // The darkness rows for a printer (null: none connected) and the stored value.
    struct DarknessList {
        QStringList titles;  // shown
        QStringList values;  // stored when the row is chosen
        QString current;     // the list's title
        QString recommendKey;
        bool hidden = false; // printers that take no darkness from here
    };
    static DarknessList darknessListFor(const Product *printer, const QString &stored);

    // ---- language page ----
    static QStringList languageTitles();
    static QStringList languageCodes();
    // The row of the stored "appLanguage", else of the running language; -1 for none.
    static int languageRowFor(const QString &stored);
    qint64 selectedLanguageType() const { return m_selectedLanguageType; }
    const QList<std::shared_ptr<SizeModel>> &languageArr();
    void saveLanguageAction();
    SLDownMenuView *languageMenu() const { return m_languageMenu; }
    SLHelpView *helpView() const { return m_helpView; }
    WdSwitch *usageSwitch() const { return m_usageSwitch; }
    QPushButton *languageSaveButton() const { return m_languageSave; }

    // ---- about page ----
    QLabel *versionLabel() const { return m_versionLabel; }

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

public:
    // Escape and the close button: closes without writing.
    void reject() override;

private:
    void setUpSideMenu();
    void setUpPrinterSettingView();
    void setUpLanguageView();
    void setUpAboutView();
    void showPage(QWidget *page);
    void updateSubImage();
    void updateOneByOneSwitch();
    QPushButton *makeButton(const QString &key, bool primary, QWidget *parent);
    double buttonWidth() const;
    void placeButtons(QWidget *page, QPushButton *cancel, QPushButton *save);
    void closeWindow(bool saved);

    qint64 m_selectedIndex = 0;
    SLBaseView *m_printerSettingView = nullptr;
    SLBaseView *m_languageView = nullptr;
    SLBaseView *m_aboutView = nullptr;
    QWidget *m_currentView = nullptr;
    QWidget *m_lastView = nullptr;
    SLBaseView *m_contentView = nullptr;
    QList<PreferencesTitleCell *> m_cells;

    SLTextField *m_countTextFiled = nullptr;
    MirrorImageBtn *m_mirrorSwitch = nullptr;
    MirrorImageBtn *m_verSwitch = nullptr;
    WdSwitch *m_oneByOneSwitch = nullptr;
    WdSwitch *m_antiColorSwitch = nullptr;
    int m_printCount = 1;
    SLImageView *m_submgV = nullptr;
    SLBaseView *m_printCountView = nullptr;
    std::optional<QString> m_printQualityStr;
    std::optional<QString> m_defaultSystemDarkness;
    SLDownMenuView *m_qualityMenu = nullptr;
    SLDownMenuView *m_darknessMenu = nullptr;
    QLabel *m_darknessLabel = nullptr;
    QPushButton *m_printSave = nullptr;
    QPushButton *m_printCancel = nullptr;

    QList<std::shared_ptr<SizeModel>> m_languageArr;
    qint64 m_selectedLanguageType = 0;
    SLDownMenuView *m_languageMenu = nullptr;
    SLHelpView *m_helpView = nullptr;
    WdSwitch *m_usageSwitch = nullptr;
    QPushButton *m_languageSave = nullptr;

    QLabel *m_versionLabel = nullptr;
    bool m_closed = false;
};
