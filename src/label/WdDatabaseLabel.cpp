/*
 * Gives the label its record model: the record count, the current record, and how each bound
 * element is refilled for a record. checkMaxPage works out the count from PDF pages, spreadsheet
 * rows, counter pages, contacts or the sheet layout. jumpToPage writes record values into tables,
 * content elements, counters, PDF and address elements. The navigator methods route through
 * jumpAndTell, and saving a spreadsheet-bound label wraps the save between jumps to record 1 and
 * back. A change counter ties needSave to the save that covered it.
 */
#include "label/WdDatabaseLabel.h"

#include "datasource/DzExcel.h"
#include "label/RecordBinding.h"
#include "document/WdPDF.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"
#include "document/file/DzPDF.h"
#include "document/file/PDFList.h"
#include "document/file/PDFObj.h"
#include "pdf/PDFPageExt.h"
#include "elements/WdCounter.h"
#include "elements/WdQRCode.h"
#include "elements/WdTable.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "document/WDMultiLineColumnInfo.h"
#include "util/StringExt.h"

#include <QPdfDocument>
#include <QPointer>
#include <algorithm>
#include <limits>

WdDatabaseLabel::WdDatabaseLabel(QObject *parent)
    : WdChildrenLabel(parent)
{
}

WdDatabaseLabel::~WdDatabaseLabel() = default;

void WdDatabaseLabel::setDataFile(const std::optional<QString> &v) { setAndNotify(m_dataFile, v, QStringLiteral("dataFile")); }
void WdDatabaseLabel::setDataSheet(int v) { setAndNotify(m_dataSheet, v, QStringLiteral("dataSheet")); }
void WdDatabaseLabel::setIsRepeatRemind(bool v) { setAndNotify(m_isRepeatRemind, v, QStringLiteral("isRepeatRemind")); }
void WdDatabaseLabel::setNeedSave(bool v)
{
    // The counter only grows. savedAsOf compares it with the value taken when a save began.
    if (v)
        ++m_changesToSave;
    setAndNotify(m_needSave, v, QStringLiteral("needSave"));
}

void WdDatabaseLabel::savedAsOf(quint64 changes)
{
    // A change made while the save ran is not in the file.
    if (m_changesToSave == changes)
        setNeedSave(false);
}
void WdDatabaseLabel::setCurrentPageNumber(int v) { setAndNotify(m_currentPageNumber, v, QStringLiteral("currentPageNumber")); }
void WdDatabaseLabel::setMaxPageNumber(int v) { setAndNotify(m_maxPageNumber, v, QStringLiteral("maxPageNumber")); }
void WdDatabaseLabel::setIsCotainCounterObj(bool v) { setAndNotify(m_isCotainCounterObj, v, QStringLiteral("isCotainCounterObj")); }
void WdDatabaseLabel::setIsCotainAddressObj(bool v) { setAndNotify(m_isCotainAddressObj, v, QStringLiteral("isCotainAddressObj")); }

void WdDatabaseLabel::didChangedMaxPageHandler(std::function<void()> maxPageChanged,
                                               std::function<void()> currentPageChanged)
{
    m_didChangedMaxPageBlock = std::move(maxPageChanged);
    m_didChangedCurrentPageBlock = std::move(currentPageChanged);
}

void WdDatabaseLabel::runDidChangedMaxPageBlock() const
{
    // Copied before the call so that replacing the handlers from inside the block does not destroy
    // the callable while it runs.
    if (m_didChangedMaxPageBlock) {
        const auto block = m_didChangedMaxPageBlock;
        block();
    }
}

void WdDatabaseLabel::runDidChangedCurrentPageBlock() const
{
    if (m_didChangedCurrentPageBlock) {
        const auto block = m_didChangedCurrentPageBlock;
        block();
    }
}

bool WdDatabaseLabel::hasRecordSource() const
{
    return pdf() || excel() || gapType() == SheetLayout || m_isCotainCounterObj || address();
}

namespace {

// Contacts of the first contact group, or none.
QList<std::shared_ptr<Records::Contact>> firstGroupContacts(const Records::DzAddress *address)
{
    if (!address || !address->Contacts)
        return {};
    const auto groups = Records::recordsOf<Records::ContactGroup>(address->Contacts);
    if (groups.isEmpty() || !groups.first() || !groups.first()->List)
        return {};
    return Records::recordsOf<Records::Contact>(groups.first()->List);
}

} // namespace

