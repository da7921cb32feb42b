/*
 * Runs when an in-place edit ends: reads the editor's plain text and writes it into the page's
 * selected elements through the label's key-based edit. Content type 2 derives two strings from
 * one text. One is a readable content where each tag's chip becomes its title; the other is a
 * format where the chip becomes an indexed placeholder. Other elements get the plain text for both
 * keys. Finally the edit state of the last selected text and of any table cells is ended.
 */
#include "document_window/textedit/TextEditCommit.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "platform/NotificationCenter.h"
#include "render/edit/DataFieldTags.h"
#include "util/SizeModel.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Marker for a cleared element; a cleared element's format has it removed again below.
const QString kNoContent = QStringLiteral("_noContent_");
const QString kLabel = QStringLiteral("Label");

const QTextDocument *documentOf(QObject *editor)
{
    if (auto *edit = qobject_cast<QTextEdit *>(editor))
        return edit->document();
    return qobject_cast<QTextDocument *>(editor);
}

// The tag records of the text, in text order, each once.
QList<std::shared_ptr<SizeModel>> tagsOf(const QTextDocument *document)
{
    QList<std::shared_ptr<SizeModel>> tags;
    // Duplicates are found by record address, since one record can appear in more than one
    // fragment.
    QSet<SizeModel *> seen;
    if (!document)
        return tags;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const auto model = DataFieldTags::modelOf(it.fragment().charFormat());
            if (model && !seen.contains(model.get())) {
                seen.insert(model.get());
                tags.append(model);
            }
        }
    return tags;
}

// The text a tag stands for in the editor's plain text: its one character.
QString chipText(const SizeModel &)
{
    // Every tag shows as the same character, so tags consume chips by order of first occurrence in
    // the text.
    return QString(QChar(QChar::ObjectReplacementCharacter));
}

void edit(WdLabel &label, const QVariant &value, const QString &key)
{
    label.editSelectedChildrenWithValue(value, key, 0);
}

// The text an element had before this edit goes with the same undo step, so
// an undone edit can be typed again.
void setOldContent(WdContentObject &element, const QString &text)
{
    DzUndo::begin();
    DzUndo::addUndoObject(WdObjectRef(&element), text, QStringLiteral("oldContent"));
    DzUndo::end();
}

std::shared_ptr<WdRectObject> elementOf(WdLabel &label, const WdRectObject *object)
{
    // Finds the shared owner of a raw pointer by linear search, so the table can be reselected;
    // null if the label does not hold it.
    for (const auto &e : label.children_())
        if (e.get() == object)
            return e;
    return nullptr;
}

} // namespace

void TextEditCommit::install()
{
    // A second observer would commit each edit twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    NotificationCenter::shared().addObserver(QStringLiteral("SLClickText"), [](const Notification &n) {
        WdLabel *label = MenuHelper::shared().editLabel();
        clickText(n.object, label, label);
    });
}

void TextEditCommit::clickText(QObject *editor, WdLabel *current, WdLabel *page)
{
    // Resets the selection and line layout of every selected text before anything is written.
    if (current)
        for (const auto &e : current->selectedChildren())
            if (auto *t = qobject_cast<WdText *>(e.get())) {
                t->setSelectedRange({0, 0});
                t->setLines({});
            }
    const QTextDocument *document = documentOf(editor);
    const QString plain = document ? document->toPlainText() : QString();
    QString C = plain;
    QString F = plain;
    const auto selected = page ? page->selectedChildren() : QList<std::shared_ptr<WdRectObject>>();
    // Only the last selected element is handled as the edited text; it is null if that element is
    // not a WdText.
    auto *last = selected.isEmpty() ? nullptr : qobject_cast<WdText *>(selected.last().get());

    if (C == QLatin1String(" ")) {
        // Only a space: the edit ends with the content as it was.
        if (last)
            last->setIsEdit(false);
        return;
    }

    if (!C.isEmpty() && page) {
        for (const auto &e : selected) {
            auto *content = qobject_cast<WdContentObject *>(e.get());
            if (!content)
                continue;
            if (content->contentType() == 2) {
                for (const auto &tag : tagsOf(document)) {
                    const QString chip = chipText(*tag);
                    // Example: plain text "A", chip, "B" with one tag titled "Name" and index 3
                    // gives C "ANameB" with range {1,4}, then F "A$[([*data_3*])]B" with range
                    // {1,15}; the second setRange is the one that stays.
                    if (const qsizetype at = C.indexOf(chip); at >= 0) {
                        C.replace(at, chip.size(), tag->titleStr());
                        tag->setRange({at, tag->titleStr().size()});
                    }
                    if (const qsizetype at = F.indexOf(chip); at >= 0) {
                        const QString placeholder = QStringLiteral("$[([*data_%1*])]").arg(tag->index());
                        F.replace(at, chip.size(), placeholder);
                        tag->setRange({at, placeholder.size()});
                    }
                }
                if (!F.isEmpty())
                    edit(*page, F, QStringLiteral("textDataFormat"));
                // C can become empty here only when each character was a chip whose title is
                // empty; then the no-content marker is written.
                if (!C.isEmpty()) {
                    setOldContent(*content, C);
                    edit(*page, C, QStringLiteral("content"));
                } else if (C != kLabel) {
                    edit(*page, kNoContent, QStringLiteral("content"));
                }
            } else {
                // Unchanged text is skipped: an old "abc" with "abc" typed writes nothing and adds
                // no undo step.
                const QString old = content->oldContent().value_or(QString());
                if (old == C)
                    continue;
                const QVariant sample = content->property("sampleAddress");
                // When the old content equals the element's sampleAddress property, the typed text
                // is not written.
                const bool isSample = sample.isValid() && old == sample.toString();
                if (!isSample) {
                    setOldContent(*content, C);
                    edit(*page, C, QStringLiteral("content"));
                    edit(*page, C, QStringLiteral("textDataFormat"));
                }
            }
        }
    } else if (C.isEmpty() && last) {
        // A cleared table cell gets an empty content instead of the marker.
        if (last->parentTable()) {
            edit(*page, QString(), QStringLiteral("content"));
        } else if (last->oldContent().value_or(QString()) != kLabel) {
            edit(*page, kNoContent, QStringLiteral("content"));
            const QString format = last->textDataFormat().value_or(QString());
            // Removes every occurrence of the marker, so "_noContent_x" becomes "x".
            if (!format.isEmpty() && format.contains(kNoContent)) {
                QString cleaned = format;
                cleaned.remove(kNoContent);
                edit(*page, cleaned, QStringLiteral("textDataFormat"));
            }
        }
    }

    if (last && page) {
        last->setIsEdit(false);
        if (auto *table = qobject_cast<WdTable *>(last->parentTable())) {
            const auto tableElement = elementOf(*page, table);
            table->deselectAllCells();
            if (tableElement)
                page->selectChild(tableElement);
            // Rows and columns count from 1; every other cell still in edit is ended, and the
            // table is reselected after each one.
            for (int r = 1; r <= table->rows(); ++r)
                for (int c = 1; c <= table->cols(); ++c) {
                    const auto cell = table->cellWithRow(r, c);
                    if (!cell || cell.get() == last || !cell->isEdit())
                        continue;
                    cell->setIsEdit(false);
                    table->deselectAllCells();
                    if (tableElement)
                        page->selectChild(tableElement);
                }
        }
    }
    if (current)
        current->setUpTextDynamicLineSpace();
    // Lines are cleared again once content and line spacing are written.
    if (current)
        for (const auto &e : current->selectedChildren())
            if (auto *t = qobject_cast<WdText *>(e.get()))
                t->setLines({});
}
