#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class Product;
class QPushButton;
class WdMenuView;

// The printer options sheet: the driver options system printing passes to
// the installed driver (method, darkness, speed, colour, feed, after-print,
// gap, offsets, rotation, circular label), one drop-down row each, stored in
// the preferences on Save only.
class PrinterFeaturesVC : public QDialog {
    Q_OBJECT
public:
    enum Option {
        PrintMethod,
        PrintBlackGapHeight,
        PrintBlackOffset,
        PrintDarkness,
        PrintSpeed,
        ColorMode,
        HorizontalOffset,
        VerticalOffset,
        PrintOrientation,
        FeedOffset,
        IsCircularTag,
        AfterPrint,
        OptionCount
    };

    explicit PrinterFeaturesVC(QWidget *parent = nullptr);

    // The row of an option, or null when this printer's set has none.
    WdMenuView *menuView(Option option) const { return m_menus[option]; }
    // The title of the row picked for an option; empty until one is picked.
    QString optionText(Option option) const { return m_texts[option]; }
    // The first set of rows (models named "X…").
    bool isX377View() const { return m_isX377; }

    void saveAction();
    void cancleAction();

    // Window size and row width by interface language.
    static QSize viewSize();
    static double rowWidth();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setUpX377View();
    void setUpDefaultView();
    void buildColumns(const QList<Option> &first, const QList<Option> &second);
    WdMenuView *makeRow(Option option, QWidget *parent);
    // The rows of an option as shown, and the one shown as selected now.
    static QStringList rowsOf(Option option);
    static QString selectedTitleOf(Option option);
    void store(Option option) const;

    bool m_isX377 = false;
    bool m_hideCircular = false;
    std::array<WdMenuView *, OptionCount> m_menus{};
    std::array<QString, OptionCount> m_texts{};
    // Picked row numbers: localised titles are matched by position.
    std::array<int, OptionCount> m_picked{};
    QPushButton *m_saveBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
