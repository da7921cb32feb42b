/*
 * Applies record-layer changes to the database label passed in. It reads and writes only through
 * that label's table, address, selection and current page number. Binding a table seeds each
 * element's old content and each table cell's data format, then moves to record 1. The column
 * picker then rewrites the data formats of selected Data elements and pushes the text filled for
 * the current record through the label's batch edit. The cover writer is process-wide state behind
 * a mutex, with a fallback to the app context when none is set.
 */
#include "label/RecordBinding.h"

#include "datasource/DzExcel.h"
#include "label/WdDatabaseLabel.h"
#include "label/WdLabel.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"
#include "document/settings/SLBarcode.h"
#include "elements/WdQRCode.h"
#include "elements/WdTable.h"
#include "context/MenuHelper.h"
#include "platform/NotificationCenter.h"
#include "util/SizeModel.h"
#include "util/StringExt.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Both setCoverWriter and coverWriter take this lock, so setting and reading the slot do not race.
QMutex g_coverLock;
// A function-local static, created on first use; an empty function means no writer was set.
RecordBinding::CoverWriter &coverWriterSlot()
{
    static RecordBinding::CoverWriter writer;
    return writer;
}

// Panel type and key of a bound element's shown text.
std::pair<qint64, QString> contentSlot(const WdContentObject &element)
{
    // 2D codes are checked before barcodes: they get panel type 5 and key "textContent", barcodes
    // get 4 and "content", and everything else gets 0 and "content".
    if (qobject_cast<const WdQRCode *>(&element))
        return {5, QStringLiteral("textContent")};
    if (element.inherits("WdBarcode"))
        return {4, QStringLiteral("content")};
    return {0, QStringLiteral("content")};
}

// The word a new element shows until it is given content ("Label" on a
// text, the sample number on a barcode): the first data column replaces it.
bool isSampleText(const WdContentObject &element, const QString &text)
{
    // A barcode's sample is the default barcode settings' content, compared exactly.
    if (element.inherits("WdBarcode"))
        return text == SLBarcode().content().value_or(QString());
    return text == QLatin1String("Label");
}

} // namespace

