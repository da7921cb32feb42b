#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QMimeData;
class WdLabel;
class WdRectObject;
class WdText;

// The label's editing commands on its selection: clipboard, table
// structure edits (the element-handling layer) and alignment, distribution
// and arrow nudges (the element-list layer). Each command is one undo step.
namespace CanvasCommands {

using ElementGroups = QList<QList<std::shared_ptr<WdRectObject>>>;

// ---- clipboard ----
// Our own type on the desktop clipboard: label-file text of the copied groups.
inline constexpr const char *kElementsMimeType = "application/x-tabrino-elements";
// Larger payloads of our type are not read.
constexpr qint64 kMaxElementsPayloadBytes = qint64(32) * 1024 * 1024;
// Payloads holding more elements paste nothing.
constexpr int kMaxPastedElements = 5000;

void copySelectedChildren(WdLabel &label);
void cutSelectedChildren(WdLabel &label);
// Keeps copies of the selection (whole groups, placed from (1, 1) mm) in
// the element clipboard; nothing for an empty selection.
void writeToPasteBoard(WdLabel &label);
// The element clipboard, or empty.
ElementGroups readFromPasteBoard();
// Pastes our own elements from the desktop clipboard, else a picture
// another program put there ("SLInsertPasteboardImageNotic"), else the
// element clipboard. A locked label takes nothing.
void pasteSelectedChildren(WdLabel &label);
// Whether Paste has something to use: only presence is tested, nothing is
// decoded or fetched.
bool canPaste();
// The copy of one element of any kind (not created, not locked); null for a
// kind that cannot be copied.
std::shared_ptr<WdRectObject> copyElement(const WdRectObject &element);
// The elements of a payload of our type, by group; empty for a broken,
// oversized or overlong payload.
ElementGroups elementsFromPayload(const QByteArray &payload);

// ---- alignment, distribution, nudges ----
void aligneLabelHorAlignmentLeft(WdLabel &label);
void aligneLabelHorAlignmentCenter(WdLabel &label);
void aligneLabelHorAlignmentRight(WdLabel &label);
void aligneLabelVerAlignmentTop(WdLabel &label);
void aligneLabelVerAlignmentCenter(WdLabel &label);
void aligneLabelVerAlignmentBottom(WdLabel &label);
void aligneObjectHorAlignmentLeft(WdLabel &label);
void aligneObjectHorAlignmentCenter(WdLabel &label);
void aligneObjectHorAlignmentRight(WdLabel &label);
void aligneObjectVerAlignmentTop(WdLabel &label);
void aligneObjectVerAlignmentCenter(WdLabel &label);
void aligneObjectVerAlignmentBottom(WdLabel &label);
void distributeHorizontal(WdLabel &label);
void distributeVertical(WdLabel &label);
void moveLeft(WdLabel &label);
void moveRight(WdLabel &label);
void moveUp(WdLabel &label);
void moveDown(WdLabel &label);

// The top bar's two command tables: entry → command; an index outside
// the table runs nothing.
void runAlignToLabel(WdLabel &label, int entry);
void runAlignObjects(WdLabel &label, int entry);

// ---- table structure ----
void deleteSelectedTableRows(WdLabel &label);
void deleteSelectedTableCols(WdLabel &label);
QList<std::shared_ptr<WdText>> searchGroupTextByArray(WdLabel &label, const QList<int> &numbers, bool isRow);
void addTableRowsAbove(WdLabel &label);
void addTableColLeft(WdLabel &label);
void editCellTogether(WdLabel &label);
void editCellSplit(WdLabel &label);
void editCellSplitByObj(WdLabel &label, const std::shared_ptr<WdText> &cell);
// Whether merge and split are offered; the caller sets both false first.
void checkCellTogether(const WdLabel &label, bool *together, bool *split);
bool checkCellIsSplitEnableByText(const WdText &cell);

// Runs a command of the right-click menus and the Edit menu by name;
// false for a name that is not a command.
bool runCommand(WdLabel &label, const QString &command);

} // namespace CanvasCommands
