#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QPropertyAnimation;
class SLBaseView;
class SLOutlineView;
class WdLabel;

// The page of one open label document: top bar, left tool bar, canvas,
// right bar and bottom bar around its label, and the label's create, open,
// save and export operations. Only the page of the selected tab observes the
// page-level notifications (activate/deactivate follow the tab selection).
class HomePageVC : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int rightBarWidth READ rightBarWidth WRITE setRightBarWidth)
public:
    explicit HomePageVC(QWidget *parent = nullptr);
    ~HomePageVC() override;

    // The twelve notifications the selected page reacts to.
    static const QStringList &pageNotificationNames();
    // Makes the canvas of a page (installed by the canvas); without one the
    // page shows a picture of its label.
    static void setCanvasFactory(std::function<QWidget *(HomePageVC &page)> factory);

    WdLabel *editLabel() const { return m_label.get(); }
    QWidget *topBarView() const { return m_topBar; }
    SLBaseView *rightView() const { return m_rightView; }
    SLOutlineView *outlineView() const { return m_outline; }
    QWidget *leftBarSlot() const { return m_leftBar; }
    QWidget *canvasView() const { return m_canvas; }
    SLBaseView *bottomToolView() const { return m_bottom; }

    void activate();
    void deactivate();
    bool isActive() const { return m_active; }

    bool rightBarIsOpen() const { return m_rightBarIsOpen; }
    void setRightBarIsOpen(bool open) { m_rightBarIsOpen = open; }
    void expandRightBarView(bool open);
    int rightBarWidth() const;
    void setRightBarWidth(int width);

    void reloadLabelInfo();
    void showArrayProperty();
    void resetBorderStyle();
    void newsFile();
    void reloadSaveStatus();

    // ---- the label ----
    void createLabelWithName(const QString &name, const QString &sizeName, double width, double height,
                             qint64 masksToBoundsType, qint64 gapType, bool isPrintHorizontal);
    void createPDFWithName(const QString &name, double width, double height, qint64 masksToBoundsType,
                           bool isPrintHorizontal, quint64 orientation, const QStringList &pdfContents);
    // Opens the file into the page. An unreadable file changes nothing: the
    // reader's reason is shown and false returned.
    bool loadLabelFromDocumentPath(const QString &path, bool isTemplate, QString *error = nullptr);
    bool dropOpenKvl(const QString &path);
    // Save check: the completion runs after a good save or "don't save",
    // never after a cancel or a failed save.
    void checkLabelNeedSave(std::function<void()> completion);
    void saveLabelSelf(std::function<void()> completion = {});
    void saveAs(std::function<void()> completion = {});
    // Writes the label to its own file; the completion runs only after a good write.
    void saveDocumentFileForScopedURL(const QString &path, std::function<void()> completion);
    void saveImageAs(const QImage &image);

    void setNewsFileCallBack(std::function<void()> b) { m_newsFile = std::move(b); }
    void setChangeFileNameCallBack(std::function<void(const QString &)> b) { m_changeFileName = std::move(b); }
    void setChangePanelNameCallBack(std::function<void(const QString &)> b) { m_changePanelName = std::move(b); }
    void setOpenCallBack(std::function<void()> b) { m_open = std::move(b); }
    const std::function<void()> &openCallBack() const { return m_open; }

    // The name Save As proposes.
    QString proposedSaveName() const;

signals:
    // A page notification reached this page.
    void pageNotification(const QString &name);
    void saveStatusChanged();
    void labelInfoReloaded();
    void rightBarAnimationFinished(bool open);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void bindLabel(std::unique_ptr<WdLabel> label);
    void handle(const QString &name);
    void showFailure(const QString &message);
    void writeLabel(const QString &path, std::function<void(bool)> done);

    std::unique_ptr<WdLabel> m_label;
    QWidget *m_topBar;
    QWidget *m_main;
    QWidget *m_leftBar;
    QWidget *m_canvas = nullptr;
    SLBaseView *m_rightView;
    SLOutlineView *m_outline = nullptr;
    SLBaseView *m_bottom;
    QPropertyAnimation *m_rightAnimation = nullptr;
    bool m_active = false;
    bool m_rightBarIsOpen = false;
    int m_rightWidth = 0;
    std::function<void()> m_newsFile;
    std::function<void(const QString &)> m_changeFileName;
    std::function<void(const QString &)> m_changePanelName;
    std::function<void()> m_open;
};
