#pragma once

#include "label/WdChildrenLabel.h"

// The label's data layer: the bound data file and sheet, the current record
// and the record count, and what the label contains that counts records.
//
// Observed keys (acted on by the top layer): "dataFile", "dataSheet",
// "isRepeatRemind", "needSave".
class DzPDF;

class WdDatabaseLabel : public WdChildrenLabel {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> dataFile READ dataFile WRITE setDataFile)
    Q_PROPERTY(int dataSheet READ dataSheet WRITE setDataSheet)
    Q_PROPERTY(bool isRepeatRemind READ isRepeatRemind WRITE setIsRepeatRemind)
    Q_PROPERTY(bool needSave READ needSave WRITE setNeedSave)
    Q_PROPERTY(int currentPageNumber READ currentPageNumber WRITE setCurrentPageNumber)
    Q_PROPERTY(int maxPageNumber READ maxPageNumber WRITE setMaxPageNumber)
    Q_PROPERTY(bool isCotainCounterObj READ isCotainCounterObj WRITE setIsCotainCounterObj)
    Q_PROPERTY(bool isCotainAddressObj READ isCotainAddressObj WRITE setIsCotainAddressObj)
public:
    explicit WdDatabaseLabel(QObject *parent = nullptr);
    ~WdDatabaseLabel() override;

    const std::optional<QString> &dataFile() const { return m_dataFile; }
    void setDataFile(const std::optional<QString> &v);
    int dataSheet() const { return m_dataSheet; }
    void setDataSheet(int v);
    bool isRepeatRemind() const { return m_isRepeatRemind; }
    void setIsRepeatRemind(bool v);
    bool needSave() const { return m_needSave; }
    // Setting it counts a change to save.
    void setNeedSave(bool v);
    // 1-based; setting it does not refill the elements.
    int currentPageNumber() const { return m_currentPageNumber; }
    void setCurrentPageNumber(int v);
    int maxPageNumber() const { return m_maxPageNumber; }
    void setMaxPageNumber(int v);
    bool isCotainCounterObj() const { return m_isCotainCounterObj; }
    void setIsCotainCounterObj(bool v);
    bool isCotainAddressObj() const { return m_isCotainAddressObj; }
    void setIsCotainAddressObj(bool v);

    // Record-count-changed and current-record-changed blocks (document page).
    void didChangedMaxPageHandler(std::function<void()> maxPageChanged,
                                  std::function<void()> currentPageChanged);
    void runDidChangedMaxPageBlock() const;
    void runDidChangedCurrentPageBlock() const;

    // A spreadsheet, PDF pages, a sheet layout, counters or a contact list
    // make the label stand for several records.
    bool hasRecordSource() const;
    // Recomputes the record count from the record sources and keeps the
    // current record within it; then the max-page handler. Without a record
    // source the count is 1 and nothing else happens.
    virtual void checkMaxPage();
    // Makes record `page` (clamped to 1 … maxPageNumber) current and fills
    // every bound element for it; redraws, runs the current-page handler,
    // then `completion`, and posts "WdjumpToPageNotic". Runs on the caller's
    // thread and finishes before it returns.
    void jumpToPage(int page, const std::function<void()> &completion);
    // Page navigator: each jump is followed by didChangePageCallBack with
    // the new record number. Nothing without a record source.
    void nextPage();
    void prevPage();
    void changePageByIndex(int page);
    bool canNextPage() const;
    bool canPrevPage() const;
    const std::function<void(int)> &didChangePageCallBack() const { return m_didChangePageCallBack; }
    void setDidChangePageCallBack(std::function<void(int)> block) { m_didChangePageCallBack = std::move(block); }
    // Binds imported PDF pages: adds one PDF element over the printable
    // area showing record 1. The completion is not called.
    void bindDataByPDF(const std::shared_ptr<DzPDF> &pdf, const std::function<void()> &completion);

    // Adopts an element into the label; the editing layer implements it.
    virtual void addChild(const std::shared_ptr<WdRectObject> &element, bool isFirstChild);

    // Saves through the file layer; a good save clears needSave unless the
    // label changed while it ran.
    void saveInfoToPath(const QString &path, SaveCallBack endCallBack) override;

    void initClassTypeAndAddObserver() override;

private:
    void savedAsOf(quint64 changes);
    void jumpAndTell(int page);
    void runReloadChildLayout();

    std::optional<QString> m_dataFile;
    int m_dataSheet = 0;
    bool m_isRepeatRemind = false;
    bool m_needSave = false;
    quint64 m_changesToSave = 0;
    int m_currentPageNumber = 1;
    int m_maxPageNumber = 1;
    bool m_isCotainCounterObj = false;
    bool m_isCotainAddressObj = false;
    std::function<void()> m_didChangedMaxPageBlock;
    std::function<void()> m_didChangedCurrentPageBlock;
    std::function<void(int)> m_didChangePageCallBack;
};