namespace RecordBinding {

void setCoverWriter(CoverWriter writer)
{
    QMutexLocker lock(&g_coverLock);
    coverWriterSlot() = std::move(writer);
}

// Returns a copy of the set writer while holding the lock; the fallback is built after the lock is
// released.
CoverWriter coverWriter()
{
    {
        QMutexLocker lock(&g_coverLock);
        if (coverWriterSlot())
            return coverWriterSlot();
    }
    // The app context's cover, when the saved label is the one being edited.
    return [](WdDatabaseLabel &label, const QString &name) {
        // A pointer comparison: a bound label that is not the one open in the editor gets no
        // cover.
        if (static_cast<WdDatabaseLabel *>(MenuHelper::shared().editLabel()) == &label)
            MenuHelper::shared().saveCoverWithName(name);
    };
}

void bindDataByExcel(WdDatabaseLabel &label, const std::shared_ptr<DzExcel> &table)
{
    label.setExcel(table);
    for (const auto &content : label.contentChildren()) {
        // Elements without content remember "Label", the same word isSampleText recognises on
        // texts.
        content->setOldContent(content->content().value_or(QStringLiteral("Label")));
        // 2D codes are reset to no old content after the general assignment.
        if (qobject_cast<WdQRCode *>(content.get()))
            content->setOldContent(QString());
    }
    for (const auto &e : label.children_()) {
        auto *grid = qobject_cast<WdTable *>(e.get());
        if (!grid)
            continue;
        // Table rows and columns are 1-based, so the loops run to rows() and cols() inclusive.
        for (int r = 1; r <= grid->rows(); ++r) {
            for (int c = 1; c <= grid->cols(); ++c) {
                const WdTextPtr cell = grid->cellWithRow(r, c);
                if (!cell)
                    continue;
                const QString content = cell->content().value_or(QString());
                // A cell still showing "Label" gets an empty format rather than the sample word;
                // any other content becomes its format.
                const QString format = content == QLatin1String("Label") ? QString() : content;
                cell->setOldContent(format);
                cell->setTextDataFormat(format);
                cell->setContentType(WdContentObject::Data);
            }
        }
    }
    // Record 1 becomes current only after every element is rebound.
    label.setCurrentPageNumber(1);
}

void didchangeExcelData(WdDatabaseLabel &label, const QList<std::shared_ptr<SizeModel>> &columns)
{
    const std::shared_ptr<DzExcel> table = label.excel();
    // Without a table, every cell reads as missing rather than failing.
    const String::CellLookup lookup = [table](int column, int row) -> std::optional<QString> {
        if (!table)
            return std::nullopt;
        return table->stringWithCol(column, row);
    };
    // The edits below may change the selection: work on the list as it was.
    const WdChildrenLabel::ElementList selected = label.selectedChildren();
    for (const auto &e : selected) {
        auto *content = qobject_cast<WdContentObject *>(e.get());
        if (!content || content->contentType() != WdContentObject::Data)
            continue;
        // The stored data format wins; an element without one starts from its old content.
        QString text = content->textDataFormat().value_or(content->oldContent().value_or(QString()));
        // Whether any column is ticked at all; this does not depend on the element.
        const bool ticked = std::any_of(columns.begin(), columns.end(), [](const auto &c) { return c && c->isSelected(); });
        // The sample word is dropped only when something is ticked. For example, a new text
        // showing "Label" with column 2 ticked ends up with just column 2's placeholder.
        if (ticked && isSampleText(*content, text))
            text.clear();
        // Entry j stands for column j+1. A ticked column is appended only when its placeholder is
        // absent, and an unticked one loses only its first occurrence, so later copies stay.
        for (qsizetype j = 0; j < columns.size(); ++j) {
            if (!columns.at(j))
                continue;
            const QString placeholder = String::dataPlaceholder(int(j + 1));
            const qsizetype at = text.indexOf(placeholder);
            if (columns.at(j)->isSelected() && at < 0)
                text += placeholder;
            else if (!columns.at(j)->isSelected() && at >= 0)
                text.remove(at, placeholder.size());
        }
        // Placeholders are filled with the current record's cells through the lookup.
        const QString filled = String::stringWithImageString(text, label.currentPageNumber(), lookup);
        const auto [panelType, key] = contentSlot(*content);
        // Only panel type 0 gets the "_noContent_" marker for an empty result; codes receive the
        // empty text.
        const QString value = panelType == 0 && filled.isEmpty() ? QStringLiteral("_noContent_") : filled;
        label.editSelectedChildrenWithValue(value, key, panelType);
        NotificationCenter::shared().post(QStringLiteral("EditTextDataFormatNotic"), content,
                                          {{QStringLiteral("text"), text}});
    }
}

void changeDzAddressContentBy(WdDatabaseLabel &label, const QString &text)
{
    const auto &address = label.address();
    // Returns without a change when any link in address, contacts, first group or its list is
    // missing.
    if (!address || !address->Contacts)
        return;
    const auto groups = Records::recordsOf<Records::ContactGroup>(address->Contacts);
    if (groups.isEmpty() || !groups.first() || !groups.first()->List)
        return;
    const auto contacts = Records::recordsOf<Records::Contact>(groups.first()->List);
    // Records are 1-based: page n names contact n-1, and a page past the end of the contact list
    // changes nothing.
    const int n = label.currentPageNumber();
    if (n >= 1 && contacts.size() >= n && contacts.at(n - 1))
        contacts.at(n - 1)->Name = text;
}

void setMultiLineInfo(WdDatabaseLabel &label, const std::shared_ptr<WDMultiLineColumnInfo> &info)
{
    label.setMultiLineInfo(info);
    // The records are counted after the layout is stored, so the count uses the new layout.
    label.checkMaxPage();
}

} // namespace RecordBinding