void WdDatabaseLabel::checkMaxPage()
{
    // Reset to 1 first, so a label with no record source always ends with one record.
    setMaxPageNumber(1);
    if (!hasRecordSource())
        return;
    qint64 count = 1;
    // Whether a source of records (pages, rows, counter pages, contacts) gave the count.
    bool counted = false;
    if (const auto &p = pdf()) {
        count = p->pdfList() ? p->pdfList()->pageCount() : 0;
        counted = true;
    }
    if (const auto &table = excel()) {
        // The row count replaces the PDF count only when it is at least as large, so the larger of
        // the two wins.
        if (!pdf() || table->rowCount() >= count)
            count = table->rowCount();
        counted = true;
    }
    if (m_isCotainCounterObj) {
        qint64 largest = 0;
        for (const auto &e : children_()) {
            auto *counter = qobject_cast<WdCounter *>(e.get());
            if (counter && counter->isCreated())
                largest = std::max<qint64>(largest, String::intValue(counter->page().value_or(QString())));
        }
        if (largest != 0 && (!counted || largest > count)) {
            count = largest;
            counted = true;
        }
    }
    if (address() && m_isCotainAddressObj && address()->Contacts && !address()->Contacts->isEmpty()) {
        const qint64 contacts = firstGroupContacts(address().get()).size();
        // The contact count overrides a smaller count, or any count when nothing was counted yet.
        // Example: PDF 3 pages, 5 rows, a counter on page 8 and 6 contacts give 8.
        if (contacts > count || !counted)
            count = contacts;
        counted = true;
    }
    // A sheet label prints its records, as many sheets as they need; with
    // nothing to count it fills one sheet.
    if (gapType() == SheetLayout && !counted) {
        const auto &info = multiLineInfo();
        // Rows times columns of the sheet, used only when no other source counted.
        count = info ? qint64(info->rowCount()) * info->columnCount() : 0;
    }
    // Keeps the count within int, and at least 1: for example, a PDF with no page list counts 0
    // and becomes 1.
    count = std::clamp<qint64>(count, 1, std::numeric_limits<int>::max());
    setMaxPageNumber(int(count));
    // The current record only moves down to the new count; it is never raised.
    if (m_currentPageNumber >= m_maxPageNumber)
        setCurrentPageNumber(m_maxPageNumber);
    runDidChangedMaxPageBlock();
}

