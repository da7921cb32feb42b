#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QPropertyAnimation;
class QTimer;
class RightSideBarVC;
class SLBaseView;
class SLBottomBarView;
class SLOutlineView;
class SLSideBarView;
class WdLabel;
class WdLabelEditor;
class WdRectObject;
struct Notification;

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
    SLOutlineView *outlineView() const;
    SLSideBarView *leftSideBarView() const { return m_leftBar; }
    RightSideBarVC *rightBarVC() const { return m_rightBar; }
    WdLabelEditor *labelEditor() const;
    QWidget *canvasView() const { return m_canvas; }
    SLBottomBarView *bottomToolView() const { return m_bottom; }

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
    // The same for a label read elsewhere from `path`: null with the reason
    // why it could not be read.
    bool takeOpenedLabel(const QString &path, std::unique_ptr<WdLabel> label, QString reason, bool isTemplate,
                         QString *error = nullptr);
    // Told the file and the reason instead of the alert, when set (opens
    // that gather their failures into one alert).
    void setOpenFailed(std::function<void(const QString &path, const QString &reason)> failed)
    {
        m_openFailed = std::move(failed);
    }
    bool dropOpenKvl(const QString &path);
    // A second later: the opened file's cover and its place in the recent list.
    void recordOpenedFile(const QString &path);
    // Save check: the completion runs after a good save or "don't save",
    // never after a cancel or a failed save. The question is titled with the
    // document's name, as its tab shows it.
    void checkLabelNeedSave(std::function<void()> completion, const QString &documentName = {});
    void saveLabelSelf(std::function<void()> completion = {});
    void saveAs(std::function<void()> completion = {});
    // Writes the label to its own file; the completion runs only after a good write.
    void saveDocumentFileForScopedURL(const QString &path, std::function<void()> completion);
    void saveImageAs(const QImage &image);
    // Whether the label may be written to `path`: not over the file it came
    // from when that would lose the elements left out at opening, unless
    // the user chooses so in plain words. `again`: the user wants another
    // name.
    bool mayReplaceOwnFile(const QString &path, bool *again);
    // Hands the label's file text, as it would be saved now, to the crash
    // handler: the label's records are taken here (GUI thread, a moment
    // after each change) and the text is written from them on a queue of
    // the page's, so a large label never stalls the window; rescueKept()
    // follows on the GUI thread. Only the latest request is kept.
    void keepRescueText();
    // A second after the edits pause.
    static constexpr int kRescueDebounceMs = 1000;

    void setNewsFileCallBack(std::function<void()> b) { m_newsFile = std::move(b); }
    void setChangeFileNameCallBack(std::function<void(const QString &)> b) { m_changeFileName = std::move(b); }
    void setChangePanelNameCallBack(std::function<void(const QString &)> b) { m_changePanelName = std::move(b); }
    void setOpenCallBack(std::function<void()> b) { m_open = std::move(b); }
    const std::function<void()> &openCallBack() const { return m_open; }

    // The name Save As proposes.
    QString proposedSaveName() const;

    // ---- selection and insertion ----
    // The right-bar panel and the tool-bar row of an element; -1 each for
    // a kind with none.
    struct PanelChoice {
        int panel = -1;
        int row = -1;
    };
    static PanelChoice panelChoiceFor(const QObject *element);
    // A new selection: its panel and tool, and the right bar opens.
    void didRevicedSelectChildNotic(QObject *element);
    // After a choice in the outline: the panel of the last selected element that has one.
    void reloadWithSelectedObj();
    // A tool of the left tool bar was chosen.
    void sideBarDidSelect(int row);
    // Opens the picture library (tool row 3).
    void showLogoVC();
    // A picture file chosen in the open panel becomes the first element.
    void openImage();
    // A picture reference from the library: a cloud address (image cache),
    // a stored file name (the content itself) or a bundled picture's name.
    void insertPicture(const QString &reference, bool isLogo);
    // Stores a picture with the label and inserts it as the first element.
    void saveWithImage(const QImage &image, bool isLogo);
    // The same for pasted, dropped and captured pictures, which are also
    // remembered and announced ("SLInsertLocalImageNotic").
    void saveCaptureWithImage(const QImage &image);
    // Every selected picture element takes the referenced picture, one undo step each.
    void editLogoContent(const QString &imageName);

    // The picture cache of cloud pictures (by address); unset: none cached.
    static void setImageCacheLookup(std::function<QImage(const QString &address)> lookup);
    // Opens the picture library; unset: a note that it is not available.
    static void setLogoLibraryRunner(std::function<void(HomePageVC &page)> runner);
    // Bundled picture by name (null when there is none).
    static QImage applicationImage(const QString &name);

signals:
    // A page notification reached this page.
    void pageNotification(const QString &name);
    void saveStatusChanged();
    // The crash handler holds the text of the label as it was at the last
    // keepRescueText().
    void rescueKept();
    void labelInfoReloaded();
    void rightBarAnimationFinished(bool open);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void bindLabel(std::unique_ptr<WdLabel> label);
    // Once the page is laid out: a new label larger than the canvas is shown at the fit zoom.
    void fitNewLabelToTheCanvas();
    void handle(const Notification &notification);
    void buildRightBar();
    void addElement(quint64 kind, QObject *settings, bool dynamicLineSpace);
    void insertStoredPicture(const QString &name, bool isLogo);
    void rollCheck();
    // Usage statistics: the size of the label just opened or made.
    void recordLabelSize();
    void jumpToRecord(int page);
    // The sheet saying that a label opened without some of its elements.
    void showLeftOutElements();
    void showFailure(const QString &message);
    void writeLabel(const QString &path, std::function<void(bool)> done);
    void scheduleRescueText();

    std::unique_ptr<WdLabel> m_label;
    std::function<void(const QString &, const QString &)> m_openFailed;
    QWidget *m_topBar;
    bool m_fitNewLabel = false; // a new label waits for the canvas's size
    QWidget *m_main;
    SLSideBarView *m_leftBar = nullptr;
    QWidget *m_canvas = nullptr;
    SLBaseView *m_rightView;
    RightSideBarVC *m_rightBar = nullptr;
    SLBottomBarView *m_bottom;
    QPropertyAnimation *m_rightAnimation = nullptr;
    bool m_active = false;
    bool m_rightBarIsOpen = false;
    int m_rightWidth = 0;
    std::function<void()> m_newsFile;
    std::function<void(const QString &)> m_changeFileName;
    std::function<void(const QString &)> m_changePanelName;
    std::function<void()> m_open;
    QTimer *m_rescueTimer = nullptr;
};
