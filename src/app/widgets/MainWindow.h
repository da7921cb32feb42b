#pragma once

#include <QMainWindow>
#include <QSizeF>

class KVTabVC;
class QLabel;

// The single main window: our own top strip with the logo over the document
// tabs. Native decorations; dialogs are transient for it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Content and minimum sizes for a screen resolution (points).
    static QSizeF contentSizeForDpi(int dpi);
    static QSizeF minimumSizeForDpi(int dpi);
    // Sizes the window by the resolution, clamped to the available screen area, centred.
    void applyGeometry(int dpi);
    // Keeps the window with its frame inside the screen's available area,
    // shrinking it (and its minimum) where the screen is smaller.
    void fitToScreen(bool centre);

    void setKvTabVC(KVTabVC *tabs);
    KVTabVC *kvTabVC() const { return m_tabs; }
    QWidget *logoView() const { return m_logo; }

signals:
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_strip;
    QWidget *m_logo;
    KVTabVC *m_tabs = nullptr;
};