void WdDatabaseLabel::jumpToPage(int page, const std::function<void()> &completion)
{
    // Example: with 5 records, 0 becomes 1 and 9 becomes 5. A count below 1 is treated as 1.
    const int n = std::min(std::max(page, 1), std::max(m_maxPageNumber, 1));
    setCurrentPageNumber(n);
    if (hasRecordSource()) {
        const std::shared_ptr<DzExcel> table = excel();
        // Without a table this is 0, so every data-bound element is cleared for any record. With 3
        // rows, record 5 clears them too.
        const int records = table ? table->rowCount() : 0;
        // The label's own table fills its placeholders: a render copy pages
        // its own data, never the edited label's.
        const String::CellLookup lookup = [table](int column, int row) -> std::optional<QString> {
            if (!table)
                return std::nullopt;
            return table->stringWithCol(column, row);
        };
        // Captures n and the lookup by reference; it is only used inside this call.
        const auto fill = [&](const QString &format) { return String::stringWithImageString(format, n, lookup); };

        for (const auto &e : children_()) {
            auto *grid = qobject_cast<WdTable *>(e.get());
            if (!grid)
                continue;
            // Table rows and columns are 1-based.
            for (int r = 1; r <= grid->rows(); ++r) {
                for (int c = 1; c <= grid->cols(); ++c) {
                    const WdTextPtr cell = grid->cellWithRow(r, c);
                    if (!cell || cell->contentType() != WdContentObject::Data)
                        continue;
                    const std::optional<QString> format = cell->textDataFormat();
                    if (records < n) {
                        // Past the last row, only cells whose format contains that literal are
                        // emptied; other cells keep their text.
                        if (format && format->contains(QStringLiteral("$[(")))
                            cell->setContent(QString());
                    } else if (format) {
                        cell->setContent(fill(*format));
                    }
                }
            }
        }

        for (const auto &content : contentChildren()) {
            auto *code = qobject_cast<WdQRCode *>(content.get());
            // 2D codes take the value through setTextContent, other elements through setContent.
            // When a non-code fill comes out empty, a fixed marker text is stored instead.
            if (content->contentType() == WdContentObject::Data) {
                const QString format = content->textDataFormat().value_or(QString());
                if (records < n) {
                    if (code)
                        code->setTextContent(QString());
                    else
                        content->setContent(QString());
                } else if (!format.isEmpty()) {
                    const QString filled = fill(format);
                    if (code)
                        code->setTextContent(filled);
                    else
                        content->setContent(filled.isEmpty() ? QStringLiteral("_noContent_") : filled);
                }
                // A bound 2D code without a format keeps its own content.
            } else if (content->contentType() == WdContentObject::Serial) {
                if (auto *counter = qobject_cast<WdCounter *>(content.get())) {
                    const int pageValue = String::intValue(counter->page().value_or(QString()));
                    // Example: a counter on page 3 is hidden from record 4 on. A page of 0 never
                    // hides it.
                    counter->setIsHidden(pageValue != 0 && pageValue < m_currentPageNumber);
                }
            } else if (auto *pdfElement = qobject_cast<WdPDF *>(content.get())) {
                if (const auto &p = pdf()) {
                    if (p->pdfList() || p->stylePdfDocument()) {
                        // The PDF page is shown at ten times the label width. Without a page list
                        // or style document, the stored content for record n is used; QList::value
                        // gives an empty string past the end.
                        pdfElement->showPage(*p, n, int(labelWidth() * 10));
                    } else {
                        pdfElement->setContent(p->pdfContents().value(n - 1));
                    }
                    if (p->pdfList())
                        runReloadChildLayout();
                }
            } else if (content->inherits("WdAddress")) {
                // Only address elements marked as the key address are filled, from contact n-1 of
                // the first group. They are emptied past the last contact or on a null contact.
                if (address() && content->valueForKey(QStringLiteral("isKeyAddress")).toBool()) {
                    const auto contacts = firstGroupContacts(address().get());
                    const auto &contact = contacts.value(n - 1);
                    content->setContent(contacts.size() < n || !contact ? QString()
                                                                        : contact->Name.value_or(QString()));
                    runReloadChildLayout();
                }
            }
        }
    }
    // No effect at this layer; the drawing layer overrides it.
    reloadDraw({});
    runDidChangedCurrentPageBlock();
    if (completion)
        completion();
    // A render copy is paged on its rendering queue; the interface only
    // follows the live label.
    if (MainQueue::isMainThread())
        NotificationCenter::shared().post(QStringLiteral("WdjumpToPageNotic"));
}

void WdDatabaseLabel::runReloadChildLayout()
{
    // Only the edited label's layer outline follows, and only on its thread.
    if (!MainQueue::isMainThread())
        return;
    if (const auto block = MenuHelper::shared().reloadChildLayout())
        block();
}

bool WdDatabaseLabel::canNextPage() const
{
    // True without a record source, but nextPage also needs one, so nothing happens then.
    // canPrevPage works the same way.
    return !hasRecordSource() || m_currentPageNumber < m_maxPageNumber;
}

bool WdDatabaseLabel::canPrevPage() const
{
    return !hasRecordSource() || m_currentPageNumber > 1;
}

void WdDatabaseLabel::jumpAndTell(int page)
{
    // Guards the completion in case the label is gone by the time it runs.
    QPointer<WdDatabaseLabel> self(this);
    jumpToPage(page, [self] {
        if (self && self->m_didChangePageCallBack) {
            // Copied before the call, as with the page handlers.
            const auto block = self->m_didChangePageCallBack;
            block(self->m_currentPageNumber);
        }
    });
}

void WdDatabaseLabel::nextPage()
{
    if (canNextPage() && hasRecordSource())
        jumpAndTell(m_currentPageNumber + 1);
}

void WdDatabaseLabel::prevPage()
{
    if (canPrevPage() && hasRecordSource())
        jumpAndTell(m_currentPageNumber - 1);
}

void WdDatabaseLabel::changePageByIndex(int page)
{
    if (hasRecordSource())
        jumpAndTell(page);
}

