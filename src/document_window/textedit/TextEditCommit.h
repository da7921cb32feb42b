#pragma once

class QObject;
class QTextDocument;
class WdLabel;

// Writes the text of an ended in-place edit into the selected elements of
// the page's label ("SLClickText"): plain and data-bound texts, cleared
// texts and table cells; ends the edit state of the text and of the cells.
namespace TextEditCommit {

// Observes "SLClickText" once for the page on screen (the edited label).
void install();
// The commit of one ended edit: `editor` is the editor's text view (a
// QTextEdit) or its document; `current` the app context's label, `page` the
// page's label (the same while the page is on screen).
void clickText(QObject *editor, WdLabel *current, WdLabel *page);

} // namespace TextEditCommit
