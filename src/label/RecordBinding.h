#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class DzExcel;
class SizeModel;
class WDMultiLineColumnInfo;
class WdDatabaseLabel;

// The record layer's binding operations on a label: a spreadsheet bound,
// the column picker's choice applied, an edited address, a new sheet layout.
// Each works on the label it is given, never on another tab's.
namespace RecordBinding {

// Binds a spreadsheet table: every content element remembers its content as
// its old content ("Label" when it has none; 2D codes keep none), every table
// cell becomes bound with its content as its format ("Label" gives an empty
// one), and record 1 becomes current. The caller counts the records and
// jumps.
void bindDataByExcel(WdDatabaseLabel &label, const std::shared_ptr<DzExcel> &table);

// The column picker's choice (one entry per column, in column order, the
// ticked ones selected) applied to the selected bound elements: a ticked
// column missing from an element's format is appended, an unticked one loses
// its first placeholder. The text filled for the current record goes in as
// one undoable batch edit per element ("_noContent_" for an empty text), and
// "EditTextDataFormatNotic" carries the new format (userInfo "text", the
// element as object) for the panels to store.
void didchangeExcelData(WdDatabaseLabel &label, const QList<std::shared_ptr<SizeModel>> &columns);

// Edited address text becomes the current record's contact name.
void changeDzAddressContentBy(WdDatabaseLabel &label, const QString &text);

// Stores the sheet layout, then counts the records again.
void setMultiLineInfo(WdDatabaseLabel &label, const std::shared_ptr<WDMultiLineColumnInfo> &info);

// Writes the document cover while a saved bound label shows its first
// record; `name` is the MD5 text of the path written. Without one set, the
// app context's cover of the edited label is written.
using CoverWriter = std::function<void(WdDatabaseLabel &label, const QString &name)>;
void setCoverWriter(CoverWriter writer);
CoverWriter coverWriter();

} // namespace RecordBinding