void WdDatabaseLabel::addChild(const std::shared_ptr<WdRectObject> &, bool) {}

void WdDatabaseLabel::bindDataByPDF(const std::shared_ptr<DzPDF> &source, const std::function<void()> &)
{
    if (!source)
        return;
    setPdf(source);
    setCurrentPageNumber(1);
    // A first count from the stored contents; a style document replaces it with its own page count
    // below.
    setMaxPageNumber(int(std::min<qsizetype>(source->pdfContents().size(), std::numeric_limits<int>::max())));

    auto element = std::make_shared<WdPDF>();
    element->setIsCreated(true);
    element->setOrientation(float(source->orientation() * 90));
    element->setGroupID(WdRectObject::makeGroupID());
    // The element sits one unit inside each edge, e.g. a 50×30 source gives (1, 1, 48, 28). When
    // printing across, it becomes 28×48.
    double w = source->width() - 2, h = source->height() - 2;
    if (source->isPrintHorizontal())
        std::swap(w, h);
    element->setRect(WdRect::rectWithX(1, 1, w, h));
    element->setTranRect(WdRect::rectWithX(1, 1, w, h));
    if (const auto &document = source->stylePdfDocument()) {
        element->setStyleImage(PDFPage::thumbnailWithSize(document->page(m_currentPageNumber - 1), int(labelWidth() * 10), 0));
        setMaxPageNumber(document->pageCount());
    } else {
        element->setContent(source->pdfContents().value(m_currentPageNumber - 1));
    }
    addChild(element, true);

    // Without a style document, pdf() is replaced by a new DzPDF whose page list holds one entry
    // per stored content. checkMaxPage counts that list and jumpToPage shows pages from it.
    if (!source->stylePdfDocument()) {
        auto list = std::make_shared<Records::PDFList>();
        Records::List entries;
        for (const QString &entry : source->pdfContents()) {
            auto page = std::make_shared<Records::PDFObj>();
            page->content = entry;
            entries.append(page);
        }
        list->lists = entries;
        auto pages = std::make_shared<DzPDF>();
        pages->setPdfList(list);
        setPdf(pages);
    }
}

void WdDatabaseLabel::saveInfoToPath(const QString &path, SaveCallBack endCallBack)
{
    QPointer<WdDatabaseLabel> self(this);
    // Snapshot of the change count when the save starts; savedAsOf clears needSave only if no
    // change came after it.
    const quint64 changes = m_changesToSave;
    if (!excel()) {
        WdChildrenLabel::saveInfoToPath(path, [self, changes, endCallBack](bool ok, const QString &error) {
            if (ok && self)
                self->savedAsOf(changes);
            if (endCallBack)
                endCallBack(ok, error);
        });
        return;
    }
    // A bound label is stored showing its first record.
    const int shown = m_currentPageNumber;
    // The shown record is kept so that, after saving, the label jumps back to it. endCallBack runs
    // last, after that jump.
    jumpToPage(1, [self, path, shown, changes, endCallBack] {
        if (!self)
            return;
        self->WdChildrenLabel::saveInfoToPath(path, [self, path, shown, changes, endCallBack](bool ok,
                                                                                               const QString &error) {
            // If the label went away during the save, the callback still receives the save result.
            if (!self) {
                if (endCallBack)
                    endCallBack(ok, error);
                return;
            }
            if (ok) {
                self->savedAsOf(changes);
                // Named after the file written (Save As may not have moved systemDire yet).
                if (const RecordBinding::CoverWriter writer = RecordBinding::coverWriter())
                    writer(*self, String::MD5(path));
            }
            self->jumpToPage(shown, [endCallBack, ok, error] {
                if (endCallBack)
                    endCallBack(ok, error);
            });
        });
    });
}

void WdDatabaseLabel::initClassTypeAndAddObserver()
{
    // The base layer sets up first; then page numbers read as below 1 are raised to 1 before the
    // observers are added.
    WdChildrenLabel::initClassTypeAndAddObserver();
    if (m_maxPageNumber < 1)
        setMaxPageNumber(1);
    if (m_currentPageNumber < 1)
        setCurrentPageNumber(1);
    for (const char *key : {"dataFile", "dataSheet", "isRepeatRemind", "needSave"})
        addObserverForKeyPath(QString::fromLatin1(key));
}
